#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <vector>

namespace sortiecraft::qt {

// Holds tasks until its widget is first painted, then hands them to the event loop. Qt runs a
// task queued at once before the paint that a show asks for, so a task queued at once would delay
// the very drawing it is meant to wait for. A child of the widget: it and the tasks it queued go
// with the widget.
class DrawnTasks final : public QObject {
  public:
    explicit DrawnTasks(QWidget* widget);

    void add(std::function<void()> task);

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void queue(std::function<void()> task);

    QWidget* widget_;
    bool painted_ = false;
    std::vector<std::function<void()>> waiting_;
};

} // namespace sortiecraft::qt
