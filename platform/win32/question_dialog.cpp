/*
 * Asks a question in a modal dialog built at run time and returns the index of the chosen answer.
 * AskQuestion lays out the text and a row of buttons in dialog units, has BuildDialogTemplate
 * encode them, and runs the dialog under a ModalScope. QuestionProc then fills in the texts,
 * centres the window and ends the dialog with the index of the button pressed. Closing the dialog,
 * or failing to show it, counts as the last choice.
 */
#include "platform/win32/question_dialog.hpp"

#include "common/wide_text.hpp"
#include "platform/win32/dialog_template.hpp"
#include "platform/win32/modal_scope.hpp"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sortiecraft::win32 {
namespace {

using resources::ControlKind;
using resources::ControlTemplate;

// Lengths are in dialog units, so the dialog grows with the font it is shown in.
constexpr int MARGIN = 7;
constexpr int TEXT_WIDTH = 200;
constexpr int LINE_HEIGHT = 9;
constexpr int BUTTON_WIDTH = 50;
constexpr int BUTTON_HEIGHT = 14;
constexpr int BUTTON_GAP = 4;
constexpr int QUESTION_ID = 1000;

// The texts of a question are UTF-8 and a template's are in the mission's code page, so the dialog
// is built without them and given them in UTF-16 once it exists.
struct QuestionTexts {
    std::wstring caption;
    std::wstring question;
    std::vector<std::wstring> choices;
};

// A dialog unit across is a quarter of an average character; words wrap somewhat before the
// edge, so a line is taken to hold a little less than the width allows.
int LinesOf(std::string_view text) {
    // 200 / 4 is 50 characters, and seven eighths of that, rounded down, is 43.
    constexpr std::size_t perLine = TEXT_WIDTH / 4 * 7 / 8;
    int lines = 0;
    // Running up to and including the size makes an empty text, or the end of one after a final
    // line break, count as a line.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // Rounds up, with at least one line for an empty paragraph: 100 characters give (100 + 42)
        // / 43 = 3 lines. Lengths are UTF-8 bytes, so accented text may be given more room than it
        // needs.
        lines += static_cast<int>(std::max<std::size_t>(1, (end - start + perLine - 1) / perLine));
        start = end + 1;
    }
    return lines;
}

INT_PTR CALLBACK QuestionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Some messages arrive before WM_INITDIALOG has stored the pointer; until then it is null and
    // there are no choices to match.
    const auto* texts =
        reinterpret_cast<const QuestionTexts*>(GetWindowLongPtrW(dialog, DWLP_USER));
    const auto choices = texts == nullptr ? 0 : static_cast<int>(texts->choices.size());
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        const auto& given = *reinterpret_cast<const QuestionTexts*>(lParam);
        SetWindowTextW(dialog, given.caption.c_str());
        SetDlgItemTextW(dialog, QUESTION_ID, given.question.c_str());
        for (std::size_t index = 0; index < given.choices.size(); ++index) {
            SetDlgItemTextW(dialog, FIRST_CHOICE_ID + static_cast<int>(index),
                            given.choices[index].c_str());
        }
        // The size in pixels is known only now that the dialog manager has converted the units. In
        // a work area 1920 wide, a dialog of 400 starts 760 from its left edge.
        RECT own{};
        GetWindowRect(dialog, &own);
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        SetWindowPos(
            dialog, HWND_TOP, area.left + (area.right - area.left - (own.right - own.left)) / 2,
            area.top + (area.bottom - area.top - (own.bottom - own.top)) / 2, 0, 0, SWP_NOSIZE);
        SetFocus(GetDlgItem(dialog, FIRST_CHOICE_ID));
        // FALSE tells the dialog manager to keep the focus set here instead of choosing a control
        // itself.
        return FALSE;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id >= FIRST_CHOICE_ID && id < FIRST_CHOICE_ID + choices) {
            EndDialog(dialog, id - FIRST_CHOICE_ID);
        } else if (id == IDCANCEL) {
            EndDialog(dialog, choices - 1);
        }
        return TRUE;
    }
    case WM_CLOSE:
        EndDialog(dialog, choices - 1);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

// Expects at least one choice, since the last one also serves as the answer when the dialog is
// dismissed.
std::size_t AskQuestion(std::string_view text, std::string_view caption,
                        std::span<const std::string_view> choices) {
    const int textHeight = LinesOf(text) * LINE_HEIGHT;
    const int count = static_cast<int>(choices.size());
    const int buttonsWidth = count * BUTTON_WIDTH + (count - 1) * BUTTON_GAP;
    // Three buttons take 158 units and fit within the text's 200, giving a width of 214; five take
    // 266 and widen the dialog to 280.
    const int width = std::max(TEXT_WIDTH, buttonsWidth) + 2 * MARGIN;
    const int buttonsTop = MARGIN + textHeight + MARGIN;

    QuestionTexts texts{WideFromUtf8(caption), WideFromUtf8(text), {}};
    std::vector<ControlTemplate> controls;
    ControlTemplate question;
    question.id = QUESTION_ID;
    question.rect = {MARGIN, MARGIN, TEXT_WIDTH, textHeight};
    controls.push_back(question);
    for (int index = 0; index < count; ++index) {
        const bool first = index == 0;
        ControlTemplate button;
        button.id = FIRST_CHOICE_ID + index;
        button.kind = first ? ControlKind::DefaultPushButton : ControlKind::PushButton;
        texts.choices.push_back(WideFromUtf8(choices[static_cast<std::size_t>(index)]));
        // The row ends at the right margin: at width 214 two buttons take 104, so they start at
        // 103 and 157 and the second ends at 207.
        button.rect = {width - MARGIN - buttonsWidth + index * (BUTTON_WIDTH + BUTTON_GAP),
                       buttonsTop, BUTTON_WIDTH, BUTTON_HEIGHT};
        // One group begins at the first button, so the arrow keys move among the choices.
        button.style = resources::STYLE_TAB_STOP | (first ? resources::STYLE_GROUP : 0u);
        controls.push_back(button);
    }
    const resources::WindowTemplate layout = {
        .caption = {},
        .rect = {0, 0, width, buttonsTop + BUTTON_HEIGHT + MARGIN},
        .font = {"MS Shell Dlg", 8},
        .kind = resources::WindowKind::TopLevel,
        .controls = controls,
    };
    const std::vector<std::uint32_t> bytes = BuildDialogTemplate(layout);
    // Has to exist before the dialog does: made later, it would find the dialog among the thread's
    // windows. It stays until the answer is returned.
    const ModalScope modal;
    const INT_PTR chosen = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), modal.owner(),
        QuestionProc, reinterpret_cast<LPARAM>(&texts));
    // DialogBoxIndirectParamW returns -1 when the dialog cannot be made, which is mapped to the
    // last choice like any other value out of range.
    return chosen < 0 || chosen >= count ? choices.size() - 1 : static_cast<std::size_t>(chosen);
}

} // namespace sortiecraft::win32
