#include "model/radio_message.hpp"

#include <cstring>

namespace sortiecraft {

void InitRadioMessage(RadioMessage& record) {
    std::memset(&record, 0, sizeof record);
    // Bytes 66 to 75 name the teams that hear the message; a new one plays for team 1.
    record.reserved66 = 1;
}

} // namespace sortiecraft
