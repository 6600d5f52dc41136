#include "platform/qt/main_window_builder.hpp"

#include "platform/qt/file_drops.hpp"
#include "platform/qt/text_conversion.hpp"

#include <QAction>
#include <QBuffer>
#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>

namespace sortiecraft::qt {
namespace {

// The client area shows the workspace colour where no child window covers it. It paints that
// itself: a changed palette or background role would pass to the child windows' text.
class WorkspaceWidget final : public QWidget {
  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).fillRect(rect(), palette().dark());
    }
};

QIcon IconFromIco(std::span<const std::uint8_t> ico) {
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(ico.data()),
                                               static_cast<qsizetype>(ico.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int image = 0; image < reader.imageCount(); ++image) {
        if (reader.jumpToImage(image)) {
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
    }
    return icon;
}

void AddMenus(QMainWindow& frame, const resources::MainWindowSpec& spec,
              const ListenerSlot& listener) {
    for (const resources::Menu& menu : spec.menus) {
        QMenu* shown = frame.menuBar()->addMenu(ToQString(menu.title));
        for (const resources::MenuItem& item : menu.items) {
            if (item.id == resources::NO_ID) {
                shown->addSeparator();
                continue;
            }
            QAction* action = shown->addAction(ToQString(item.text));
            action->setObjectName(QStringLiteral("command_%1").arg(item.id));
            // A disabled action is shown greyed and cannot be triggered, so a greyed item does
            // nothing.
            action->setEnabled(item.enabled);
            // Alternative keys are separated by "; ".
            action->setShortcuts(
                QKeySequence::listFromString(ToQString(item.shortcut), QKeySequence::PortableText));
            QObject::connect(action, &QAction::triggered, &frame, [&listener, id = item.id] {
                listener.notify(&platform::WindowListener::onMenuCommand, id);
            });
        }
    }
}

// F10 takes the keyboard to the menu bar, opening its first menu, as it does on every desktop.
void OpenMenusOnF10(QMainWindow& frame) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &frame);
    QObject::connect(f10, &QShortcut::activated, &frame, [&frame] {
        QMenuBar* bar = frame.menuBar();
        if (!bar->actions().isEmpty()) {
            bar->setActiveAction(bar->actions().first());
        }
    });
}

} // namespace

std::unique_ptr<QtWindow> BuildMainWindow(const resources::MainWindowSpec& spec) {
    auto* frame =
        new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowCloseButtonHint);
    auto* client = new WorkspaceWidget;
    frame->setCentralWidget(client);
    auto window = std::make_unique<QtWindow>(frame, client);

    frame->setObjectName(QStringLiteral("main_window"));
    frame->setWindowTitle(ToQString(spec.title));
    // Nobody looks at the icon before the window itself: decoding it waits until the window has
    // been drawn.
    window->runWhenDrawn([frame, icon = spec.icon] { frame->setWindowIcon(IconFromIco(icon)); });
    AddMenus(*frame, spec, window->listener());
    OpenMenusOnF10(*frame);
    AcceptDroppedFiles(*frame, window->listener());
    // The size is the whole window's, menu bar included.
    frame->setFixedSize(spec.width, spec.height);
    return window;
}

} // namespace sortiecraft::qt
