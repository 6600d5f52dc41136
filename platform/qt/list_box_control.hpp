#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"

#include <QListWidget>

namespace sortiecraft::qt {

// A list box with one selected row at most. The program's changes are made with the widget's
// signals blocked, so only the user's selections reach the window logic.
class ListBoxControl final : public QtControl, public platform::ListBox {
  public:
    explicit ListBoxControl(QListWidget* list);

    void insertRow(int position, std::string_view text) override;
    void deleteRow(int position) override;
    int rowCount() const override;
    std::string rowText(int row) const override;
    void setSelection(int row) override;
    int selection() const override;

  private:
    QListWidget* list_;
};

} // namespace sortiecraft::qt
