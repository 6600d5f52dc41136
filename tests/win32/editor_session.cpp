/*
 * Builds an editor session in member order: the settings key is wiped before the desktop takes it,
 * and the main window looked up last.
 */
#include "editor_session.hpp"

#include "found_windows.hpp"
#include "win32_user.hpp"

namespace sortiecraft::win32_test {

ForgottenSettings::ForgottenSettings(const wchar_t* key) : key_(key) {
    // The result is ignored: on a first run there is no key to delete.
    RegDeleteTreeW(HKEY_CURRENT_USER, key);
}

EditorSession::EditorSession()
    : settings_(L"Software\\Sortiecraft\\EndToEndTests"), desktop_(settings_.key()),
      application_(desktop_), main_(MainWindow()) {}

void EditorSession::choose(int commandId) {
    ChooseMenuItem(desktop_, main_.handle(), commandId);
}

} // namespace sortiecraft::win32_test
