#pragma once

#include "platform/announcement.hpp"
#include "resources/window_template.hpp"

namespace sortiecraft::headless {

// The headless backend's model of what assistive technology announces, worked out from the
// templates by the rule in platform/announcement.hpp. A name is read the way it is shown: "&&"
// as one ampersand, and a single one, which marks a mnemonic, not at all.

// A top-level window: a dialog named by its caption; a page: a pane named by its caption.
platform::Announcement AnnouncedWindow(const resources::WindowTemplate& layout);

// The control with the id; throws std::logic_error for an id the template does not have.
platform::Announcement AnnouncedControl(const resources::WindowTemplate& layout, int controlId);

} // namespace sortiecraft::headless
