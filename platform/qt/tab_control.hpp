#pragma once

#include "platform/controls.hpp"
#include "platform/qt/qt_control.hpp"

#include <QTabWidget>

namespace sortiecraft::qt {

// A tab strip over a framed pane. Each tab holds an empty placeholder: the pages are windows of
// their own, children of this control, that the window logic shows and hides itself. The
// program's changes are made with the widget's signals blocked, so only the user's tab switches
// reach the window logic.
class TabControl final : public QtControl, public platform::TabControl {
  public:
    explicit TabControl(QTabWidget* tabs);

    void insertTab(int position, std::string_view text) override;
    int tabCount() const override;
    std::string tabText(int tab) const override;
    int currentTab() const override;
    void setCurrentTab(int tab) override;

  private:
    QTabWidget* tabs_;
};

} // namespace sortiecraft::qt
