/*
 * Drives the real message, question and file dialogs of qt::WidgetDialogs with clicks and key
 * presses and checks what each call gives back. Such a call blocks until its dialog closes, so a
 * test queues the answer with WhenModal first and makes the call second. The answer runs inside
 * the dialog's event loop and has to end in something that closes it, or the test hangs. When one
 * answer brings up a further dialog, the answer to that one is queued from within the first.
 */
#include "platform/qt/widget_dialogs.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace sortiecraft::qt_test {
namespace {

// The real dialogs are modal: each answer is queued to run inside the dialog's own event loop,
// on the modal window shown at that moment, as the person in front of it would answer.
void WhenModal(std::function<void(QWidget*)> answer) {
    // A zero timer fires only once an event loop runs, which here is the one the dialog starts.
    // The answer is moved into the lambda because WhenModal has returned before it runs.
    QTimer::singleShot(0, qApp, [answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        answer(modal);
    });
}

// Finds the name field by the object name Qt gives it in its own file dialog, so this needs Qt's
// dialog and not the platform's native one. Return may open a question about replacing the file,
// and then the key press does not come back until that question is answered.
void EnterFileName(QWidget* modal, const QString& name) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameEdit, nullptr);
    // The dialog may open with a suggested name, and keys typed without clearing would be added to
    // it.
    nameEdit->clear();
    QTest::keyClicks(nameEdit, name);
    QTest::keyClick(nameEdit, Qt::Key_Return);
}

// The button must be one the box has, as QMessageBox::button() gives null for any other.
void Press(QWidget* modal, QMessageBox::StandardButton button) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(button)->click();
}

// What a screen reader names the box by when it appears.
QString AnnouncedName(QWidget* box) {
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
}

class WidgetDialogsTest : public testing::Test {
  protected:
    std::string file(const char* name) const { return folder_.filePath(name).toStdString(); }

    QTemporaryDir folder_;
    qt::WidgetDialogs dialogs_;
};

TEST_F(WidgetDialogsTest, OpenTakesANameThatDoesNotExistYetAndAddsTheSuffix) {
    WhenModal([](QWidget* modal) { EnterFileName(modal, QStringLiteral("convoy")); });
    EXPECT_EQ(dialogs_.chooseOpenPath(file("start.tie")), file("convoy.tie"));
}

TEST_F(WidgetDialogsTest, SaveAsksBeforeReplacingAFile) {
    QFile existing(QString::fromStdString(file("convoy.tie")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Declining keeps the dialog open; cancelling it then gives no path.
    WhenModal([](QWidget* modal) {
        // Queued before the name is entered, because Return blocks in the question. The steps run
        // as a chain: No closes the question, the file dialog is the modal window again, and the
        // last answer rejects it.
        WhenModal([](QWidget* question) {
            Press(question, QMessageBox::No);
            WhenModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        });
        EnterFileName(modal, QStringLiteral("convoy.tie"));
    });
    EXPECT_EQ(dialogs_.chooseSavePath(file("untitled.tie")), std::nullopt);

    WhenModal([](QWidget* modal) {
        WhenModal([](QWidget* question) { Press(question, QMessageBox::Yes); });
        EnterFileName(modal, QStringLiteral("convoy.tie"));
    });
    EXPECT_EQ(dialogs_.chooseSavePath(file("convoy.tie")), file("convoy.tie"));
}

TEST_F(WidgetDialogsTest, AMessageBoxHasItsCaptionAlsoAsItsNameAnOkButtonOnlyAndNoOwner) {
    struct Case {
        platform::MessageKind kind;
        QMessageBox::Icon icon;
    };
    constexpr Case cases[] = {{platform::MessageKind::Error, QMessageBox::Critical},
                              {platform::MessageKind::Information, QMessageBox::Information}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The case can be captured by reference because the answer runs while showMessage is still
        // blocking, within the same pass of the loop.
        WhenModal([&c](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Sortiecraft - Error"));
            EXPECT_EQ(AnnouncedName(box), QStringLiteral("Sortiecraft - Error"));
            EXPECT_EQ(box->text(), QStringLiteral("Not a valid XvT Mission File!"));
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            EXPECT_EQ(box->parentWidget(), nullptr);
            Press(box, QMessageBox::Ok);
        });
        dialogs_.showMessage("Not a valid XvT Mission File!", "Sortiecraft - Error", c.kind);
    }
}

// The first choice is the default, Escape makes the last, and the box has no owner.
TEST_F(WidgetDialogsTest, AQuestionGivesTheChoiceClicked) {
    constexpr std::string_view CHOICES[] = {"Delete", "Keep", "Cancel"};
    struct Case {
        const char* answer;
        std::function<void(QMessageBox*)> act;
        std::size_t choice;
    };
    // The result is the position in CHOICES, so Keep gives 1, Enter takes the default Delete for 0
    // and Escape takes Cancel for 2.
    const Case cases[] = {
        {"click the second",
         [](QMessageBox* box) {
             for (QAbstractButton* button : box->buttons()) {
                 if (button->text() == QStringLiteral("Keep")) {
                     button->click();
                 }
             }
         },
         1},
        {"press Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, 0},
        {"press Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        WhenModal([&c](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Sortiecraft"));
            EXPECT_EQ(AnnouncedName(box), QStringLiteral("Sortiecraft"));
            EXPECT_EQ(box->text(), QStringLiteral("'Red' is used by: Blue start 1."));
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Delete"));
            EXPECT_EQ(box->parentWidget(), nullptr);
            c.act(box);
        });
        EXPECT_EQ(dialogs_.ask("'Red' is used by: Blue start 1.", "Sortiecraft", CHOICES),
                  c.choice);
    }
}

} // namespace
} // namespace sortiecraft::qt_test
