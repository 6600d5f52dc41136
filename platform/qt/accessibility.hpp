#pragma once

#include <QWidget>

namespace sortiecraft::qt {

// The widget of a top-level window built from a template. Qt announces a plain top-level widget
// as a featureless pane; this one is announced as a dialog, named by its title.
class DialogWidget final : public QWidget {
  public:
    explicit DialogWidget(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}
};

// Lets assistive technology hear the backend's widgets by the rule of platform/announcement.hpp
// where Qt's own accessibility would not: a DialogWidget as a dialog, and a selector that carries
// a name of its own by that name. Installing it more than once does nothing more.
void InstallAccessibility();

} // namespace sortiecraft::qt
