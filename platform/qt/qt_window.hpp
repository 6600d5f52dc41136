#pragma once

#include "platform/qt/drawn_tasks.hpp"
#include "platform/qt/listener_slot.hpp"
#include "platform/qt/qt_control.hpp"
#include "platform/window.hpp"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

namespace sortiecraft::qt {

// A window of the platform interface on a widget: a main window, a top-level dialog or a page
// inside another window. It owns its widget tree and finds its controls by their ids.
class QtWindow final : public platform::Window {
  public:
    // root is the window's widget; content the widget that holds its controls and child
    // windows (a main window's central widget, else root itself).
    QtWindow(QWidget* root, QWidget* content);
    ~QtWindow() override;
    QtWindow(const QtWindow&) = delete;
    QtWindow& operator=(const QtWindow&) = delete;

    platform::ComboBox& comboBox(int id) override;
    platform::ListBox& listBox(int id) override;
    platform::Edit& edit(int id) override;
    platform::Button& button(int id) override;
    platform::StaticText& staticText(int id) override;
    platform::TabControl& tabControl(int id) override;
    platform::Canvas& canvas(int id) override;

    void show() override;
    void hide() override;
    bool isVisible() const override;
    void setFocus(int controlId) override;
    void setEnabled(int controlId, bool enabled) override;
    int focusedControl() const override;
    void setTitle(std::string_view title) override;
    void setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) override;
    void setListener(platform::WindowListener* listener) override;
    void runWhenDrawn(std::function<void()> task) override;
    void startTimer(int milliseconds) override;
    void stopTimer() override;

    QWidget* widget() const { return root_; }
    QWidget* content() const { return content_; }
    // The widget of a control; throws std::logic_error for an id the window does not have.
    QWidget* controlWidget(int id) const;
    const ListenerSlot& listener() const { return listener_; }
    void addControl(int id, std::unique_ptr<QtControl> control);

  private:
    QtControl& control(int id) const;

    QPointer<QWidget> root_;
    QWidget* content_;
    ListenerSlot listener_;
    // Made on the first runWhenDrawn; a child of root_, which owns it.
    DrawnTasks* drawnTasks_ = nullptr;
    // Made on the first startTimer; a child of root_ too.
    QTimer* timer_ = nullptr;
    std::map<int, std::unique_ptr<QtControl>> controls_;
};

} // namespace sortiecraft::qt
