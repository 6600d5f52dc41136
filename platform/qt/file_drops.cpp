/*
 * Lets a window take files dragged in from the desktop. A filter object, installed on the window
 * and owned by it, looks at drag-enter and drop events and picks the first local file among the
 * dragged URLs. The path reaches the listener slot on the drop, not before.
 */
#include "platform/qt/file_drops.hpp"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace sortiecraft::qt {

namespace {

// The first local file a drag carries, or an empty text.
QString DraggedFile(const QMimeData* data) {
    if (data != nullptr) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                // Later files in the same drag are ignored: of three local files, only the first
                // is reported.
                return url.toLocalFile();
            }
        }
    }
    return {};
}

class FileDrops final : public QObject {
  public:
    FileDrops(QWidget& window, const ListenerSlot& listener)
        : QObject(&window), listener_(listener) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::DragEnter) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (!DraggedFile(drag->mimeData()).isEmpty()) {
                // Qt delivers a drop only to a widget that accepted the drag first.
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString file = DraggedFile(drop->mimeData());
            if (!file.isEmpty()) {
                drop->acceptProposedAction();
                listener_.fileDropped(QFile::encodeName(file).toStdString());
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // Held by reference, so the slot must stay alive as long as the window can receive drops.
    const ListenerSlot& listener_;
};

} // namespace

void AcceptDroppedFiles(QWidget& window, const ListenerSlot& listener) {
    window.setAcceptDrops(true);
    window.installEventFilter(new FileDrops(window, listener));
}

} // namespace sortiecraft::qt
