#include "answered_dialogs.hpp"
#include "platform/win32/win32_desktop.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

// A message box and a question show their UTF-8 texts in any script, as the title does.
namespace sortiecraft::win32_test {
namespace {

// "Misión Δ.tie" and "Café", in UTF-8.
constexpr std::string_view MESSAGE =
    "Could not read \"C:\\Misi\xC3\xB3n \xCE\x94.tie\": the file is locked.";
constexpr std::string_view QUESTION = "'Caf\xC3\xA9' is used by: Red start 1.";

TEST(Win32ShownText, MessagesAndQuestionsShowTheirTextsInAnyScript) {
    AnsweredDialogs dialogs;
    win32::Win32Desktop desktop(L"Software\\Sortiecraft\\ShownTextTests");

    desktop.showMessage(MESSAGE, "Sortiecraft - Error", platform::MessageKind::Error);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].caption, "Sortiecraft - Error");
    EXPECT_EQ(dialogs.messages()[0].text, MESSAGE);

    constexpr std::string_view CHOICES[] = {"Delete", "Cancel"};
    dialogs.answerNextQuestion(0);
    EXPECT_EQ(desktop.ask(QUESTION, "Sortiecraft", CHOICES), 0u);
    EXPECT_EQ(dialogs.questions(), std::vector<std::string>{std::string(QUESTION)});
}

} // namespace
} // namespace sortiecraft::win32_test
