#include "platform/qt/drawn_tasks.hpp"

#include <QEvent>
#include <QTimer>
#include <utility>

namespace sortiecraft::qt {

DrawnTasks::DrawnTasks(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
}

void DrawnTasks::add(std::function<void()> task) {
    if (painted_) {
        queue(std::move(task));
    } else {
        waiting_.push_back(std::move(task));
    }
}

// The paint event comes first in the drawing of a window; the queued tasks run once that
// drawing, the window's children and the copy to the screen included, is done.
bool DrawnTasks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget_ && event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        widget_->removeEventFilter(this);
        for (std::function<void()>& task : std::exchange(waiting_, {})) {
            queue(std::move(task));
        }
    }
    return QObject::eventFilter(watched, event);
}

void DrawnTasks::queue(std::function<void()> task) {
    QTimer::singleShot(0, widget_, std::move(task));
}

} // namespace sortiecraft::qt
