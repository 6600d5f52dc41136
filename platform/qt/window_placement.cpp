#include "platform/qt/window_placement.hpp"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <algorithm>

namespace sortiecraft::qt {
namespace {

// The program has one main window; it is the one a person sees.
const QMainWindow* MainWindow() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* main = qobject_cast<const QMainWindow*>(widget);
        if (main != nullptr && main->isVisible()) {
            return main;
        }
    }
    return nullptr;
}

// Clamped from the far side first, so that a window larger than the screen keeps its title bar
// on the screen.
int Within(int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

void CentreOverMainWindow(QWidget& window) {
    const QMainWindow* main = MainWindow();
    const QScreen* screen = main != nullptr ? main->screen() : window.screen();
    const QRect area = screen->availableGeometry();
    const QRect over = main != nullptr ? main->frameGeometry() : area;
    const QSize size = window.frameGeometry().size();
    const QPoint centred = over.center() - QRect(QPoint(0, 0), size).center();
    window.move(Within(centred.x(), size.width(), area.x(), area.width()),
                Within(centred.y(), size.height(), area.y(), area.height()));
}

// Places the window as Qt is about to show it for the first time, before it reaches the screen.
class FirstShowPlacement final : public QObject {
  public:
    explicit FirstShowPlacement(QWidget& window) : QObject(&window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!shown_ && event->type() == QEvent::Show) {
            shown_ = true;
            CentreOverMainWindow(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool shown_ = false;
};

} // namespace

void CentreOnFirstShow(QWidget& window) {
    new FirstShowPlacement(window);
}

} // namespace sortiecraft::qt
