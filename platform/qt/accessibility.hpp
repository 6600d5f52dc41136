#pragma once

#include <QWidget>

namespace sortiecraft::qt {

// The widget of a top-level window built from a template. Qt announces a plain top-level widget
// as a featureless pane; this one is announced as a dialog, named by its title.
class DialogWidget final : public QWidget {
  public:
    explicit DialogWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}
};

// The widget of a window with a caption built from a template inside another, such as a page.
// Qt announces a plain widget as a mere filler; this one is announced as a pane, which the
// backend names by the caption.
class PaneWidget final : public QWidget {
  public:
    explicit PaneWidget(QWidget* host) : QWidget(host) {}
};

// Lets assistive technology hear the backend's widgets by the rule of platform/announcement.hpp
// where Qt's own accessibility would not: a DialogWidget as a dialog, a PaneWidget as a pane, a
// canvas as a graphic, and a selector by the name of its own that it may carry, with the row it
// shows as its value. Installing it more than once does nothing more.
void InstallAccessibility();

} // namespace sortiecraft::qt
