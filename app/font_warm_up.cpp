#include "app/font_warm_up.hpp"

#include <fontconfig/fontconfig.h>

namespace sortiecraft::app {

// Fontconfig sets up its configuration once per process and safely when two threads ask at the
// same time, so Qt asking while this thread still works costs at worst the same work twice.
std::jthread WarmUpFontConfiguration() {
    return std::jthread([] { FcInit(); });
}

} // namespace sortiecraft::app
