#include "platform/qt/tab_control.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QSignalBlocker>

namespace sortiecraft::qt {

TabControl::TabControl(QTabWidget* tabs) : QtControl(tabs), tabs_(tabs) {}

void TabControl::insertTab(int position, std::string_view text) {
    // Qt makes the first tab inserted the current one, which would otherwise signal a switch
    // nobody made.
    const QSignalBlocker blocker(tabs_);
    tabs_->insertTab(position, new QWidget, ToQString(text));
}

int TabControl::tabCount() const {
    return tabs_->count();
}

std::string TabControl::tabText(int tab) const {
    return ToBytes(tabs_->tabText(tab));
}

int TabControl::currentTab() const {
    return tabs_->currentIndex();
}

void TabControl::setCurrentTab(int tab) {
    // Only the tab widget's own signals are blocked; its inner tab bar still reaches it, so the
    // page changes with the tab.
    const QSignalBlocker blocker(tabs_);
    tabs_->setCurrentIndex(tab);
}

} // namespace sortiecraft::qt
