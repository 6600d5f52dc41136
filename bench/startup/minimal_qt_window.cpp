// The floor for a Qt Widgets program on this machine: one empty window, shown, and the event loop.
// The start-up benchmark measures it beside the editor, built with the same flags.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal Qt Window"));
    window.show();
    return QApplication::exec();
}
