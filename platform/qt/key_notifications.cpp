/*
 * Reports Escape in a window, and Enter and Delete in a list, to the listener slot. Each function
 * attaches a filter whose handler answers true for a key it took, which ends the event there, and
 * false for one the widget is to handle as usual. The handlers keep the slot by reference, so it
 * must live as long as the filter can receive keys.
 */
#include "platform/qt/key_notifications.hpp"

#include <QEvent>
#include <QKeyEvent>
#include <functional>
#include <utility>

namespace sortiecraft::qt {
namespace {

// Hands a key press to a handler, which says whether it took the key; a key it took goes no
// further. A child of the watched widget, it goes with it.
class KeyFilter final : public QObject {
  public:
    KeyFilter(QWidget& watched, std::function<bool(const QKeyEvent&)> handler)
        : QObject(&watched), handler_(std::move(handler)) {
        watched.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && handler_(static_cast<const QKeyEvent&>(*event))) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<bool(const QKeyEvent&)> handler_;
};

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

void CloseOnEscape(QWidget& window, const ListenerSlot& listener) {
    new KeyFilter(window, [&listener](const QKeyEvent& key) {
        if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier) {
            return false;
        }
        listener.closeRequested();
        return true;
    });
}

void ReportListKeys(QListWidget& list, const ListenerSlot& listener, int id) {
    new KeyFilter(list, [&list, &listener, id](const QKeyEvent& key) {
        // Enter on the numeric keypad arrives with KeypadModifier, so that one is let through;
        // with Shift, Ctrl or Alt the key is left to the list.
        if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier) {
            return false;
        }
        if (IsEnter(key)) {
            // Without a selected row Enter is still taken, but nothing is reported.
            if (!list.selectedItems().isEmpty()) {
                listener.notify(&platform::WindowListener::onDoubleClicked, id);
            }
            return true;
        }
        if (key.key() == Qt::Key_Delete) {
            listener.notify(&platform::WindowListener::onDeletePressed, id);
            return true;
        }
        return false;
    });
}

} // namespace sortiecraft::qt
