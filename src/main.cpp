// Quibbleton: prints buzzword bingo cards from a list of office jargon.
#include "cli/commandline.h"
#include "cli/hostcommand.h"
#include "cli/qtnotices.h"
#include "cli/sheetsrun.h"
#include "forms/artpixmap.h"
#include "forms/frmmain.h"
#include "forms/programstyle.h"
#include "list/listlocation.h"
#include "list/collationlocale.h"
#include "list/earlylistread.h"
#include "list/savejournal.h"
#include "surface/fontconfigwarmup.h"
#include "translations/programtranslations.h"
#include "programinfo.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quibbleton"));
    QCoreApplication::setApplicationName(QStringLiteral("Quibbleton"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIBBLETON_VERSION));

    dropNoticesUsersCannotActOn();
    // In the user's language from the first word on, the help included.
    ProgramTranslations translations;
    CommandLine command;
    {
        // Qt translates only through an application object, and which kind
        // the run needs is known only once the command line is read: a plain
        // one reads it and answers help, version and refusals.
        QCoreApplication reading(argc, argv);
        translations.install();
        command = parseCommandLine(argc, argv);
        if (command.action == CommandLine::Action::Exit)
            return writeCommandAnswer(command);
    }
    // A save of the list this user's last run was killed in the middle of is
    // finished before the list is read, by the window or the command line.
    SaveJournal::finishInterruptedSaves();
    switch (command.action) {
    case CommandLine::Action::Exit:
        break; // answered above
    case CommandLine::Action::SavePdf:
    case CommandLine::Action::Print:
        return runSheetsCommand(command, argc, argv, [&] { translations.install(); });
    case CommandLine::Action::Host:
        return runHostCommand(command, argc, argv, [&] { translations.install(); });
    case CommandLine::Action::OpenWindow:
        break;
    }

    // Loading the fonts' configuration and reading and sorting a long list
    // each take about as long as starting the interface: on other cores they
    // are done by the time the window needs them.
    const FontconfigWarmUp fonts;
    EarlyListRead earlyRead(ListLocation::atStart(command.windowListFile).file, collationLocale());

    QApplication app(argc, argv);
    translations.install();
    useProgramStyle();
    // Ties the running window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUIBBLETON_APP_ID));
    // Every window, the first-start warning before the main window included.
    QApplication::setWindowIcon(programIcon());

    QtDialogs dialogs;
    frmMain window(dialogs);
    window.setGameAddress(command.bindAddress);
    // Its first-start warnings come before the window, centred on the screen;
    // later boxes and the chooser open over the window.
    window.form_load(command.windowListFile, &earlyRead);
    dialogs.whenIdle([&] {
        window.show();
        dialogs.setParent(&window);
    });
    return app.exec();
}
