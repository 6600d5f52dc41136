/*
 * Creates the native windows and wraps each in a Win32Window. The handle comes first and attach
 * second, so messages sent during creation find no Win32Window and get default handling. The main
 * window then receives its menus and icons, while a child made from a template is moved to its
 * final place and order among its siblings. Windows that cannot be created end in
 * std::runtime_error.
 */
#include "platform/win32/window_builder.hpp"

#include "platform/win32/dialog_template.hpp"
#include "platform/win32/ico_icon.hpp"
#include "platform/win32/window_procedures.hpp"
#include "platform/win32/wide_1252.hpp"

#include <commctrl.h>
#include <uxtheme.h>

#include <stdexcept>
#include <string>

namespace sortiecraft::win32 {
namespace {

void RegisterMainWindowClass() {
    // The static runs the registration once per process; a failure is kept too, so later calls
    // throw again without retrying.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = MainWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        // Where no child window covers the client area, it shows the workspace colour.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        windowClass.lpszClassName = MAIN_WINDOW_CLASS;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) {
        throw std::runtime_error("Could not register the main window's class");
    }
}

RECT RectIn(HWND window, HWND parent) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // GetWindowRect answers in screen coordinates; the two corners are converted as two points.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

bool IsTabStrip(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring_view(name) == WC_TABCONTROLW;
}

// The tab strip among parent's children that the page lies on, if any.
HWND TabStripUnder(HWND parent, HWND page, const RECT& placed) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (child == page || !IsTabStrip(child)) {
            continue;
        }
        const RECT strip = RectIn(child, parent);
        // The page must lie wholly inside, shared edges included: a strip from 10,10 to 300,200
        // takes a page from 14,34 to 296,196, but not one whose right edge is 301.
        if (placed.left >= strip.left && placed.top >= strip.top && placed.right <= strip.right &&
            placed.bottom <= strip.bottom) {
            return child;
        }
    }
    return nullptr;
}

void PlaceChild(HWND page, HWND parent, HWND host) {
    RECT placed = RectIn(page, parent);
    if (host != nullptr) {
        const RECT hostRect = RectIn(host, parent);
        // The template position was applied relative to parent, so the host's corner is added: a
        // page at 5,5 with its host at 20,40 goes to 25,45.
        OffsetRect(&placed, hostRect.left, hostRect.top);
    }
    HWND strip = host != nullptr && IsTabStrip(host) ? host : TabStripUnder(parent, page, placed);
    UINT flags = SWP_NOSIZE | SWP_NOACTIVATE;
    HWND above = nullptr;
    if (strip == nullptr) {
        flags |= SWP_NOZORDER;
    } else {
        // SetWindowPos puts a window behind the one it is given, so getting just above the strip
        // means naming the strip's predecessor.
        above = GetWindow(strip, GW_HWNDPREV);
        // A page already there cannot be placed behind itself; its own predecessor keeps it where
        // it is.
        if (above == page) {
            above = GetWindow(page, GW_HWNDPREV);
        }
        if (above == nullptr) {
            above = HWND_TOP;
        }
    }
    SetWindowPos(page, above, placed.left, placed.top, 0, 0, flags);
    if (strip != nullptr) {
        // Under a visual style a page shows the strip's own background, as a property page does.
        EnableThemeDialogTexture(page, ETDT_ENABLETAB);
    }
}

int ScaledToScreen(int pixels) {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // 96 dots per inch is Windows' unscaled resolution: 640 pixels become 800 on a screen of 120.
    return MulDiv(pixels, dotsPerInch, 96);
}

// Each size is looked up separately, so one that yields no icon does not keep the other from being
// set.
void SetIcons(HWND window, std::span<const std::uint8_t> ico) {
    if (HICON big = IconFromIco(ico, GetSystemMetrics(SM_CXICON)); big != nullptr) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    }
    if (HICON small = IconFromIco(ico, GetSystemMetrics(SM_CXSMICON)); small != nullptr) {
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    }
}

} // namespace

std::unique_ptr<Win32Window> BuildMainWindow(const resources::MainWindowSpec& spec) {
    RegisterMainWindowClass();
    // Without WS_VISIBLE the window stays hidden until show() has centred it. WS_EX_CONTROLPARENT
    // lets Tab navigation descend into the child dialogs. The size covers the whole frame, caption
    // and menu included.
    HWND handle = CreateWindowExW(
        WS_EX_CONTROLPARENT | WS_EX_ACCEPTFILES, MAIN_WINDOW_CLASS,
        WideFrom1252(spec.title).c_str(),
        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, CW_USEDEFAULT,
        CW_USEDEFAULT, ScaledToScreen(spec.width), ScaledToScreen(spec.height), nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
    if (handle == nullptr) {
        throw std::runtime_error("Could not make the main window");
    }
    auto window = std::make_unique<Win32Window>();
    // Must precede setMenuBar, which works on the attached handle.
    window->attach(handle, nullptr);
    window->setMenuBar(std::make_unique<MenuBar>(spec.menus));
    SetIcons(handle, spec.icon);
    return window;
}

std::unique_ptr<Win32Window> BuildTemplateWindow(const resources::WindowTemplate& layout,
                                                 HWND parent, HWND host) {
    const std::vector<std::uint32_t> bytes = BuildDialogTemplate(layout);
    const bool child = layout.kind == resources::WindowKind::Child;
    // Only a child gets parent; other windows are created without an owner.
    HWND handle = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                             reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                             child ? parent : nullptr, TemplateDialogProc, 0);
    if (handle == nullptr) {
        throw std::runtime_error("Could not make window " + std::to_string(layout.id));
    }
    auto window = std::make_unique<Win32Window>();
    // The controls exist by now, so attach can find them by their ids.
    window->attach(handle, &layout);
    if (child) {
        PlaceChild(handle, parent, host);
    }
    return window;
}

} // namespace sortiecraft::win32
