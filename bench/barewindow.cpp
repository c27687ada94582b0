// The yardstick of the start-up benchmark: the least a Qt Widgets program
// does before its window is on screen, a main window with one label, so the
// platform, the style and the fonts are set up as in any real program.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("A bare Qt window")));
    window.show();
    return app.exec();
}
