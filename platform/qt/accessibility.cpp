#include "platform/qt/accessibility.hpp"

#include "platform/qt/selector_control.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <mutex>

namespace sortiecraft::qt {
namespace {

// A selector as assistive technology reaches it: a combo box whose children are its list and,
// when it is editable, its edit field, and whose value is the row it shows. Qt's own interface
// names a combo box on Unix desktops by that row and leaves its purpose to the label relation;
// a selector that carries a name of its own has no label tied to it (the backend does not tie
// one, so that an "of" beside it is not what is heard), so this interface gives that name.
class SelectorAccessible final : public QAccessibleWidget {
  public:
    explicit SelectorAccessible(QComboBox* selector)
        : QAccessibleWidget(selector, QAccessible::ComboBox) {}

    int childCount() const override { return selector()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == 0) {
            return QAccessible::queryAccessibleInterface(selector()->view());
        }
        if (index == 1 && selector()->isEditable()) {
            return QAccessible::queryAccessibleInterface(selector()->lineEdit());
        }
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child->object() == selector()->view()) {
            return 0;
        }
        if (selector()->isEditable() && child->object() == selector()->lineEdit()) {
            return 1;
        }
        return -1;
    }

    // The edit field never has the focus itself, the selector being its focus proxy; what is
    // typed there is heard only when it is reported as the focused child.
    QAccessibleInterface* focusChild() const override {
        return selector()->isEditable() ? child(1) : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        const QString own = selector()->accessibleName();
        if (kind == QAccessible::Name && !own.isEmpty()) {
            return own;
        }
        if (kind == QAccessible::Name || kind == QAccessible::Value) {
            return selector()->isEditable() ? selector()->lineEdit()->text()
                                            : selector()->currentText();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }

    void doAction(const QString& action) override {
        if (!actionNames().contains(action)) {
            return;
        }
        if (selector()->view()->isVisible()) {
            selector()->hidePopup();
        } else {
            selector()->showPopup();
        }
    }

    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

  private:
    QComboBox* selector() const { return static_cast<QComboBox*>(widget()); }
};

// Neither class declares its own meta-object, so Qt asks for them by their base's class name.
QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("QWidget")) {
        if (auto* dialog = dynamic_cast<DialogWidget*>(object)) {
            return new QAccessibleWidget(dialog, QAccessible::Dialog);
        }
    } else if (className == QLatin1String("QComboBox")) {
        if (auto* selector = dynamic_cast<SelectorWidget*>(object)) {
            return new SelectorAccessible(selector);
        }
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(&AccessibleFor); });
}

} // namespace sortiecraft::qt
