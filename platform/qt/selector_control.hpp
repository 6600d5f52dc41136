#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"

#include <QComboBox>
#include <functional>

namespace sortiecraft::qt {

// A combo box that announces its list before opening it, while the old row is still selected,
// so that the window logic can store what the old row stands for.
class SelectorWidget final : public QComboBox {
  public:
    SelectorWidget(QWidget* parent, std::function<void()> beforeOpening);

    void showPopup() override;

    // The user's typing left text in the edit field of an editable selector. Text that reads
    // exactly as a row selects that row (the selected one if it reads so, else the first); any
    // other text leaves the selection as it was. Returns whether the selection changed.
    bool selectRowReading(const QString& text);

  private:
    std::function<void()> beforeOpening_;
};

// A drop-down selector. Rows go exactly where the program puts them, and a selector the program
// has not selected a row in shows none, even after rows are added.
class SelectorControl final : public QtControl, public platform::ComboBox {
  public:
    explicit SelectorControl(SelectorWidget* selector);

    void insertRow(int position, std::string_view text) override;
    void deleteRow(int position) override;
    int rowCount() const override;
    std::string rowText(int row) const override;
    void setSelection(int row) override;
    int selection() const override;
    std::string editText() const override;

  private:
    SelectorWidget* selector_;
};

} // namespace sortiecraft::qt
