#include "contract/canvas_contract.hpp"
#include "contract/platform_contract.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "win32_user.hpp"

#include <stdexcept>

namespace sortiecraft::contract {
namespace {

using win32_test::ControlOf;

constexpr char NO_ACCESSIBILITY_UNDER_WINE[] =
    "Wine's oleacc gives no accessible objects for windows to ask";

// Settings the tests may write without touching the program's own.
constexpr wchar_t TEST_SETTINGS_KEY[] = L"Software\\Sortiecraft\\ContractTests";

// Acts as the user with the messages of keystrokes and mouse clicks on the real controls.
class Win32Driver : public BackendDriver {
  public:
    Win32Driver() : desktop_(TEST_SETTINGS_KEY) {}

    platform::Desktop& desktop() override { return desktop_; }

    void type(platform::Window& window, int editId, std::string_view text) override {
        win32_test::TypeAtEnd(ControlOf(window, editId), text);
    }
    void typeComboText(platform::Window& window, int comboId, std::string_view text) override {
        win32_test::TypeComboText(ControlOf(window, comboId), text);
    }
    void openDropDown(platform::Window& window, int comboId) override {
        win32_test::OpenDropDown(ControlOf(window, comboId));
    }
    void pickRow(platform::Window& window, int comboId, int row) override {
        win32_test::PickRow(ControlOf(window, comboId), row);
    }
    void pressArrow(platform::Window& window, int comboId, int delta) override {
        win32_test::PressArrow(ControlOf(window, comboId), delta);
    }
    void click(platform::Window& window, int buttonId) override {
        win32_test::Click(ControlOf(window, buttonId));
    }
    void selectListRow(platform::Window& window, int listId, int row) override {
        win32_test::ClickRow(ControlOf(window, listId), row);
    }
    void doubleClickRow(platform::Window& window, int listId, int row) override {
        win32_test::DoubleClickRow(ControlOf(window, listId), row);
    }
    void switchTab(platform::Window& window, int tabsId, int tab) override {
        win32_test::ClickTab(ControlOf(window, tabsId), tab);
    }
    void requestClose(platform::Window& window) override {
        win32_test::RequestClose(win32_test::Of(window).handle());
    }
    void pressKey(platform::Window& window, int controlId, Key key) override {
        constexpr WORD KEYS[] = {VK_RETURN, VK_ESCAPE, VK_DELETE};
        win32_test::PressKey(desktop_, ControlOf(window, controlId), KEYS[static_cast<int>(key)],
                             0);
    }
    void canvasMouse(platform::Window& window, int canvasId,
                     const platform::CanvasMouse& mouse) override {
        using Kind = platform::CanvasMouse::Kind;
        win32_test::CanvasMouse(ControlOf(window, canvasId), mouse, buttonHeld_);
        if (mouse.kind == Kind::Press || mouse.kind == Kind::Release) {
            buttonHeld_ = mouse.kind == Kind::Press;
        }
    }
    void canvasKey(platform::Window& window, int canvasId, platform::CanvasKey key) override {
        // Plus and minus on the keypad, which make them without Shift on any layout.
        constexpr WORD KEYS[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_ADD, VK_SUBTRACT};
        win32_test::PressKey(desktop_, ControlOf(window, canvasId), KEYS[static_cast<int>(key)], 0);
    }
    std::optional<platform::Colour> canvasPixel(platform::Window& window, int canvasId,
                                                platform::CanvasPoint at) override {
        return win32_test::CanvasPixel(ControlOf(window, canvasId), at);
    }
    bool isEnabled(platform::Window& window, int controlId) override {
        return IsWindowEnabled(ControlOf(window, controlId)) != FALSE;
    }
    // Wine's accessibility layer makes no accessible objects for windows, so there is nothing to
    // ask what a screen reader would hear; the program registers these tests as left out.
    platform::Announcement announcedWindow(platform::Window& /*window*/) override {
        throw std::runtime_error(NO_ACCESSIBILITY_UNDER_WINE);
    }
    platform::Announcement announcedControl(platform::Window& /*window*/, int /*id*/) override {
        throw std::runtime_error(NO_ACCESSIBILITY_UNDER_WINE);
    }
    void drawWindows() override { win32_test::LetTheWindowsDraw(); }
    void runUntil(const std::function<bool()>& done) override {
        win32_test::RunMessagesUntil(done);
    }

  private:
    win32::Win32Desktop desktop_;
    // Whether the left button is down on a canvas, as a move made now reports.
    bool buttonHeld_ = false;
};

std::unique_ptr<BackendDriver> MakeWin32Driver() {
    return std::make_unique<Win32Driver>();
}

INSTANTIATE_TEST_SUITE_P(Win32, PlatformContract, testing::Values(&MakeWin32Driver));
INSTANTIATE_TEST_SUITE_P(Win32, CanvasContract, testing::Values(&MakeWin32Driver));

} // namespace
} // namespace sortiecraft::contract
