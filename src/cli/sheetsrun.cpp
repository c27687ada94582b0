#include "cli/sheetsrun.h"

#include "cards/headcount.h"
#include "cards/pagetarget.h"
#include "cards/pdfsheets.h"
#include "cards/printcards.h"
#include "cli/commandline.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/buzzwordpath.h"
#include "surface/printersurface.h"
#include "surface/sheetpaper.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int fail(const QString &reason)
{
    QString line = u"%1: %2"_s.arg(QCoreApplication::applicationFilePath().section(u'/', -1), reason);
    line.replace(u'\n', u' ');
    std::fputs(qPrintable(line + u'\n'), stderr);
    return 1;
}

// The list the window would load: the remembered location, else the default one.
QString windowsListPath()
{
    const StoredBuzzwordPath stored = readBuzzwordPath();
    return stored.stored ? stored.path : defaultBuzzwordPath();
}

int printSheets(const CommandLine &command, const SheetContent &content)
{
    for (int sheet = 1; sheet <= command.copies; ++sheet) {
        const QString job = QCoreApplication::translate("frmMain", "Quibbleton sheet %1 of %2").arg(sheet).arg(command.copies);
        PageTarget printer([&] { return PrinterSurface::openDefaultPrinter(job, command.paper); });
        if (const QString failure = PrintCards(printer, content); !failure.isEmpty())
            return fail(u"sheet %1 of %2 was not printed: %3"_s.arg(sheet).arg(command.copies).arg(failure));
    }
    return 0;
}

} // namespace

int runSheetsCommand(const CommandLine &command, int &argc, char **argv)
{
    // No window is wanted: nothing may need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString listPath = command.listFile.isEmpty() ? windowsListPath() : command.listFile;
    if (listPath.isEmpty())
        return fail(u"no list file is set; name one with --list FILE"_s);
    const QString shownList = QDir::toNativeSeparators(listPath);
    if (QFileInfo(listPath).isDir())
        return fail(u"%1: the list cannot be read: it is a folder"_s.arg(shownList));
    const BuzzwordFileRead read = readBuzzwordFile(listPath);
    switch (read.status) {
    case BuzzwordFileRead::Read: break;
    case BuzzwordFileRead::Missing: return fail(u"%1: no such list file"_s.arg(shownList));
    case BuzzwordFileRead::CannotOpen:
    case BuzzwordFileRead::NotAList:
    case BuzzwordFileRead::FailedPartWay: return fail(u"%1: the list cannot be read: %2"_s.arg(shownList, read.error));
    }
    BuzzwordList list;
    list.ReplaceAll(read.entries);
    if (const int phrases = UsableBuzzwordCount(list); phrases < MinimumBuzzwords)
        return fail(u"%1: %2 different phrases; a card needs %3"_s.arg(shownList).arg(phrases).arg(MinimumBuzzwords));

    const SheetContent content{command.header, command.footer, list, cardRandom()};
    if (command.action == CommandLine::Action::Print)
        return printSheets(command, content);
    const QPageSize paper = command.paper.isValid() ? command.paper : paperForSheets();
    if (const QString failure = SavePdfSheets(command.pdfFile, command.copies, content, pageForSheets(paper)); !failure.isEmpty())
        return fail(failure);
    return 0;
}
