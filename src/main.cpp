// Quibbleton: prints buzzword bingo cards from a list of office jargon.
#include "forms/artpixmap.h"
#include "forms/frmmain.h"
#include "forms/programstyle.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    useProgramStyle();
    QApplication::setOrganizationName(QStringLiteral("Quibbleton"));
    QApplication::setApplicationName(QStringLiteral("Quibbleton"));
    QApplication::setApplicationVersion(QStringLiteral(QUIBBLETON_VERSION));
    // Ties the running window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Quibbleton"));
    // Every window, the first-start warning before the main window included.
    QApplication::setWindowIcon(programIcon());

    QtDialogs dialogs;
    frmMain window(dialogs);
    window.form_load(); // its first-start warning comes before the window, centred on the screen
    window.show();
    dialogs.setParent(&window); // later boxes and the chooser open over the window
    return app.exec();
}
