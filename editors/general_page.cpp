#include "editors/flight_group_pages.hpp"
#include "lists/iff_names.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::editors {

namespace {

// The characters a store keeps of a 20-byte name field; the terminator follows them, and the
// field's last byte keeps what it held.
constexpr int NAME_LENGTH = 18;

// The IFF rows carry the names the mission gives them; the row shown stays as loaded.
void NameIffRows(platform::Window& page, const MissionDocument& document) {
    platform::ComboBox& iff = page.comboBox(resources::IDC_GENERAL_IFF);
    const int shown = iff.selection();
    platform::ReplaceRows(iff, IffNameRows(document));
    iff.setSelection(shown);
}

} // namespace

std::vector<Binding> GeneralPageBindings() {
    using namespace resources;
    return {
        TextEdit(IDC_DESIGNATION, "designation", NAME_LENGTH),
        TextEdit(IDC_PRIMARY_CARGO, "primaryCargo", NAME_LENGTH),
        TextEdit(IDC_HIDDEN_CARGO, "hiddenCargo", NAME_LENGTH),
        Selector(IDC_GENERAL_SHIP_TYPE, "shipType"),
        NumberEdit(IDC_GENERAL_SHIP_COUNT, "shipCount", 1),
        // Waves are shown as held in memory, one higher than in the file.
        NumberEdit(IDC_GENERAL_WAVES, "waves", 2),
        Selector(IDC_STATUS, "status"),
        Selector(IDC_GENERAL_IFF, "iff"),
        Selector(IDC_COLOUR, "colour"),
        Selector(IDC_FORMATION, "formation"),
        Selector(IDC_GENERAL_MISSILE, "missile"),
        Selector(IDC_GENERAL_BEAM, "beam"),
        Selector(IDC_GENERAL_COUNTERMEASURE, "countermeasure"),
        Selector(IDC_AI_RANK, "aiRank"),
    };
}

PageBehaviour GeneralPageBehaviour() {
    return {NameIffRows, nullptr};
}

} // namespace sortiecraft::editors
