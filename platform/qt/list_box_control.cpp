/*
 * Offers a list widget by row number, with -1 meaning that no row is selected. Changes made here
 * run under a signal blocker, and the selection is read back from the selection model.
 */
#include "platform/qt/list_box_control.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QItemSelectionModel>
#include <QSignalBlocker>

namespace sortiecraft::qt {

ListBoxControl::ListBoxControl(QListWidget* list) : QtControl(list), list_(list) {
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBoxControl::insertRow(int position, std::string_view text) {
    const QSignalBlocker blocker(list_);
    list_->insertItem(position, ToQString(text));
}

void ListBoxControl::deleteRow(int position) {
    const QSignalBlocker blocker(list_);
    // Must be asked before the row is taken, since the removal can change the selection.
    const bool wasSelected = position == selection();
    // takeItem hands over ownership, so the item is deleted here; for a row that does not exist it
    // returns null, which delete ignores.
    delete list_->takeItem(position);
    // Qt moves the selection to a neighbouring row; the platform leaves none selected.
    if (wasSelected) {
        setSelection(-1);
    }
}

int ListBoxControl::rowCount() const {
    return list_->count();
}

std::string ListBoxControl::rowText(int row) const {
    const QListWidgetItem* item = list_->item(row);
    return item != nullptr ? ToBytes(item->text()) : std::string();
}

void ListBoxControl::setSelection(int row) {
    const QSignalBlocker blocker(list_);
    if (row >= 0 && row < list_->count()) {
        list_->setCurrentRow(row);
    } else {
        list_->setCurrentRow(-1);
        list_->clearSelection();
    }
}

int ListBoxControl::selection() const {
    // The current row is no substitute: a row can be current without being selected.
    const QModelIndexList selected = list_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

} // namespace sortiecraft::qt
