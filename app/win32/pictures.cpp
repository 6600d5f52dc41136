#include "app/win32/pictures.hpp"

#include "app/win32/window_picture.hpp"
#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "platform/win32/wide_1252.hpp"
#include "platform/win32/window_builder.hpp"
#include "resources/ids.hpp"
#include "resources/menu_windows.hpp"
#include "resources/templates.hpp"
#include "shell/application.hpp"

#include <commctrl.h>

#include <cwctype>
#include <functional>
#include <iostream>

namespace sortiecraft::app {
namespace {

// How long a window is given to draw itself before its picture is taken: Wine draws some parts,
// such as the frame, after the window's own painting is done.
constexpr UINT DRAWING_TIME_MS = 500;

std::function<void()> pendingWork;

void CALLBACK RunPendingWork(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/) {
    KillTimer(nullptr, timer);
    std::exchange(pendingWork, {})();
}

// Runs the work once the event loop has run for a while.
void RunAfterDrawing(std::function<void()> work) {
    pendingWork = std::move(work);
    SetTimer(nullptr, 0, DRAWING_TIME_MS, RunPendingWork);
}

// Lets every window draw what it was asked to before the next picture.
void LetWindowsDraw() {
    const DWORD until = GetTickCount() + DRAWING_TIME_MS;
    MSG message{};
    while (GetTickCount() < until) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

bool SavePicture(HWND window, const std::wstring& path) {
    const bool saved = SaveWindowPicture(window, path);
    if (!saved) {
        std::wcerr << L"sortiecraft: could not write " << path << L'\n';
    }
    return saved;
}

// "Arrival/Departure" gives "arrival-departure": a name every file system and URL takes.
std::wstring FileNamePart(const std::string& tabText) {
    std::wstring name;
    for (const wchar_t character : win32::WideFrom1252(tabText)) {
        if (std::iswalnum(character) != 0 && character < 0x80) {
            name += static_cast<wchar_t>(std::towlower(character));
        } else if (name.empty() || name.back() != L'-') {
            name += L'-';
        }
    }
    return name;
}

bool SaveEditorPages(shell::Application& editor, const std::wstring& folder) {
    if (!editor.flightGroupEditor().openRecord()) {
        std::cerr << "sortiecraft: no flight group is open in the editor to take pictures of\n";
        return false;
    }
    auto& frame = dynamic_cast<win32::Win32Window&>(editor.flightGroupEditor().window());
    HWND tabs = frame.controlHandle(resources::IDC_EDITOR_TABS);
    platform::TabControl& strip = frame.tabControl(resources::IDC_EDITOR_TABS);
    bool saved = true;
    for (int tab = 0; tab < strip.tabCount(); ++tab) {
        // What the tab strip tells its dialog when a click switches the tab.
        strip.setCurrentTab(tab);
        NMHDR switched{tabs, static_cast<UINT_PTR>(resources::IDC_EDITOR_TABS),
                       static_cast<UINT>(TCN_SELCHANGE)};
        SendMessageW(frame.handle(), WM_NOTIFY, switched.idFrom,
                     reinterpret_cast<LPARAM>(&switched));
        LetWindowsDraw();
        const std::wstring name =
            L"flight-group-editor-" + FileNamePart(strip.tabText(tab)) + L".png";
        saved = SavePicture(frame.handle(), folder + L"\\" + name) && saved;
    }
    return saved;
}

// The Radio Message Editor on the first message, and each window the menus open, each saved as
// folder\<caption>.png ("mission-settings.png").
bool SaveOtherWindows(shell::Application& editor, const std::wstring& folder) {
    const auto save = [&folder](int templateId) {
        LetWindowsDraw();
        const std::string_view caption = resources::WindowTemplateById(templateId).caption;
        HWND window = FindWindowW(nullptr, win32::WideFrom1252(caption).c_str());
        if (window == nullptr) {
            std::cerr << "sortiecraft: no window " << caption << " to take a picture of\n";
            return false;
        }
        return SavePicture(window, folder + L"\\" + FileNamePart(std::string(caption)) + L".png");
    };
    bool saved = true;
    if (editor.document().radioMessageCount > 0) {
        editor.radioMessageEditor().open(0);
        saved = save(resources::RADIO_MESSAGE_EDITOR) && saved;
    }
    for (const resources::MenuWindow& window : resources::MENU_WINDOWS) {
        editor.onMenuCommand(window.command);
        saved = save(window.templateId) && saved;
    }
    return saved;
}

} // namespace

void SaveScreenshotWhenShown(const std::wstring& path) {
    RunAfterDrawing([path] {
        HWND main = FindWindowW(win32::MAIN_WINDOW_CLASS, nullptr);
        if (main == nullptr || IsWindowVisible(main) == FALSE) {
            std::cerr << "sortiecraft: no main window was shown to take a picture of\n";
            PostQuitMessage(1);
            return;
        }
        PostQuitMessage(SavePicture(main, path) ? 0 : 1);
    });
}

void SaveEditorPagesWhenShown(shell::Application& editor, const std::wstring& folder) {
    RunAfterDrawing([&editor, folder] {
        const bool pages = SaveEditorPages(editor, folder);
        PostQuitMessage(SaveOtherWindows(editor, folder) && pages ? 0 : 1);
    });
}

} // namespace sortiecraft::app
