#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/point_names.hpp"
#include "resources/window_templates.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace sortiecraft::resources {
namespace {

// A position's name with something appended, kept in storage of its own so that the
// templates can point into it. A label keeps the name's mnemonic; a name that is only heard
// reads as the label is seen, without it.
struct NameWith {
    std::array<char, 24> characters{};
    std::size_t length = 0;

    enum class Mnemonic { Kept, Dropped };

    constexpr NameWith(std::string_view name, std::string_view ending, Mnemonic mnemonic) {
        for (const char character : name) {
            if (character != '&' || mnemonic == Mnemonic::Kept) {
                characters[length++] = character;
            }
        }
        for (const char character : ending) {
            characters[length++] = character;
        }
    }
    constexpr std::string_view text() const { return {characters.data(), length}; }
};

// The label of each row and the names the three coordinate edits of a row are announced by,
// since the column headings are far from the edits they head.
struct RowTexts {
    NameWith label;
    NameWith x;
    NameWith y;
    NameWith z;
};

template <std::size_t... Row>
constexpr std::array<RowTexts, sizeof...(Row)> MakeRowTexts(std::index_sequence<Row...>) {
    using enum NameWith::Mnemonic;
    return {{{{POINT_NAMES[Row], ":", Kept},
              {POINT_NAMES[Row], " X", Dropped},
              {POINT_NAMES[Row], " Y", Dropped},
              {POINT_NAMES[Row], " Z", Dropped}}...}};
}

constexpr auto ROW_TEXTS =
    MakeRowTexts(std::make_index_sequence<static_cast<std::size_t>(WAYPOINT_ROW_COUNT)>());

// The left column holds the twelve starts and waypoints, the right one the rest; each row is
// label, check box, X, Y, Z, under headings that name the three coordinates.
constexpr int LEFT_ROWS = 12;
constexpr int FIRST_ROW_Y = 18;
constexpr int ROW_STEP = 15;
constexpr int CHECK_BOX_WIDTH = 10;
constexpr int COORDINATE_WIDTH = 23;
constexpr int GAP = 1;

struct Column {
    int labelX;
    int labelWidth;

    constexpr int checkBoxX() const { return labelX + labelWidth + GAP; }
    constexpr int coordinateX(int axis) const {
        return checkBoxX() + CHECK_BOX_WIDTH + GAP + axis * (COORDINATE_WIDTH + GAP);
    }
};

constexpr Column LEFT_COLUMN = {5, 62};
constexpr Column RIGHT_COLUMN = {152, 60};

constexpr std::size_t CONTROL_COUNT = 2 * 3 + 5 * static_cast<std::size_t>(WAYPOINT_ROW_COUNT) + 1;

constexpr std::array<ControlTemplate, CONTROL_COUNT> MakeControls() {
    constexpr unsigned COORDINATE_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    constexpr std::string_view AXES[] = {"X", "Y", "Z"};
    std::array<ControlTemplate, CONTROL_COUNT> controls{};
    std::size_t next = 0;
    for (const Column& column : {LEFT_COLUMN, RIGHT_COLUMN}) {
        for (int axis = 0; axis < 3; ++axis) {
            controls[next++] = Text(
                NO_ID, AXES[axis],
                {column.coordinateX(axis), FIRST_ROW_Y - 11, COORDINATE_WIDTH, 8}, STYLE_CENTERED);
        }
    }
    for (int row = 0; row < WAYPOINT_ROW_COUNT; ++row) {
        const bool left = row < LEFT_ROWS;
        const Column& column = left ? LEFT_COLUMN : RIGHT_COLUMN;
        const int y = FIRST_ROW_Y + (left ? row : row - LEFT_ROWS) * ROW_STEP;
        const WaypointRowIds& ids = WAYPOINT_ROWS[row];
        const RowTexts& texts = ROW_TEXTS[static_cast<std::size_t>(row)];
        // Only the X edit of the initial start refuses what is not a digit.
        const unsigned xStyle = row == 0 ? COORDINATE_BOX | STYLE_DIGITS_ONLY : COORDINATE_BOX;
        controls[next++] =
            Label(texts.label.text(), {column.labelX, y + 2, column.labelWidth, 8}, ids.enabled);
        controls[next++] = Button(ids.enabled, "", {column.checkBoxX(), y + 1, CHECK_BOX_WIDTH, 10},
                                  STYLE_TAB_STOP, ControlKind::CheckBox);
        controls[next++] =
            Field(ids.x, ControlKind::Edit, {column.coordinateX(0), y, COORDINATE_WIDTH, 12},
                  xStyle, texts.x.text());
        controls[next++] =
            Field(ids.y, ControlKind::Edit, {column.coordinateX(1), y, COORDINATE_WIDTH, 12},
                  COORDINATE_BOX, texts.y.text());
        controls[next++] =
            Field(ids.z, ControlKind::Edit, {column.coordinateX(2), y, COORDINATE_WIDTH, 12},
                  COORDINATE_BOX, texts.z.text());
    }
    controls[next++] =
        Button(IDC_SHOW_ON_MAP, "Show on Ma&p",
               {RIGHT_COLUMN.labelX, FIRST_ROW_Y + 11 * ROW_STEP, 60, 14}, STYLE_TAB_STOP);
    return controls;
}

constexpr auto CONTROLS = MakeControls();

} // namespace

const WindowTemplate& WaypointsPageTemplate() {
    static constexpr WindowTemplate layout =
        HiddenPage(WAYPOINTS_PAGE, "Waypoints", {10, 20, 299, 199}, CONTROLS);
    return layout;
}

} // namespace sortiecraft::resources
