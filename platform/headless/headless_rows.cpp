/*
 * Builds the error that the row checks share, outside the template so that one definition serves
 * each kind of rows.
 */
#include "platform/headless/headless_rows.hpp"

#include <stdexcept>

namespace sortiecraft::headless {

void ThrowRowOutOfRange(int controlId, std::string_view action, int position) {
    throw std::logic_error("control " + std::to_string(controlId) + ": cannot " +
                           std::string(action) + " position " + std::to_string(position) +
                           ", which is outside its rows");
}

} // namespace sortiecraft::headless
