#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "resources/window_templates.hpp"

#include <stdexcept>
#include <string>

namespace sortiecraft::resources {

const WindowTemplate& WindowTemplateById(int id) {
    switch (id) {
    case MAIN_DIALOG:
        return MainDialogTemplate();
    case FLIGHT_GROUPS_PAGE:
        return FlightGroupsPageTemplate();
    case RADIO_MESSAGES_PAGE:
        return RadioMessagesPageTemplate();
    case DESCRIPTION_PAGE:
        return DescriptionPageTemplate();
    case FLIGHT_GROUP_EDITOR:
        return FlightGroupEditorTemplate();
    case RADIO_MESSAGE_EDITOR:
        return RadioMessageEditorTemplate();
    case ABOUT_BOX:
        return AboutBoxTemplate();
    default:
        throw std::out_of_range("no window template has the id " + std::to_string(id));
    }
}

} // namespace sortiecraft::resources
