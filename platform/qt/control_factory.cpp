#include "platform/qt/control_factory.hpp"

#include "platform/qt/button_control.hpp"
#include "platform/qt/canvas_control.hpp"
#include "platform/qt/group_frame_widget.hpp"
#include "platform/qt/key_notifications.hpp"
#include "platform/qt/line_edit_control.hpp"
#include "platform/qt/list_box_control.hpp"
#include "platform/qt/mnemonic_text.hpp"
#include "platform/qt/multi_line_edit_control.hpp"
#include "platform/qt/selector_control.hpp"
#include "platform/qt/static_text_control.hpp"
#include "platform/qt/tab_control.hpp"
#include "platform/qt/tab_strip_style.hpp"
#include "platform/qt/text_conversion.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <algorithm>
#include <stdexcept>

namespace sortiecraft::qt {
namespace {

using platform::WindowListener;
using resources::ControlKind;
using resources::ControlTemplate;

bool HasStyle(const ControlTemplate& control, unsigned style) {
    return (control.style & style) != 0;
}

QRect Fitted(const ControlTemplate& control, QWidget* widget, QRect geometry) {
    switch (control.kind) {
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
        // A selector's template height includes its open list; closed, it is as high as Qt
        // draws it.
        geometry.setHeight(widget->sizeHint().height());
        break;
    case ControlKind::Label:
        // A one-line label keeps its text on that line, even where a substituted font runs a
        // little wider than the template allowed for.
        if (geometry.height() < 2 * widget->fontMetrics().height()) {
            auto* label = static_cast<QLabel*>(widget);
            label->setWordWrap(false);
            geometry.setWidth(std::max(geometry.width(), label->sizeHint().width()));
        }
        break;
    default:
        break;
    }
    return geometry;
}

} // namespace

bool TiesLabelToControl(const resources::WindowTemplate& layout, const ControlTemplate& label) {
    return label.kind == ControlKind::Label && label.labelFor != resources::NO_ID &&
           std::ranges::find(layout.controls, label.labelFor, &ControlTemplate::id) !=
               layout.controls.end();
}

ControlFactory::ControlFactory(QtWindow& window, const resources::WindowTemplate& layout,
                               const DialogUnits& units)
    : window_(window), layout_(layout), units_(units) {}

QWidget* ControlFactory::build(const ControlTemplate& control) {
    QWidget* widget = create(control);
    widget->setGeometry(Fitted(control, widget, units_.rect(control.rect)));
    if (control.id != resources::NO_ID) {
        widget->setObjectName(QStringLiteral("control_%1").arg(control.id));
    }
    if (!control.accessibleName.empty()) {
        widget->setAccessibleName(ToQString(control.accessibleName));
    }
    widget->setEnabled(!HasStyle(control, resources::STYLE_DISABLED));
    return widget;
}

QWidget* ControlFactory::create(const ControlTemplate& control) {
    if (control.kind != ControlKind::RadioButton) {
        radioGroup_ = nullptr;
    }
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return pushButton(control);
    case ControlKind::CheckBox:
        return checkBox(control);
    case ControlKind::RadioButton:
        return radioButton(control);
    case ControlKind::GroupBox:
        return plain(control, new GroupFrameWidget(ToQString(control.text), parent()));
    case ControlKind::Label:
        return label(control);
    case ControlKind::Edit:
        return lineEdit(control);
    case ControlKind::MultiLineEdit:
        return multiLineEdit(control);
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
        return selector(control);
    case ControlKind::ListBox:
        return listBox(control);
    case ControlKind::TabControl:
        return tabs(control);
    case ControlKind::Canvas:
        return canvas(control);
    }
    throw std::logic_error("A control template has an unknown kind");
}

template <class Control, class Widget, class... Options>
Widget* ControlFactory::add(const ControlTemplate& control, Widget* widget, Options... options) {
    if (control.id != resources::NO_ID) {
        window_.addControl(control.id, std::make_unique<Control>(widget, options...));
    }
    return widget;
}

// A control that offers no platform interface; its id still finds its widget.
QWidget* ControlFactory::plain(const ControlTemplate& control, QWidget* widget) {
    return add<QtControl>(control, widget);
}

void ControlFactory::notifyOnClick(const ControlTemplate& control, QAbstractButton* button) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [&listener = window_.listener(), id = control.id] {
                         listener.notify(&WindowListener::onClicked, id);
                     });
}

QWidget* ControlFactory::pushButton(const ControlTemplate& control) {
    auto* button = new QPushButton(ToQString(control.text), parent());
    button->setDefault(control.kind == ControlKind::DefaultPushButton);
    // Enter presses the push button with the focus, as Space does.
    button->setAutoDefault(true);
    notifyOnClick(control, button);
    return add<ButtonControl>(control, button);
}

QWidget* ControlFactory::checkBox(const ControlTemplate& control) {
    auto* box = new QCheckBox(ToQString(control.text), parent());
    notifyOnClick(control, box);
    return add<ButtonControl>(control, box);
}

