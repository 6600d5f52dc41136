#include "platform/qt/qt_window.hpp"

#include "platform/control_lookup.hpp"
#include "platform/qt/text_conversion.hpp"

#include <QAction>
#include <QEvent>
#include <stdexcept>
#include <string>
#include <utility>

namespace sortiecraft::qt {
namespace {

// Turns the close box of a top-level window into a close request for the window logic, which
// decides whether the window goes.
class CloseGuard final : public QObject {
  public:
    CloseGuard(QObject* parent, const ListenerSlot& listener)
        : QObject(parent), listener_(listener) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) {
            return QObject::eventFilter(watched, event);
        }
        event->ignore();
        listener_.closeRequested();
        return true;
    }

  private:
    const ListenerSlot& listener_;
};

} // namespace

QtWindow::QtWindow(QWidget* root, QWidget* content) : root_(root), content_(content) {
    if (root->isWindow()) {
        root->installEventFilter(new CloseGuard(root, listener_));
    }
}

QtWindow::~QtWindow() {
    if (root_.isNull()) {
        return;
    }
    // Tearing a widget tree down can make its widgets signal; nobody may hear that any more,
    // nor in the child windows whose widgets go with this one.
    root_->blockSignals(true);
    for (QObject* descendant : root_->findChildren<QObject*>()) {
        descendant->blockSignals(true);
    }
    delete root_.data();
}

QtControl& QtWindow::control(int id) const {
    return platform::ControlById(controls_, id);
}

platform::ComboBox& QtWindow::comboBox(int id) {
    return platform::ControlAs<platform::ComboBox>(controls_, id, "combo box");
}

platform::ListBox& QtWindow::listBox(int id) {
    return platform::ControlAs<platform::ListBox>(controls_, id, "list box");
}

platform::Edit& QtWindow::edit(int id) {
    return platform::ControlAs<platform::Edit>(controls_, id, "edit");
}

platform::Button& QtWindow::button(int id) {
    return platform::ControlAs<platform::Button>(controls_, id, "button");
}

platform::StaticText& QtWindow::staticText(int id) {
    return platform::ControlAs<platform::StaticText>(controls_, id, "static text");
}

platform::TabControl& QtWindow::tabControl(int id) {
    return platform::ControlAs<platform::TabControl>(controls_, id, "tab control");
}

platform::Canvas& QtWindow::canvas(int id) {
    return platform::ControlAs<platform::Canvas>(controls_, id, "canvas");
}

void QtWindow::show() {
    root_->show();
    if (root_->isWindow()) {
        root_->raise();
        root_->activateWindow();
    }
}

void QtWindow::hide() {
    root_->hide();
    stopTimer();
}

bool QtWindow::isVisible() const {
    return !root_->isHidden();
}

void QtWindow::setFocus(int controlId) {
    control(controlId).widget()->setFocus(Qt::OtherFocusReason);
}

void QtWindow::setEnabled(int controlId, bool enabled) {
    control(controlId).widget()->setEnabled(enabled);
}

int QtWindow::focusedControl() const {
    const QWidget* focus = root_->window()->focusWidget();
    if (focus == nullptr) {
        return -1;
    }
    // The focus may sit in a part of a control, such as the edit field of a combo box or the
    // tab bar of a tab control, one level below the control's own widget.
    for (const auto& [id, control] : controls_) {
        if (control->widget() == focus || control->widget() == focus->parentWidget()) {
            return id;
        }
    }
    return -1;
}

void QtWindow::setTitle(std::string_view title) {
    root_->setWindowTitle(FromUtf8(title));
}

void QtWindow::setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) {
    auto* action = root_->findChild<QAction*>(QStringLiteral("command_%1").arg(commandId));
    if (action == nullptr) {
        throw std::logic_error("The menus have no command " + std::to_string(commandId));
    }
    action->setText(FromUtf8(text));
    action->setEnabled(enabled);
    action->setVisible(visible);
}

void QtWindow::setListener(platform::WindowListener* listener) {
    listener_.set(listener);
}

void QtWindow::runWhenDrawn(std::function<void()> task) {
    if (drawnTasks_ == nullptr) {
        drawnTasks_ = new DrawnTasks(root_);
    }
    drawnTasks_->add(std::move(task));
}

void QtWindow::startTimer(int milliseconds) {
    if (milliseconds <= 0) {
        stopTimer();
        return;
    }
    if (timer_ == nullptr) {
        timer_ = new QTimer(root_);
        // A script played frame by frame wants its frames at the interval, not within 5% of it.
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, timer_, [this] { listener_.timerRan(); });
    }
    timer_->start(milliseconds);
}

void QtWindow::stopTimer() {
    if (timer_ != nullptr) {
        timer_->stop();
    }
}

QWidget* QtWindow::controlWidget(int id) const {
    return control(id).widget();
}

void QtWindow::addControl(int id, std::unique_ptr<QtControl> control) {
    controls_[id] = std::move(control);
}

} // namespace sortiecraft::qt
