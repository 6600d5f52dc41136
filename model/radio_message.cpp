#include "model/radio_message.hpp"

#include <cstring>

namespace sortiecraft {

void InitRadioMessage(RadioMessage& record) {
    std::memset(&record, 0, sizeof record);
    // A new message plays for team 1.
    record.teams[0] = 1;
}

} // namespace sortiecraft
