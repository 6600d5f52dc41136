#pragma once

#include "platform/canvas.hpp"
#include "platform/win32/win32_control.hpp"

namespace sortiecraft::win32 {

// The window class canvases are made of, registered at the first call.
const wchar_t* CanvasClassName();

// A canvas: the client paints into a picture kept beside the window, at the window's size, which
// the window shows whenever it is drawn; the client paints again only when the canvas is first
// drawn, resized or asked to redraw. The window answers WM_PRINTCLIENT with the same picture.
// The mouse and the keys reach the client as they come: the arrows and the plus and minus keys
// of either the main keys or the keypad, without Ctrl, while Tab and Escape still go to the
// dialog. The accessibility layer gives it as a graphic named by its window text.
class CanvasControl final : public Win32Control, public platform::Canvas {
  public:
    CanvasControl(HWND handle, int id);
    ~CanvasControl() override;

    void setClient(platform::CanvasClient* client) override;
    void redraw() override;
    int width() const override;
    int height() const override;

    // A message to the canvas's window.
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    // Brings the picture up to date and copies it to target.
    void present(HDC target);
    void paintPicture(HDC reference, int width, int height);
    void mouse(platform::CanvasMouse::Kind kind, LPARAM point, int wheelSteps = 0);
    void mouseAt(platform::CanvasMouse::Kind kind, platform::CanvasPoint at, int wheelSteps);
    bool key(WPARAM key);
    // The left button went down on the canvas: the canvas hears the mouse until it is released.
    void hold();
    // The dotted frame round a canvas with the focus, unless the window hides focus cues until
    // the keyboard is used.
    void showFocus(HDC target);

    platform::CanvasClient* client_ = nullptr;
    HDC picture_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ originalBitmap_ = nullptr;
    SIZE pictureSize_{};
    bool stale_ = true;
    bool held_ = false;
    // The part of a wheel notch turned and not reported yet.
    int wheelRest_ = 0;
    // Where the last mouse event the client heard was: the system repeats moves that go nowhere.
    platform::CanvasPoint lastAt_{-1, -1};
};

} // namespace sortiecraft::win32
