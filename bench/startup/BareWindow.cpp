// A bare Qt window of the given size, the yardstick the start-up benchmark times the real
// program against: what any Qt program of that size pays before its window maps. With
// "text", the window also shows one line of text, which is what a window pays for its
// fonts (the bare one never sets them up).
//
//   plimbo_bare_window WIDTH HEIGHT [text]
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    if (arguments.size() >= 3) {
        window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    }
    if (arguments.size() >= 4 && arguments[3] == QLatin1String("text")) {
        auto* label = new QLabel(QStringLiteral("Plimbo"), &window);
        label->move(10, 10);
    }
    window.show();
    return QApplication::exec();
}
