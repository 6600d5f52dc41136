#pragma once

#include "model/mission_document.hpp"

#include <string>
#include <vector>

namespace sortiecraft {

// What the editor calls an IFF (a row of IffList): for IFF 2 to 5 the name the mission's
// settings give it, as the game draws it (without a leading "1"), and the list's name where the
// mission gives none.
std::string IffName(const MissionDocument& document, int iff);

// Every IFF's name in list order.
std::vector<std::string> IffNameRows(const MissionDocument& document);

} // namespace sortiecraft
