#include "editors/flight_group_pages.hpp"
#include "lists/choice_lists.hpp"
#include "resources/ids.hpp"

#include <string>
#include <vector>

namespace sortiecraft::editors {

namespace {

// Every number of the page is a byte the game reads from 0 to 255.
constexpr int BYTE_LIMIT = 3;

// A role's team selector names teams 1 to 9, the radio teams 1 to 8, each from its second row.
void NameTeams(platform::Window& page, const MissionDocument& document) {
    using namespace resources;
    constexpr int ROLE_TEAMS = 9;
    constexpr int RADIO_TEAMS = 8;
    for (const int control : IDC_ROLE_TEAMS) {
        NameTeamRows(page.comboBox(control), RoleTeamList, 1, ROLE_TEAMS, document);
    }
    NameTeamRows(page.comboBox(IDC_RADIO), RadioList, 1, RADIO_TEAMS, document);
}

} // namespace

// A role's code is stored only when the user picks one, so a code the list lacks stays as it was.
std::vector<Binding> CraftPageBindings() {
    using namespace resources;
    std::vector<Binding> bindings;
    for (int role = 0; role < ROLE_COUNT; ++role) {
        const std::string prefix = ElementName("roles", role) + ".";
        bindings.push_back(Selector(IDC_ROLE_TEAMS[role], prefix + "team"));
        bindings.push_back(Selector(IDC_ROLE_CODES[role], prefix + "code"));
    }
    const Binding rest[] = {
        NumberEdit(IDC_SPECIAL_CRAFT, "specialCraft", BYTE_LIMIT),
        CheckBox(IDC_RANDOM_SPECIAL_CRAFT, "randomSpecialCraft", CheckRule::NonZero),
        NumberEdit(IDC_PLAYER_CRAFT, "playerCraft", BYTE_LIMIT),
        Selector(IDC_STATUS_2, "status2"),
        NumberEdit(IDC_EXPLOSION_TIME, "explosionTime", BYTE_LIMIT),
        NumberEdit(IDC_YAW, "yaw", BYTE_LIMIT),
        NumberEdit(IDC_PITCH, "pitch", BYTE_LIMIT),
        NumberEdit(IDC_ROLL, "roll", BYTE_LIMIT),
        Selector(IDC_RADIO, "radio"),
        NumberEdit(IDC_FORMATION_SPACING, "formationSpacing", BYTE_LIMIT),
        NumberEdit(IDC_GLOBAL_GROUP, "globalGroup", BYTE_LIMIT),
        NumberEdit(IDC_GLOBAL_UNIT, "globalUnit", BYTE_LIMIT),
        CheckBox(IDC_NO_WAVE_NUMBERS, "noWaveNumbers", CheckRule::NonZero),
    };
    bindings.insert(bindings.end(), std::begin(rest), std::end(rest));
    return bindings;
}

PageBehaviour CraftPageBehaviour() {
    return {NameTeams, nullptr};
}

} // namespace sortiecraft::editors
