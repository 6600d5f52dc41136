/*
 * Carries a canvas window's messages to its CanvasControl and on to the client. The window
 * procedure finds the object through the window's user data, which the constructor sets and the
 * destructor clears; outside that span messages get default handling. Drawing runs from onMessage
 * through present to paintPicture, where stale_ decides whether the client paints again or the
 * kept bitmap is merely copied. Mouse events meet in mouseAt, which records lastAt_, and held_
 * pairs a press with a release even when the capture is lost.
 */
#include "platform/win32/canvas_control.hpp"

#include "platform/win32/accessible_role.hpp"
#include "platform/win32/gdi_painter.hpp"

#include <stdexcept>
#include <utility>
#include <windowsx.h>

namespace sortiecraft::win32 {
namespace {

using platform::CanvasKey;
using MouseKind = platform::CanvasMouse::Kind;

LRESULT CALLBACK CanvasProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* canvas = reinterpret_cast<CanvasControl*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (canvas == nullptr) {
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    return canvas->onMessage(message, wParam, lParam);
}

SIZE ClientSize(HWND handle) {
    RECT client{};
    GetClientRect(handle, &client);
    return {client.right - client.left, client.bottom - client.top};
}

} // namespace

const wchar_t* CanvasClassName() {
    static constexpr wchar_t NAME[] = L"SortiecraftCanvas";
    // The initialiser runs once, so after a failed registration every later call throws as well.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // Without CS_DBLCLKS the window would get no WM_LBUTTONDBLCLK. The two redraw styles
        // invalidate the whole client area on a resize, and the paint that follows finds the new
        // size.
        windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = CanvasProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.lpszClassName = NAME;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) {
        throw std::runtime_error("Could not register the canvas's class");
    }
    return NAME;
}

CanvasControl::CanvasControl(HWND handle, int id) : Win32Control(handle, id) {
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    AnnounceAsGraphic(handle);
    // Whatever was drawn before the canvas had this object behind it drew nothing of the client.
    InvalidateRect(handle, nullptr, FALSE);
}

CanvasControl::~CanvasControl() {
    // The window may be gone before this object is.
    if (IsWindow(handle()) != FALSE) {
        SetWindowLongPtrW(handle(), GWLP_USERDATA, 0);
    }
    if (picture_ != nullptr) {
        // A bitmap cannot be deleted while it is selected into a device context, so the context's
        // first bitmap goes back in before ours is deleted.
        SelectObject(picture_, originalBitmap_);
        DeleteObject(bitmap_);
        DeleteDC(picture_);
    }
}

void CanvasControl::setClient(platform::CanvasClient* client) {
    client_ = client;
    redraw();
}

// Only marks the picture and asks for a paint; the client draws when the window is next drawn, so
// several calls before then cost one painting.
void CanvasControl::redraw() {
    stale_ = true;
    InvalidateRect(handle(), nullptr, FALSE);
}

int CanvasControl::width() const {
    return ClientSize(handle()).cx;
}

int CanvasControl::height() const {
    return ClientSize(handle()).cy;
}

void CanvasControl::paintPicture(HDC reference, int width, int height) {
    if (picture_ == nullptr) {
        picture_ = CreateCompatibleDC(reference);
    }
    if (pictureSize_.cx != width || pictureSize_.cy != height) {
        // Made to match reference, not picture_: a new memory context holds a monochrome bitmap,
        // and one compatible with it would have no colours.
        HBITMAP resized = CreateCompatibleBitmap(reference, width, height);
        HGDIOBJ previous = SelectObject(picture_, resized);
        // The first selection hands back the context's own bitmap, which the destructor needs;
        // later ones hand back bitmap_, by then free to delete.
        if (bitmap_ == nullptr) {
            originalBitmap_ = previous;
        } else {
            DeleteObject(bitmap_);
        }
        bitmap_ = resized;
        pictureSize_ = {width, height};
        stale_ = true;
    }
    if (!stale_) {
        return;
    }
    // Cleared before the client paints, so that a redraw() called from within paint marks the
    // picture again and is not lost.
    stale_ = false;
    if (client_ == nullptr) {
        const RECT area{0, 0, width, height};
        FillRect(picture_, &area, GetSysColorBrush(COLOR_WINDOW));
        return;
    }
    const auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(handle()), WM_GETFONT, 0, 0));
    GdiPainter painter(picture_, width, height, font);
    client_->paint(painter, width, height);
}

