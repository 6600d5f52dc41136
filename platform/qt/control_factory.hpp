#pragma once

#include "platform/qt/dialog_units.hpp"
#include "platform/qt/qt_window.hpp"
#include "resources/window_template.hpp"

#include <QAbstractButton>
#include <memory>
#include <vector>

namespace sortiecraft::qt {

// Makes the controls of one window from their templates, in template order: each widget in the
// window's content at its template place, named "control_<id>", and wired to the window's
// listener for what the user does with it.
class ControlFactory {
  public:
    ControlFactory(QtWindow& window, const DialogUnits& units);

    QWidget* build(const resources::ControlTemplate& control);

  private:
    // The buttons of one radio pair: a click checks the button clicked, and the factory's
    // wiring unchecks the others of the pair, as the platform's automatic radio buttons do.
    using RadioGroup = std::vector<QAbstractButton*>;

    QWidget* create(const resources::ControlTemplate& control);
    QWidget* parent() const { return window_.content(); }
    template <class Control, class Widget, class... Options>
    Widget* add(const resources::ControlTemplate& control, Widget* widget, Options... options);
    QWidget* plain(const resources::ControlTemplate& control, QWidget* widget);
    void notifyOnClick(const resources::ControlTemplate& control, QAbstractButton* button);

    QWidget* pushButton(const resources::ControlTemplate& control);
    QWidget* checkBox(const resources::ControlTemplate& control);
    QWidget* radioButton(const resources::ControlTemplate& control);
    QWidget* label(const resources::ControlTemplate& control);
    QWidget* lineEdit(const resources::ControlTemplate& control);
    QWidget* multiLineEdit(const resources::ControlTemplate& control);
    QWidget* selector(const resources::ControlTemplate& control);
    QWidget* listBox(const resources::ControlTemplate& control);
    QWidget* tabs(const resources::ControlTemplate& control);

    QtWindow& window_;
    const DialogUnits& units_;
    std::shared_ptr<RadioGroup> radioGroup_;
};

} // namespace sortiecraft::qt
