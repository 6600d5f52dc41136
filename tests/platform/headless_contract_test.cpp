/*
 * Runs the shared platform and canvas contract suites against the headless desktop. Both suites
 * are given the address of the factory at the end, and a call of it makes a driver with a desktop
 * of its own. The driver turns a contract action into the matching user-side call on a headless
 * window, which it reaches through one downcast helper. Waiting costs no real time, because the
 * driver moves the desktop's clock itself.
 */
#include "contract/canvas_contract.hpp"
#include "contract/platform_contract.hpp"
#include "platform/headless/announcements.hpp"
#include "platform/headless/headless_desktop.hpp"

namespace sortiecraft::contract {
namespace {

// Acts as the user through the headless windows' own user side.
class HeadlessDriver : public BackendDriver {
  public:
    platform::Desktop& desktop() override { return desktop_; }

    void type(platform::Window& window, int editId, std::string_view text) override {
        user(window).userType(editId, text);
    }
    void typeComboText(platform::Window& window, int comboId, std::string_view text) override {
        user(window).userTypeComboText(comboId, text);
    }
    void openDropDown(platform::Window& window, int comboId) override {
        user(window).userOpenDropDown(comboId);
    }
    void pickRow(platform::Window& window, int comboId, int row) override {
        user(window).userPickRow(comboId, row);
    }
    void pressArrow(platform::Window& window, int comboId, int delta) override {
        user(window).userPressArrow(comboId, delta);
    }
    void click(platform::Window& window, int buttonId) override {
        user(window).userClick(buttonId);
    }
    void selectListRow(platform::Window& window, int listId, int row) override {
        user(window).userSelectListRow(listId, row);
    }
    void doubleClickRow(platform::Window& window, int listId, int row) override {
        user(window).userDoubleClickRow(listId, row);
    }
    void switchTab(platform::Window& window, int tabsId, int tab) override {
        user(window).userSwitchTab(tabsId, tab);
    }
    void requestClose(platform::Window& window) override { user(window).userClose(); }
    void pressKey(platform::Window& window, int controlId, Key key) override {
        // The contract's key is used as an index here, so the entries must stand in the order of
        // its enumerators: 0 gives Enter, 1 Escape and 2 Delete.
        constexpr headless::Key KEYS[] = {headless::Key::Enter, headless::Key::Escape,
                                          headless::Key::Delete};
        user(window).userPressKey(controlId, KEYS[static_cast<int>(key)]);
    }
    void canvasMouse(platform::Window& window, int canvasId,
                     const platform::CanvasMouse& mouse) override {
        user(window).userMouse(canvasId, mouse);
    }
    void canvasKey(platform::Window& window, int canvasId, platform::CanvasKey key) override {
        user(window).userCanvasKey(canvasId, key);
    }
    // Gives no colour for any canvas or point, so a caller must be ready for an empty answer.
    std::optional<platform::Colour> canvasPixel(platform::Window& /*window*/, int /*canvasId*/,
                                                platform::CanvasPoint /*at*/) override {
        return std::nullopt;
    }
    bool isEnabled(platform::Window& window, int controlId) override {
        return user(window).isEnabled(controlId);
    }
    platform::Announcement announcedWindow(platform::Window& window) override {
        // The layout is dereferenced, so the window must be one built from a template; the main
        // window's layout is null.
        return headless::AnnouncedWindow(*user(window).layout());
    }
    platform::Announcement announcedControl(platform::Window& window, int controlId) override {
        return headless::AnnouncedControl(*user(window).layout(), controlId);
    }
    void drawWindows() override { desktop_.drawWindows(); }
    // Time passes a millisecond at a time, up to a minute of it.
    void runUntil(const std::function<bool()>& done) override {
        constexpr int BOUND = 60 * 1000;
        // The condition is tested before each step, so one that already holds passes no time.
        // Running out of time is not reported, so the caller has to check the outcome itself.
        for (int passed = 0; passed < BOUND && !done(); ++passed) {
            desktop_.advanceTime(1);
        }
    }

  private:
    // The cast is to a reference, so a window of another backend throws std::bad_cast instead of
    // yielding null.
    static headless::HeadlessWindow& user(platform::Window& window) {
        return dynamic_cast<headless::HeadlessWindow&>(window);
    }

    headless::HeadlessDesktop desktop_;
};

std::unique_ptr<BackendDriver> MakeHeadlessDriver() {
    return std::make_unique<HeadlessDriver>();
}

INSTANTIATE_TEST_SUITE_P(Headless, PlatformContract, testing::Values(&MakeHeadlessDriver));
INSTANTIATE_TEST_SUITE_P(Headless, CanvasContract, testing::Values(&MakeHeadlessDriver));

} // namespace
} // namespace sortiecraft::contract
