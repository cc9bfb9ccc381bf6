// A bare Qt window of the given size, the yardstick the start-up benchmark times the real
// program against: what any Qt program of that size pays before its window maps.
//
//   plimbo_bare_window WIDTH HEIGHT
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    if (arguments.size() >= 3) {
        window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    }
    window.show();
    return QApplication::exec();
}
