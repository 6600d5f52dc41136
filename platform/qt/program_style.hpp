#pragma once

#include <QProxyStyle>

namespace sortiecraft::qt {

// The platform's own style for the whole program, with one picture drawn instead of loaded: the
// overflow button of a menu bar. Qt builds that button with every menu bar and sets its picture at
// once, and loading that one picture from a file loads every image format plugin on the way, a
// few milliseconds of every start. The main window's fixed size holds all its menus, so the button
// shows only when a very large font pushes the last menu out.
class ProgramStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

    // Makes this the application's style unless it is already; the application owns it.
    static void Install();
};

} // namespace sortiecraft::qt
