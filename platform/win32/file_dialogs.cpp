/*
 * Shows the system's Open or Save As dialog and gives the chosen path as UTF-8, or nothing when
 * the dialog is cancelled, fails or cannot be obtained. Both public functions share ChoosePath and
 * differ only in the dialog function and the overwrite prompt.
 */
#include "platform/win32/file_dialogs.hpp"

#include "common/wide_text.hpp"
#include "platform/win32/system_function.hpp"

#include <commdlg.h>

namespace sortiecraft::win32 {
namespace {

// Pairs of a shown name and its patterns, ended by an empty pair.
constexpr wchar_t FILTER[] = L"XvT Mission Files (*.tie)\0*.tie\0All Files (*.*)\0*.*\0";
constexpr DWORD LONGEST_PATH = 32768;

std::optional<std::string> ChoosePath(HWND owner, const std::string& proposed, bool save) {
    std::wstring path = WideFromUtf8(proposed);
    // The same buffer carries the proposed name in and the chosen path out, so it is grown to the
    // full length announced in nMaxFile.
    path.resize(LONGEST_PATH, L'\0');
    OPENFILENAMEW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.lpstrFilter = FILTER;
    choice.nFilterIndex = 1;
    choice.lpstrFile = path.data();
    choice.nMaxFile = LONGEST_PATH;
    choice.lpstrDefExt = L"tie";
    // The folder has to exist but the file need not: OFN_FILEMUSTEXIST is left out so that Open
    // accepts a new name.
    choice.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                   (save ? OFN_OVERWRITEPROMPT : 0);
    auto* choose = SystemFunction<BOOL WINAPI(OPENFILENAMEW*)>(
        L"comdlg32.dll", save ? "GetSaveFileNameW" : "GetOpenFileNameW");
    if (choose == nullptr || choose(&choice) == FALSE) {
        return std::nullopt;
    }
    // Drops the unused rest of the buffer, which would otherwise go into the result as zero
    // characters.
    path.resize(path.find(L'\0'));
    return Utf8FromWide(path);
}

} // namespace

std::optional<std::string> ChooseOpenPath(HWND owner, const std::string& proposed) {
    return ChoosePath(owner, proposed, false);
}

std::optional<std::string> ChooseSavePath(HWND owner, const std::string& proposed) {
    return ChoosePath(owner, proposed, true);
}

} // namespace sortiecraft::win32