// A pair starts at a button with the group style, or at a radio button that follows a control
// of another kind. The pair's button group does not make its buttons exclusive: a click checks
// the button clicked and this wiring unchecks the other, as the platform's automatic radio
// buttons do, while checking one from the program leaves its partner alone. Being in a group,
// the buttons can stay auto-exclusive, and so are announced as radio buttons, not check boxes.
QWidget* ControlFactory::radioButton(const ControlTemplate& control) {
    auto* button = new RadioButtonWidget(ToQString(control.text), parent());
    if (radioGroup_ == nullptr || HasStyle(control, resources::STYLE_GROUP)) {
        radioGroup_ = new QButtonGroup(parent());
        radioGroup_->setExclusive(false);
    }
    radioGroup_->addButton(button);
    QObject::connect(
        button, &QAbstractButton::clicked, button,
        [&listener = window_.listener(), id = control.id, button, group = radioGroup_] {
            for (QAbstractButton* other : group->buttons()) {
                if (other != button) {
                    other->setChecked(false);
                }
            }
            listener.notify(&WindowListener::onClicked, id);
        });
    return add<ButtonControl>(control, button);
}

QWidget* ControlFactory::label(const ControlTemplate& control) {
    const bool namesControl = TiesLabelToControl(layout_, control);
    auto* label = new QLabel(LabelText(control.text, namesControl), parent());
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(
        (HasStyle(control, resources::STYLE_CENTERED) ? Qt::AlignHCenter : Qt::AlignLeft) |
        Qt::AlignTop);
    if (HasStyle(control, resources::STYLE_SUNKEN)) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    return add<StaticTextControl>(control, label, control.text, namesControl);
}

QWidget* ControlFactory::lineEdit(const ControlTemplate& control) {
    auto* edit = new QLineEdit(parent());
    edit->setFrame(HasStyle(control, resources::STYLE_BORDER));
    // textEdited is the user's alone: setText raises only textChanged.
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [&listener = window_.listener(), id = control.id] {
                         listener.notify(&WindowListener::onEdited, id);
                     });
    return add<LineEditControl>(control, edit, HasStyle(control, resources::STYLE_DIGITS_ONLY));
}

// A plain text edit tells of every change alike; the program's own are told apart by the widget.
QWidget* ControlFactory::multiLineEdit(const ControlTemplate& control) {
    auto* edit = new MultiLineEditWidget(parent(), HasStyle(control, resources::STYLE_DIGITS_ONLY));
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                     [&listener = window_.listener(), id = control.id, edit] {
                         if (!edit->isTakingProgramText()) {
                             listener.notify(&WindowListener::onEdited, id);
                         }
                     });
    return add<MultiLineEditControl>(control, edit);
}

// Only the user's picks reach the listener: activated is raised for a row picked from the list
// or moved to with an arrow key, never for a row the program selects; typing that selects a row
// is announced the same way, and typing is announced as an edit besides.
QWidget* ControlFactory::selector(const ControlTemplate& control) {
    auto* selector =
        new SelectorWidget(parent(), [&listener = window_.listener(), id = control.id] {
            listener.notify(&WindowListener::onDropDown, id);
        });
    if (control.kind == ControlKind::DropDownCombo) {
        selector->setEditable(true);
        selector->setInsertPolicy(QComboBox::NoInsert);
        // Completion would put text into the field that the user did not type, and match rows
        // in any letter case; the field holds exactly what was typed.
        selector->setCompleter(nullptr);
        QObject::connect(
            selector->lineEdit(), &QLineEdit::textEdited, selector,
            [&listener = window_.listener(), id = control.id, selector](const QString& text) {
                if (selector->selectRowReading(text)) {
                    listener.notify(&WindowListener::onSelectionChanged, id);
                }
                listener.notify(&WindowListener::onEdited, id);
            });
    }
    QObject::connect(selector, &QComboBox::activated, selector,
                     [&listener = window_.listener(), id = control.id] {
                         listener.notify(&WindowListener::onSelectionChanged, id);
                     });
    return add<SelectorControl>(control, selector);
}

QWidget* ControlFactory::listBox(const ControlTemplate& control) {
    auto* list = new QListWidget(parent());
    QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                     [&listener = window_.listener(), id = control.id] {
                         listener.notify(&WindowListener::onSelectionChanged, id);
                     });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [&listener = window_.listener(), id = control.id] {
                         listener.notify(&WindowListener::onDoubleClicked, id);
                     });
    ReportListKeys(*list, window_.listener(), control.id);
    return add<ListBoxControl>(control, list);
}

QWidget* ControlFactory::canvas(const ControlTemplate& control) {
    auto* canvas = new CanvasWidget(parent());
    canvas->setFocusPolicy(HasStyle(control, resources::STYLE_TAB_STOP) ? Qt::StrongFocus
                                                                        : Qt::ClickFocus);
    return add<CanvasControl>(control, canvas);
}

QWidget* ControlFactory::tabs(const ControlTemplate& control) {
    auto* tabs = new QTabWidget(parent());
    auto* style = new TabStripStyle;
    style->setParent(tabs->tabBar());
    tabs->tabBar()->setStyle(style);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs,
                     [&listener = window_.listener(), id = control.id] {
                         listener.notify(&WindowListener::onTabChanged, id);
                     });
    return add<TabControl>(control, tabs);
}

} // namespace sortiecraft::qt
