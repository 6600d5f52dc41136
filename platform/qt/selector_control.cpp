/*
 * Adapts Qt's combo box to the platform's rules for rows and selection, with -1 standing for no
 * selected row. SelectorControl changes and reads the rows, and undoes the selections Qt makes by
 * itself when rows come and go. SelectorWidget adds the call before the list opens and the
 * matching of typed text to rows.
 */
#include "platform/qt/selector_control.hpp"

#include "platform/qt/text_conversion.hpp"

namespace sortiecraft::qt {

SelectorWidget::SelectorWidget(QWidget* parent, std::function<void()> beforeOpening)
    : QComboBox(parent), beforeOpening_(std::move(beforeOpening)) {}

void SelectorWidget::showPopup() {
    // Called without a check, so the constructor must be given a callable function; an empty one
    // throws here.
    beforeOpening_();
    QComboBox::showPopup();
}

bool SelectorWidget::selectRowReading(const QString& text) {
    // The selected row is tried first because rows may read alike: with "A", "B", "A" and row 2
    // selected, typing "A" stays on row 2, where the loop would jump to row 0.
    if (currentIndex() >= 0 && itemText(currentIndex()) == text) {
        return false;
    }
    for (int row = 0; row < count(); ++row) {
        if (itemText(row) == text) {
            setCurrentIndex(row);
            return true;
        }
    }
    return false;
}

SelectorControl::SelectorControl(SelectorWidget* selector)
    : QtControl(selector), selector_(selector) {}

void SelectorControl::insertRow(int position, std::string_view text) {
    const bool noneSelected = selector_->currentIndex() < 0;
    selector_->insertItem(position, ToQString(text));
    // Qt selects the first row put into an empty combo box; the platform leaves it unselected.
    if (noneSelected) {
        selector_->setCurrentIndex(-1);
    }
}

void SelectorControl::deleteRow(int position) {
    // Read before the removal, which itself changes the current index.
    const bool wasSelected = position == selector_->currentIndex();
    selector_->removeItem(position);
    // Qt moves the selection to a neighbouring row; the platform leaves none selected.
    if (wasSelected) {
        selector_->setCurrentIndex(-1);
    }
}

int SelectorControl::rowCount() const {
    return selector_->count();
}

std::string SelectorControl::rowText(int row) const {
    return ToBytes(selector_->itemText(row));
}

void SelectorControl::setSelection(int row) {
    // Any row out of range clears the selection: with 3 rows, both 3 and -5 become -1.
    selector_->setCurrentIndex(row >= 0 && row < selector_->count() ? row : -1);
}

int SelectorControl::selection() const {
    return selector_->currentIndex();
}

std::string SelectorControl::editText() const {
    return ToBytes(selector_->currentText());
}

} // namespace sortiecraft::qt
