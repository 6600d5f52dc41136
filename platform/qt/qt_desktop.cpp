/*
 * Provides the platform's desktop on top of Qt, mostly by passing requests on. Windows come from
 * the two builders, messages and path choices go to the dialogs object, and settings are kept
 * through QSettings. The dialogs are handed in through a constructor, so another set can stand in
 * for the widget ones.
 */
#include "platform/qt/qt_desktop.hpp"

#include "platform/qt/main_window_builder.hpp"
#include "platform/qt/program_style.hpp"
#include "platform/qt/qt_window.hpp"
#include "platform/qt/text_conversion.hpp"
#include "platform/qt/widget_dialogs.hpp"
#include "platform/qt/window_builder.hpp"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <stdexcept>

namespace sortiecraft::qt {

QtDesktop::QtDesktop() : QtDesktop(std::make_unique<WidgetDialogs>()) {}

QtDesktop::QtDesktop(std::unique_ptr<DesktopDialogs> dialogs) : dialogs_(std::move(dialogs)) {
    // Done before this desktop builds a window, because a menu bar asks for its overflow picture
    // as soon as it is made.
    ProgramStyle::Install();
}

std::unique_ptr<platform::Window>
QtDesktop::createMainWindow(const resources::MainWindowSpec& spec) {
    return BuildMainWindow(spec);
}

std::unique_ptr<platform::Window> QtDesktop::createWindow(const resources::WindowTemplate& layout,
                                                          platform::Window* parent, int hostId) {
    // A top-level window ignores both the parent and the host id.
    if (layout.kind == resources::WindowKind::TopLevel) {
        return BuildTemplateWindow(layout, nullptr);
    }
    // The cast gives null for a null parent as well as for another kind of window, so both end in
    // the exception.
    auto* parentWindow = dynamic_cast<QtWindow*>(parent);
    if (parentWindow == nullptr) {
        throw std::logic_error("A child window needs a parent window of the same desktop");
    }
    // A host id places the child inside that control of the parent; NO_ID places it in the
    // parent's content area.
    QWidget* host =
        hostId != resources::NO_ID ? parentWindow->controlWidget(hostId) : parentWindow->content();
    return BuildTemplateWindow(layout, host);
}

void QtDesktop::showMessage(std::string_view text, std::string_view caption,
                            platform::MessageKind kind) {
    dialogs_->showMessage(text, caption, kind);
}

std::size_t QtDesktop::ask(std::string_view text, std::string_view caption,
                           std::span<const std::string_view> choices) {
    return dialogs_->ask(text, caption, choices);
}

std::optional<std::string> QtDesktop::chooseOpenPath(const std::string& proposed) {
    return dialogs_->chooseOpenPath(proposed);
}

std::optional<std::string> QtDesktop::chooseSavePath(const std::string& proposed) {
    return dialogs_->chooseSavePath(proposed);
}

void QtDesktop::playSound(std::span<const std::uint8_t> wave) {
    sound_.play(wave);
}

namespace {

// The two names decide where Qt keeps the values, so changing either one leaves settings saved
// earlier unread.
QSettings ProgramSettings() {
    return QSettings(QStringLiteral("Sortiecraft"), QStringLiteral("Sortiecraft"));
}

} // namespace

std::vector<std::string> QtDesktop::readSetting(std::string_view key) {
    std::vector<std::string> values;
    // A key that was never written yields an empty list. The list is returned by value, so it
    // outlives the temporary settings object during the loop.
    for (const QString& value : ProgramSettings().value(ToQString(key)).toStringList()) {
        values.push_back(value.toStdString());
    }
    return values;
}

void QtDesktop::writeSetting(std::string_view key, const std::vector<std::string>& values) {
    QStringList list;
    for (const std::string& value : values) {
        list << QString::fromStdString(value);
    }
    ProgramSettings().setValue(ToQString(key), list);
}

void QtDesktop::quit(int exitCode) {
    // This asks the event loop to end and then returns, so the caller's remaining code still runs.
    QCoreApplication::exit(exitCode);
}

} // namespace sortiecraft::qt
