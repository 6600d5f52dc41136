/*
 * Turns a window template into the in-memory form of an extended Win32 dialog template.
 * BuildDialogTemplate writes the header, the font and then one item per control into a
 * TemplateWriter, which gathers 16-bit units and hands them back as 32-bit words. The fields carry
 * neither names nor offsets, so the order of the calls is the format itself: moving, adding or
 * dropping one shifts everything after it.
 */
#include "platform/win32/dialog_template.hpp"

#include "platform/win32/control_classes.hpp"
#include "platform/win32/wide_1252.hpp"

#include <windows.h>

#include <cstring>
#include <string>

namespace sortiecraft::win32 {
namespace {

// Writes the template's fields one after another as 16-bit units, which is what the format is
// made of; items start on 32-bit boundaries.
class TemplateWriter {
  public:
    void word(std::uint16_t value) { units_.push_back(value); }
    // Low half first, as a 32-bit field lies in little-endian memory: 0x00010002 becomes the units
    // 0x0002 and 0x0001.
    void dword(std::uint32_t value) {
        word(static_cast<std::uint16_t>(value & 0xFFFF));
        word(static_cast<std::uint16_t>(value >> 16));
    }
    // The step through int16_t keeps the sign bits of a negative position, so -1 is written as
    // 0xFFFF.
    void coordinate(int value) {
        word(static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    void text(const std::wstring& value) {
        for (const wchar_t unit : value) {
            word(static_cast<std::uint16_t>(unit));
        }
        word(0);
    }
    void text(const wchar_t* value) { text(std::wstring(value)); }
    void alignToDword() {
        if (units_.size() % 2 != 0) {
            word(0);
        }
    }
    // Padding to an even number of units makes the halving exact: 7 units become 8 and then 4
    // words, and the copy fills them completely.
    std::vector<std::uint32_t> finish() {
        alignToDword();
        std::vector<std::uint32_t> words(units_.size() / 2);
        std::memcpy(words.data(), units_.data(), units_.size() * sizeof(std::uint16_t));
        return words;
    }

  private:
    std::vector<std::uint16_t> units_;
};

// DS_SETFONT is set for both kinds because the header below always writes a point size, weight and
// face; without the flag the dialog manager would take those units for the first item. DS_CONTROL
// lets the Tab key move from the parent dialog into a child's controls.
DWORD WindowStyle(const resources::WindowTemplate& layout) {
    DWORD style = DS_SETFONT | (layout.visible ? WS_VISIBLE : 0);
    if (layout.kind == resources::WindowKind::Child) {
        return style | WS_CHILD | DS_CONTROL;
    }
    style |= WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return layout.minimizeBox ? style | WS_MINIMIZEBOX : style;
}

void WriteControl(TemplateWriter& out, const resources::ControlTemplate& control) {
    const ControlClass kind = ClassOf(control);
    // The strings of the item before, or of the header, may end on an odd unit, so the padding
    // comes before each item.
    out.alignToDword();
    out.dword(0); // help id
    out.dword(kind.extendedStyle);
    out.dword(kind.style);
    out.coordinate(control.rect.x);
    out.coordinate(control.rect.y);
    out.coordinate(control.rect.width);
    out.coordinate(control.rect.height);
    out.dword(static_cast<std::uint32_t>(control.id));
    out.text(kind.className);
    out.text(WideFrom1252(WindowTextOf(control)));
    out.word(0); // no creation data
}

} // namespace

std::vector<std::uint32_t> BuildDialogTemplate(const resources::WindowTemplate& layout) {
    TemplateWriter out;
    out.word(1);      // version of the extended template
    out.word(0xFFFF); // its signature
    out.dword(0);     // help id
    out.dword(WS_EX_CONTROLPARENT);
    out.dword(WindowStyle(layout));
    // The dialog manager reads this many items, so it has to match the number the loop below
    // writes.
    out.word(static_cast<std::uint16_t>(layout.controls.size()));
    out.coordinate(layout.rect.x);
    out.coordinate(layout.rect.y);
    out.coordinate(layout.rect.width);
    out.coordinate(layout.rect.height);
    out.word(0); // no menu
    out.word(0); // the standard dialog class
    out.text(WideFrom1252(layout.caption));
    out.word(static_cast<std::uint16_t>(layout.font.pointSize));
    out.word(FW_NORMAL);
    out.word(0); // not italic, default character set
    out.text(WideFrom1252(layout.font.face));
    for (const resources::ControlTemplate& control : layout.controls) {
        WriteControl(out, control);
    }
    return out.finish();
}

} // namespace sortiecraft::win32
