#include "contract/contract_templates.hpp"
#include "contract/recording_listener.hpp"
#include "found_widgets.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "scripted_dialogs.hpp"
#include "widget_user.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

using namespace contract;

// A form of the contract suite, shown, on which the tests type and paste as a user.
class Typing : public testing::Test {
  protected:
    Typing()
        : desktop_(std::make_unique<ScriptedDialogs>()),
          form_(desktop_.createWindow(FormTemplate(), nullptr, resources::NO_ID)) {
        form_->show();
    }

    QWidget* control(int id) { return ControlOf<QWidget>(WidgetOf(*form_), id); }

    qt::QtDesktop desktop_;
    std::unique_ptr<platform::Window> form_;
};

enum class Action { TypeAtEnd, TypeAtStart, PasteAtEnd, PasteOverAll };

void Perform(QWidget* edit, Action action, const QString& text) {
    switch (action) {
    case Action::TypeAtEnd:
        TypeAtEnd(edit, text);
        break;
    case Action::TypeAtStart:
        TypeAtStart(edit, text);
        break;
    case Action::PasteAtEnd:
        QGuiApplication::clipboard()->setText(text);
        TypeAtEnd(edit, {});
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Action::PasteOverAll:
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

TEST_F(Typing, WhatTheUserAddsIsCutToWhatTheLimitLeavesRoomFor) {
    struct Case {
        int id;
        const char* programText;
        Action action;
        QString typed;
        const char* kept;
    };
    // Limit 10 for each edit. The program's text is never cut; a line break takes two
    // characters, as the CR LF the edit hands out.
    const Case cases[] = {
        {IDC_LIMITED_EDIT, "", Action::PasteAtEnd, QStringLiteral("Red Squadron"), "Red Squadr"},
        {IDC_LIMITED_EDIT, "Red", Action::TypeAtStart, QStringLiteral("Gold Wing "), "Gold WiRed"},
        {IDC_LIMITED_EDIT, "Red Squadron Leader", Action::PasteOverAll,
         QStringLiteral("Gold Leader One"), "Gold Leade"},
        {IDC_LIMITED_EDIT, "Red Squadron Leader", Action::TypeAtEnd, QStringLiteral("s"),
         "Red Squadron Leader"},
        {IDC_NOTES_EDIT, "", Action::TypeAtEnd, QStringLiteral("abc\ndefghij"), "abc\r\ndefgh"},
        {IDC_NOTES_EDIT, "abcdefghi", Action::PasteAtEnd, QStringLiteral("\r\nij"), "abcdefghi"},
        {IDC_NOTES_EDIT, "abcdefg", Action::PasteAtEnd, QStringLiteral("\r\nij"), "abcdefg\r\ni"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "control " << c.id << ", \"" << c.programText
                                        << "\" + \"" << c.typed.toStdString() << '"');
        platform::Edit& edit = form_->edit(c.id);
        edit.setLimit(10);
        edit.setText(c.programText);
        Perform(control(c.id), c.action, c.typed);
        EXPECT_EQ(edit.text(), c.kept);
    }
}

// Mission texts are Latin-1 here: the accented letters go in as they are; the euro sign and
// Greek are taken too, read as '?' and named as the characters the text cannot hold, so that the
// store can tell the user rather than drop them unseen.
TEST_F(Typing, CharactersAMissionFileCannotHoldAreKeptAndNamed) {
    const QString typed = QStringLiteral(u"Caf\u00e9 \u20ac5 \u03a9 Stra\u00dfe");
    for (const int id : {IDC_LIMITED_EDIT, IDC_NOTES_EDIT}) {
        SCOPED_TRACE(id);
        for (const QChar character : typed) {
            QTest::sendKeyEvent(QTest::Click, control(id), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
        EXPECT_EQ(form_->edit(id).text(), "Caf\xe9 ?5 ? Stra\xdf"
                                          "e");
        EXPECT_EQ(form_->edit(id).foreignCharacters(), "\xE2\x82\xAC\xCE\xA9");
    }
}

TEST_F(Typing, TabLeavesAMultiLineEditForTheNextControl) {
    form_->setFocus(IDC_NOTES_EDIT);
    QTest::keyClicks(control(IDC_NOTES_EDIT), QStringLiteral("a"));
    QTest::keyClick(control(IDC_NOTES_EDIT), Qt::Key_Tab);
    EXPECT_EQ(form_->edit(IDC_NOTES_EDIT).text(), "a");
    EXPECT_EQ(form_->focusedControl(), IDC_SELECTOR);
}

// Return and leaving the field are where Qt's own editable combo box adds rows and matches
// text in any letter case; here they change nothing that typing left.
TEST_F(Typing, ReturnOrLeavingAnEditableSelectorKeepsWhatTypingLeft) {
    using Heards = std::vector<Notification>;
    struct Case {
        const char* typed;
        int selected;
        Heards heard;
    };
    const Case cases[] = {
        {"Silk", 1, {}},
        {"gold", 1, {}},
        {"Spice", 2, {{Heard::SelectionChanged, IDC_EDITABLE_SELECTOR, 2}}},
    };
    RecordingListener recorder(*form_, FormTemplate());
    form_->setListener(&recorder);
    platform::ComboBox& cargo = form_->comboBox(IDC_EDITABLE_SELECTOR);
    for (const char* row : {"Food", "Gold", "Spice"}) {
        cargo.insertRow(cargo.rowCount(), row);
    }
    auto* selector = qobject_cast<QComboBox*>(control(IDC_EDITABLE_SELECTOR));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        cargo.setSelection(1);
        form_->setFocus(IDC_EDITABLE_SELECTOR);
        recorder.forget();
        TypeComboText(selector, QString::fromLatin1(c.typed));
        QTest::keyClick(selector->lineEdit(), Qt::Key_Return);
        form_->setFocus(IDC_LIMITED_EDIT);
        EXPECT_EQ(cargo.rowCount(), 3);
        EXPECT_EQ(cargo.selection(), c.selected);
        EXPECT_EQ(cargo.editText(), c.typed);
        Heards picks;
        std::size_t edits = 0;
        for (const Notification& heard : recorder.heard()) {
            if (heard.what == Heard::Edited) {
                ++edits;
            } else {
                picks.push_back(heard);
            }
        }
        EXPECT_EQ(picks, c.heard);
        EXPECT_EQ(edits, std::strlen(c.typed)) << "one for each keystroke, none for Return";
    }
}

// The arrow keys on a radio button move the focus to the control before or after it, as Tab
// does, and check nothing: the program alone decides what a pair holds.
TEST_F(Typing, ArrowKeysOnARadioButtonMoveTheFocusAndCheckNothing) {
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    constexpr Case cases[] = {
        {IDC_FIRST_PAIR_A, Qt::Key_Down, IDC_FIRST_PAIR_B},
        {IDC_FIRST_PAIR_A, Qt::Key_Right, IDC_FIRST_PAIR_B},
        {IDC_FIRST_PAIR_B, Qt::Key_Up, IDC_FIRST_PAIR_A},
        {IDC_FIRST_PAIR_B, Qt::Key_Left, IDC_FIRST_PAIR_A},
        {IDC_FIRST_PAIR_B, Qt::Key_Down, IDC_SECOND_PAIR_A},
    };
    RecordingListener recorder(*form_, FormTemplate());
    form_->setListener(&recorder);
    form_->button(IDC_FIRST_PAIR_A).setChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.key);
        form_->setFocus(c.from);
        QTest::keyClick(control(c.from), c.key);
        EXPECT_EQ(form_->focusedControl(), c.to);
        EXPECT_TRUE(form_->button(IDC_FIRST_PAIR_A).isChecked());
        EXPECT_FALSE(form_->button(IDC_FIRST_PAIR_B).isChecked());
        EXPECT_EQ(recorder.heard(), std::vector<Notification>{});
    }
}

} // namespace
} // namespace sortiecraft::qt_test
