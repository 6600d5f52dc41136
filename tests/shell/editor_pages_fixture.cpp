/*
 * Turns the table-driven steps of the editor page tests into user actions on the headless pages,
 * and builds the expected record bytes to compare with the result.
 */
#include "editor_pages_fixture.hpp"

#include <algorithm>

namespace sortiecraft::shell {

void EditorPagesTest::perform(const Step& step) {
    headless::HeadlessWindow& window = page(step.tab);
    switch (step.act) {
    case Act::Type:
        window.userReplaceText(step.control, step.text);
        break;
    case Act::Pick:
        window.userPickRow(step.control, step.row);
        break;
    case Act::Arrow:
        window.userPressArrow(step.control, step.row);
        break;
    case Act::Click:
        window.userClick(step.control);
        break;
    case Act::TypeInSelector:
        window.userTypeComboText(step.control, step.text);
        break;
    }
}

// Acts other than Type and Click are read back from a combo box.
std::string EditorPagesTest::shown(const Step& step) {
    headless::HeadlessWindow& window = page(step.tab);
    switch (step.act) {
    case Act::Type:
        return window.edit(step.control).text();
    case Act::Click:
        return window.button(step.control).isChecked() ? "checked" : "clear";
    default:
        return window.comboBox(step.control).editText();
    }
}

Bytes TextBytes(std::string_view text) {
    Bytes result(text.begin(), text.end());
    result.push_back(0);
    return result;
}

// Low byte first, with negatives in two's complement: 300 gives 0x2C, 0x01 and -2 gives 0xFE,
// 0xFF.
Bytes Int16Bytes(int value) {
    const auto raw = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(raw & 0xFF), static_cast<std::uint8_t>(raw >> 8)};
}

// Works on its own copy. Patches overwrite in place, later ones winning, and must fit inside the
// record because nothing grows it.
Bytes Patched(Bytes record, const std::vector<Patch>& patches) {
    for (const Patch& patch : patches) {
        std::copy(patch.bytes.begin(), patch.bytes.end(),
                  record.begin() + static_cast<std::ptrdiff_t>(patch.offset));
    }
    return record;
}

} // namespace sortiecraft::shell
