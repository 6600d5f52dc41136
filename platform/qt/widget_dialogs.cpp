/*
 * Shows modal Qt boxes and turns the user's answer into plain standard types. Each call builds its
 * dialog on the stack, and exec() holds the caller until the user is done, so no dialog outlives
 * its call. Message texts come in as UTF-8, while paths go through QFile's name encoding in both
 * directions.
 */
#include "platform/qt/widget_dialogs.hpp"

#include "platform/qt/text_conversion.hpp"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace sortiecraft::qt {
namespace {

// Qt's own dialog rather than the desktop's: it lets Open accept a name that does not exist yet
// (a new mission under that name) and matches the filter in any letter case on every desktop.
std::optional<std::string> ChoosePath(const std::string& proposed, QFileDialog::AcceptMode mode) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("XvT Mission Files (*.tie)"));
    // Added to a name typed without a suffix: "alpha" comes back as "alpha.tie".
    dialog.setDefaultSuffix(QStringLiteral("tie"));
    if (mode == QFileDialog::AcceptOpen) {
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Open"));
    }
    if (!proposed.empty()) {
        dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(proposed)));
    }
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // The reverse of the decodeName above, so a proposed path the user leaves alone keeps the
    // encoding it came in.
    return QFile::encodeName(chosen.first()).toStdString();
}

} // namespace

void WidgetDialogs::showMessage(std::string_view text, std::string_view caption,
                                platform::MessageKind kind) {
    const QMessageBox::Icon icon =
        kind == platform::MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
    QMessageBox box(icon, FromUtf8(caption), FromUtf8(text), QMessageBox::Ok);
    box.exec();
}

// Needs at least one choice, since front() and back() are taken below. The box may arrange its
// buttons by role, so the answer is the button's place in the vector, which follows choices. With
// three choices Enter at once gives 0 and Escape gives 2; the last index also stands in when no
// listed button was clicked.
std::size_t WidgetDialogs::ask(std::string_view text, std::string_view caption,
                               std::span<const std::string_view> choices) {
    QMessageBox box(QMessageBox::Question, FromUtf8(caption), FromUtf8(text));
    std::vector<QPushButton*> buttons;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const bool last = index + 1 == choices.size();
        buttons.push_back(box.addButton(FromUtf8(choices[index]),
                                        last ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    box.setDefaultButton(buttons.front());
    box.setEscapeButton(buttons.back());
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? choices.size() - 1
                                   : static_cast<std::size_t>(chosen - buttons.begin());
}

std::optional<std::string> WidgetDialogs::chooseOpenPath(const std::string& proposed) {
    return ChoosePath(proposed, QFileDialog::AcceptOpen);
}

std::optional<std::string> WidgetDialogs::chooseSavePath(const std::string& proposed) {
    return ChoosePath(proposed, QFileDialog::AcceptSave);
}

} // namespace sortiecraft::qt
