#pragma once

#include <map>
#include <vector>

namespace sortiecraft::headless {

class HeadlessWindow;

// The windows one desktop has built, so that tests can reach them by template id. The desktop
// and its windows share it, so either may be destroyed first.
class WindowRegistry {
  public:
    void addMainWindow(HeadlessWindow& window);
    // Each template is built into one window only, as the program builds every window once.
    void addWindow(int templateId, HeadlessWindow& window);
    void remove(const HeadlessWindow& window);

    HeadlessWindow& mainWindow() const;
    HeadlessWindow& window(int templateId) const;
    // Every window alive, the main window first.
    std::vector<HeadlessWindow*> all() const;

  private:
    HeadlessWindow* main_ = nullptr;
    std::map<int, HeadlessWindow*> windows_;
};

} // namespace sortiecraft::headless
