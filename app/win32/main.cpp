#include "app/win32/pictures.hpp"
#include "common/wide_text.hpp"
#include "editors/flight_group_editor.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "shell/application.hpp"

#include <windows.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The first argument after the program's name, as UTF-8, or empty. The C runtime has split the
// command line into wide arguments already, for a program built for wide characters.
std::string FirstArgument() {
    return __argc > 1 ? sortiecraft::Utf8FromWide(__wargv[1]) : std::string();
}

std::wstring Environment(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

// SORTIECRAFT_OPEN_FLIGHT_GROUP opens the Flight Group Editor on that flight group of the mission
// opened at start.
void OpenFlightGroupAtStart(sortiecraft::shell::Application& editor, const std::wstring& text) {
    wchar_t* end = nullptr;
    const long index = std::wcstol(text.c_str(), &end, 10);
    if (text.empty() || *end != L'\0' || index < 0 || index >= editor.document().flightGroupCount) {
        std::wcerr << L"sortiecraft: the mission has no flight group " << text << L'\n';
        return;
    }
    editor.flightGroupEditor().open(static_cast<int>(index));
}

} // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
    sortiecraft::win32::Win32Desktop desktop;
    sortiecraft::shell::Application editor(desktop);
    // "sortiecraft FILE" opens the file, or starts a new mission under that name.
    if (const std::string path = FirstArgument(); !path.empty()) {
        editor.openFile(path);
    }
    // For pictures and measurements: SORTIECRAFT_OPEN_MISSION opens a mission at start, as
    // picking it in the Open dialog does, and SORTIECRAFT_OPEN_FLIGHT_GROUP then one of its
    // flight groups in the editor.
    if (const std::wstring mission = Environment(L"SORTIECRAFT_OPEN_MISSION"); !mission.empty()) {
        editor.openFile(sortiecraft::Utf8FromWide(mission));
        if (const std::wstring group = Environment(L"SORTIECRAFT_OPEN_FLIGHT_GROUP");
            !group.empty()) {
            OpenFlightGroupAtStart(editor, group);
        }
    }
    if (const std::wstring path = Environment(L"SORTIECRAFT_SCREENSHOT"); !path.empty()) {
        sortiecraft::app::SaveScreenshotWhenShown(path);
    }
    if (const std::wstring folder = Environment(L"SORTIECRAFT_SCREENSHOT_PAGES"); !folder.empty()) {
        sortiecraft::app::SaveEditorPagesWhenShown(editor, folder);
    }
    return desktop.run();
}
