#include "announced_widgets.hpp"
#include "contract/platform_contract.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "scripted_dialogs.hpp"
#include "widget_user.hpp"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace sortiecraft::contract {
namespace {

using qt_test::ControlOf;
using qt_test::WidgetOf;

// Acts as the user with keystrokes and mouse clicks on the real widgets.
class QtDriver : public BackendDriver {
  public:
    QtDriver() : desktop_(std::make_unique<qt_test::ScriptedDialogs>()) {}

    platform::Desktop& desktop() override { return desktop_; }

    void type(platform::Window& window, int editId, std::string_view text) override {
        qt_test::TypeAtEnd(ControlOf<QWidget>(WidgetOf(window), editId),
                           QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    void typeComboText(platform::Window& window, int comboId, std::string_view text) override {
        qt_test::TypeComboText(
            ControlOf<QComboBox>(WidgetOf(window), comboId),
            QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    void openDropDown(platform::Window& window, int comboId) override {
        qt_test::OpenDropDown(ControlOf<QComboBox>(WidgetOf(window), comboId));
    }
    void pickRow(platform::Window& window, int comboId, int row) override {
        qt_test::PickRow(ControlOf<QComboBox>(WidgetOf(window), comboId), row);
    }
    void pressArrow(platform::Window& window, int comboId, int delta) override {
        qt_test::PressArrow(ControlOf<QComboBox>(WidgetOf(window), comboId), delta);
    }
    void click(platform::Window& window, int buttonId) override {
        qt_test::Click(ControlOf<QAbstractButton>(WidgetOf(window), buttonId));
    }
    void selectListRow(platform::Window& window, int listId, int row) override {
        qt_test::ClickRow(ControlOf<QListWidget>(WidgetOf(window), listId), row);
    }
    void doubleClickRow(platform::Window& window, int listId, int row) override {
        qt_test::DoubleClickRow(ControlOf<QListWidget>(WidgetOf(window), listId), row);
    }
    void switchTab(platform::Window& window, int tabsId, int tab) override {
        qt_test::ClickTab(ControlOf<QTabWidget>(WidgetOf(window), tabsId), tab);
    }
    void requestClose(platform::Window& window) override {
        qt_test::RequestClose(WidgetOf(window));
    }
    void pressKey(platform::Window& window, int controlId, Key key) override {
        constexpr Qt::Key KEYS[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete};
        qt_test::PressKey(ControlOf<QWidget>(WidgetOf(window), controlId),
                          KEYS[static_cast<int>(key)]);
    }
    bool isEnabled(platform::Window& window, int controlId) override {
        return ControlOf<QWidget>(WidgetOf(window), controlId)->isEnabled();
    }
    platform::Announcement announcedWindow(platform::Window& window) override {
        return qt_test::Announced(WidgetOf(window));
    }
    platform::Announcement announcedControl(platform::Window& window, int controlId) override {
        return qt_test::Announced(ControlOf<QWidget>(WidgetOf(window), controlId));
    }
    void drawWindows() override { qt_test::LetTheWindowsDraw(); }

  private:
    qt::QtDesktop desktop_;
};

std::unique_ptr<BackendDriver> MakeQtDriver() {
    return std::make_unique<QtDriver>();
}

INSTANTIATE_TEST_SUITE_P(Qt, PlatformContract, testing::Values(&MakeQtDriver));

} // namespace
} // namespace sortiecraft::contract
