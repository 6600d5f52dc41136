#pragma once

#include "platform/qt/dialog_units.hpp"
#include "platform/qt/qt_window.hpp"
#include "resources/window_template.hpp"

#include <QAbstractButton>
#include <QButtonGroup>

namespace sortiecraft::qt {

// Whether a control of the window is a label tied to the control it names, so that assistive
// technology relates the two and the label's mnemonic moves to that control. A control that
// carries a name of its own is still announced by that name, which says more than a caption
// that several rows share.
bool TiesLabelToControl(const resources::WindowTemplate& layout,
                        const resources::ControlTemplate& label);

// Makes the controls of one window from their templates, in template order: each widget in the
// window's content at its template place, named "control_<id>", and wired to the window's
// listener for what the user does with it.
class ControlFactory {
  public:
    ControlFactory(QtWindow& window, const resources::WindowTemplate& layout,
                   const DialogUnits& units);

    QWidget* build(const resources::ControlTemplate& control);

  private:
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
    QWidget* canvas(const resources::ControlTemplate& control);

    QtWindow& window_;
    const resources::WindowTemplate& layout_;
    const DialogUnits& units_;
    // The pair the radio buttons being made join; none after a control of another kind.
    QButtonGroup* radioGroup_ = nullptr;
};

} // namespace sortiecraft::qt
