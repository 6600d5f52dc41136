/*
 * Takes a window's picture by copying its rectangle from the screen and letting GDI+ encode the
 * copy as PNG. The GDI+ functions are looked up by name at run time, and the copy is made only
 * once they are all found and GDI+ has started. Release then runs in reverse order: image, bitmap,
 * GDI+ itself.
 */
#include "app/win32/window_picture.hpp"

#include "platform/win32/system_function.hpp"

#include <objidl.h>

#include <algorithm>
// GDI+'s headers use min and max unqualified, which the program does not define as macros.
using std::max;
using std::min;
#include <gdiplus.h>

namespace sortiecraft::app {
namespace {

// The PNG encoder of GDI+.
constexpr CLSID PNG_ENCODER = {
    0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// The caller owns the returned bitmap and frees it with DeleteObject. The pixels come from the
// screen, so a window lying over the area is in the picture too.
HBITMAP CopyOfScreen(const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen DC, since a new memory DC holds a monochrome bitmap and one compatible
    // with it would lose the colours.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
    // Takes the bitmap out of the DC, as GDI+ requires before it reads it.
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

} // namespace

bool SaveWindowPicture(HWND window, const std::wstring& path) {
    // GDI+ is loaded only by a program run that takes pictures.
    using win32::SystemFunction;
    constexpr wchar_t library[] = L"gdiplus.dll";
    auto* startup = SystemFunction<decltype(Gdiplus::GdiplusStartup)>(library, "GdiplusStartup");
    auto* shutdown = SystemFunction<decltype(Gdiplus::GdiplusShutdown)>(library, "GdiplusShutdown");
    auto* fromBitmap = SystemFunction<decltype(Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP)>(
        library, "GdipCreateBitmapFromHBITMAP");
    auto* save = SystemFunction<decltype(Gdiplus::DllExports::GdipSaveImageToFile)>(
        library, "GdipSaveImageToFile");
    auto* dispose = SystemFunction<decltype(Gdiplus::DllExports::GdipDisposeImage)>(
        library, "GdipDisposeImage");
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // startup stands last, so it is called only when each function was found, and this return
    // leaves nothing to shut down.
    if (startup == nullptr || shutdown == nullptr || fromBitmap == nullptr || save == nullptr ||
        dispose == nullptr || startup(&token, &input, nullptr) != Gdiplus::Ok) {
        return false;
    }
    RECT area{};
    GetWindowRect(window, &area);
    HBITMAP bitmap = CopyOfScreen(area);
    Gdiplus::GpBitmap* image = nullptr;
    bool saved = false;
    if (fromBitmap(bitmap, nullptr, &image) == Gdiplus::Ok) {
        saved = save(image, path.c_str(), &PNG_ENCODER, nullptr) == Gdiplus::Ok;
        dispose(image);
    }
    DeleteObject(bitmap);
    shutdown(token);
    return saved;
}

} // namespace sortiecraft::app
