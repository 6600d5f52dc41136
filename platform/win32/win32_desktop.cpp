/*
 * Creates the program's windows, shows its message boxes and file dialogs, plays its sounds and
 * runs its event loop. Both loops, run and processWaitingMessages, pass each message but WM_QUIT
 * through translate, which offers it to the main window's shortcuts, then to the focused control,
 * then to the dialog manager; only what none of them takes is dispatched here. createMainWindow
 * supplies the handle and the accelerator table that translate uses, so shortcuts work only after
 * it has run.
 */
#include "platform/win32/win32_desktop.hpp"

#include "common/wide_text.hpp"
#include "platform/win32/file_dialogs.hpp"
#include "platform/win32/modal_scope.hpp"
#include "platform/win32/question_dialog.hpp"
#include "platform/win32/system_function.hpp"
#include "platform/win32/win32_window.hpp"
#include "platform/win32/window_builder.hpp"

#include <commctrl.h>
#include <mmsystem.h>

#include <stdexcept>

namespace sortiecraft::win32 {
namespace {

// The keys a control takes for itself are plain ones; with a modifier they are someone else's.
bool ModifierHeld() {
    // GetKeyState is negative while a key is down, and tells the state as of the message being
    // handled, not of this instant.
    return GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0;
}

} // namespace

Win32Desktop::Win32Desktop(std::wstring settingsKey) : settings_(std::move(settingsKey)) {
    // The tab control's window class has to be registered before a window holding one is built.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_TAB_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);
}

Win32Desktop::~Win32Desktop() {
    if (accelerators_ != nullptr) {
        DestroyAcceleratorTable(accelerators_);
    }
    // A null sound stops one still playing, so that none goes on reading the caller's bytes after
    // the desktop is gone.
    if (playSound_ != nullptr) {
        playSound_(nullptr, nullptr, 0);
    }
}

std::unique_ptr<platform::Window>
Win32Desktop::createMainWindow(const resources::MainWindowSpec& spec) {
    std::unique_ptr<Win32Window> window = BuildMainWindow(spec);
    mainWindow_ = window->handle();
    // The table belongs to the desktop, so an earlier main window's is destroyed before its handle
    // is overwritten.
    if (accelerators_ != nullptr) {
        DestroyAcceleratorTable(accelerators_);
    }
    accelerators_ = window->menuBar()->buildAccelerators();
    return window;
}

std::unique_ptr<platform::Window>
Win32Desktop::createWindow(const resources::WindowTemplate& layout, platform::Window* parent,
                           int hostId) {
    // A top-level window ignores parent and hostId; it is centred over the main window instead.
    if (layout.kind == resources::WindowKind::TopLevel) {
        std::unique_ptr<Win32Window> window = BuildTemplateWindow(layout, nullptr, nullptr);
        window->centreOverOnFirstShow(mainWindow_);
        return window;
    }
    // The cast gives null for a null parent as well as for a window of another class, so both
    // throw.
    auto* parentWindow = dynamic_cast<Win32Window*>(parent);
    if (parentWindow == nullptr) {
        throw std::logic_error("A child window needs a parent window of the same desktop");
    }
    HWND host = hostId == resources::NO_ID ? nullptr : parentWindow->controlHandle(hostId);
    return BuildTemplateWindow(layout, parentWindow->handle(), host);
}

void Win32Desktop::showMessage(std::string_view text, std::string_view caption,
                               platform::MessageKind kind) {
    const UINT icon = kind == platform::MessageKind::Error ? MB_ICONERROR : MB_ICONINFORMATION;
    const ModalScope modal;
    MessageBoxW(modal.owner(), WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
                MB_OK | icon);
}

std::size_t Win32Desktop::ask(std::string_view text, std::string_view caption,
                              std::span<const std::string_view> choices) {
    return AskQuestion(text, caption, choices);
}

std::optional<std::string> Win32Desktop::chooseOpenPath(const std::string& proposed) {
    const ModalScope modal;
    return ChooseOpenPath(modal.owner(), proposed);
}

std::optional<std::string> Win32Desktop::chooseSavePath(const std::string& proposed) {
    const ModalScope modal;
    return ChooseSavePath(modal.owner(), proposed);
}

void Win32Desktop::playSound(std::span<const std::uint8_t> wave) {
    // The function is looked up at the first sound. If that fails, the sound is skipped and the
    // next call tries again.
    if (playSound_ == nullptr) {
        playSound_ =
            SystemFunction<BOOL WINAPI(LPCWSTR, HMODULE, DWORD)>(L"winmm.dll", "PlaySoundW");
    }
    // The sound plays from the caller's bytes, which are the program's own and outlive it.
    if (playSound_ != nullptr) {
        // With SND_MEMORY the first argument is the address of the wave's bytes, not a name, hence
        // the cast.
        playSound_(reinterpret_cast<LPCWSTR>(wave.data()), nullptr,
                   SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
    }
}

std::vector<std::string> Win32Desktop::readSetting(std::string_view key) {
    return settings_.read(key);
}

void Win32Desktop::writeSetting(std::string_view key, const std::vector<std::string>& values) {
    settings_.write(key, values);
}

void Win32Desktop::quit(int exitCode) {
    PostQuitMessage(exitCode);
}

bool Win32Desktop::translate(MSG& message) const {
    HWND root = message.hwnd == nullptr ? nullptr : GetAncestor(message.hwnd, GA_ROOT);
    if (root == nullptr) {
        return false;
    }
    // Shortcuts count only when the message is for the main window or something inside it; the
    // same keys in another top-level window go on to the steps below.
    if (root == mainWindow_ && accelerators_ != nullptr &&
        TranslateAcceleratorW(mainWindow_, accelerators_, &message) != 0) {
        return true;
    }
    // This comes before IsDialogMessageW, which would take keys such as Enter for itself: a list
    // box opens its selected row with Enter.
    if (message.message == WM_KEYDOWN && !ModifierHeld()) {
        Win32Window* window = Win32Window::Of(GetParent(message.hwnd));
        if (window != nullptr && window->controlKey(GetDlgCtrlID(message.hwnd), message.wParam)) {
            return true;
        }
    }
    // When this returns true the message has already been processed, and dispatching it again
    // would handle it twice.
    return IsDialogMessageW(root, &message) != FALSE;
}

int Win32Desktop::run() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW returns 0 for WM_QUIT, whose wParam is the exit code given to quit, and -1
        // for an error.
        if (got == 0 || got == -1) {
            break;
        }
        if (!translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

void Win32Desktop::processWaitingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        if (message.message == WM_QUIT) {
            // PM_REMOVE has taken WM_QUIT off the queue, so it is posted again for run to find and
            // end on.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (!translate(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace sortiecraft::win32
