#include "model/radio_message.hpp"

#include <cstring>

namespace sortiecraft {

void InitRadioMessage(RadioMessage& record) {
    std::memset(&record, 0, sizeof record);
    // The game expects this byte set in every message; its meaning is not known.
    record.reserved66 = 1;
}

} // namespace sortiecraft