void CanvasControl::present(HDC target) {
    const SIZE size = ClientSize(handle());
    paintPicture(target, size.cx, size.cy);
    BitBlt(target, 0, 0, size.cx, size.cy, picture_, 0, 0, SRCCOPY);
}

void CanvasControl::mouseAt(MouseKind kind, platform::CanvasPoint at, int wheelSteps) {
    // Only a move is dropped for being in the same place; a press, release or wheel turn there
    // still reaches the client.
    if (kind == MouseKind::Move && at == lastAt_) {
        return;
    }
    lastAt_ = at;
    if (client_ != nullptr) {
        client_->onMouse({kind, at, wheelSteps});
    }
}

void CanvasControl::mouse(MouseKind kind, LPARAM point, int wheelSteps) {
    mouseAt(kind, {GET_X_LPARAM(point), GET_Y_LPARAM(point)}, wheelSteps);
}

void CanvasControl::hold() {
    held_ = true;
    SetCapture(handle());
}

// Drawn on the target after the picture is copied, never into the picture, so a change of focus
// needs a new copy but no painting by the client.
void CanvasControl::showFocus(HDC target) {
    const auto cues = SendMessageW(handle(), WM_QUERYUISTATE, 0, 0);
    if (GetFocus() == handle() && (cues & UISF_HIDEFOCUS) == 0) {
        RECT client{};
        GetClientRect(handle(), &client);
        DrawFocusRect(target, &client);
    }
}

bool CanvasControl::key(WPARAM key) {
    // With Ctrl held a key is a shortcut, not the canvas's (with Alt it never comes here).
    if (GetKeyState(VK_CONTROL) < 0) {
        return false;
    }
    CanvasKey pressed{};
    switch (key) {
    case VK_LEFT:
        pressed = CanvasKey::Left;
        break;
    case VK_RIGHT:
        pressed = CanvasKey::Right;
        break;
    case VK_UP:
        pressed = CanvasKey::Up;
        break;
    case VK_DOWN:
        pressed = CanvasKey::Down;
        break;
    case VK_ADD:
    case VK_OEM_PLUS:
        pressed = CanvasKey::Plus;
        break;
    case VK_SUBTRACT:
    case VK_OEM_MINUS:
        pressed = CanvasKey::Minus;
        break;
    default:
        return false;
    }
    if (client_ != nullptr) {
        client_->onKey(pressed);
    }
    // The key counts as used even with no client to hear it.
    return true;
}

LRESULT CanvasControl::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND own = handle();
    switch (message) {
    case WM_ERASEBKGND:
        // Says the background is done: present covers the whole client area, and erasing first
        // would only flicker.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC target = BeginPaint(own, &paint);
        present(target);
        showFocus(target);
        EndPaint(own, &paint);
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(own, nullptr, FALSE);
        return 0;
    case WM_PRINTCLIENT:
        present(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_GETDLGCODE:
        // The characters too, so that the plus and minus keys are not taken for mnemonics.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
        if (key(wParam)) {
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        SetFocus(own);
        hold();
        mouse(MouseKind::Press, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        // The second press of a double-click: its release follows.
        hold();
        mouse(MouseKind::DoubleClick, lParam);
        return 0;
    case WM_LBUTTONUP:
        // Must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once: with held_ still
        // set, that case would report a second release.
        held_ = false;
        if (GetCapture() == own) {
            ReleaseCapture();
        }
        mouse(MouseKind::Release, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse while the button was down, as when the user switches
        // windows mid-drag: the button is as good as released where the pointer was last seen.
        if (std::exchange(held_, false)) {
            mouseAt(MouseKind::Release, lastAt_, 0);
        }
        return 0;
    case WM_MOUSEMOVE:
        mouse(MouseKind::Move, lParam);
        return 0;
    case WM_MOUSEWHEEL: {
        // Fine wheels send parts of a notch, 120 units. Three turns of 50 add up to 50, 100 and
        // 150: the third reports one step and leaves 30 for later.
        wheelRest_ += GET_WHEEL_DELTA_WPARAM(wParam);
        const int steps = wheelRest_ / WHEEL_DELTA;
        wheelRest_ -= steps * WHEEL_DELTA;
        if (steps != 0) {
            // Wheel messages give the pointer in screen coordinates, unlike the button and move
            // messages, so it is converted first.
            POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ScreenToClient(own, &at);
            mouseAt(MouseKind::Wheel, {at.x, at.y}, steps);
        }
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(own, message, wParam, lParam);
}

} // namespace sortiecraft::win32
