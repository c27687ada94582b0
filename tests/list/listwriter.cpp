// Writes a buzzword list, or makes a folder for one, as whichever user runs
// it: the permission tests run it as an ordinary user. Prints what failed
// (kind, path, errno) and exits with 1; exits with 0 on success.
//   listwriter write PATH [ENTRY...]   writes exactly these entries
//   listwriter save PATH [ENTRY...]    as the program saves: takes the list's
//                                      lock, adds the entries ("-ENTRY" removes
//                                      one) to what the file holds; prints
//                                      "went around the lock" when it had to
//   listwriter finish                  finishes saves of this user a kill cut short
//   listwriter mkdir FOLDER
#include "files/filefailure.h"
#include "list/buzzwordfile.h"
#include "list/buzzwordlist.h"
#include "list/listdocument.h"
#include "list/savejournal.h"
#include "waitedsave.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString command = arguments.value(1);
    QString reason;
    if (command == QLatin1StringView("write"))
        reason = QString::fromUtf8(problemText(writeBuzzwordFile(arguments.value(2), arguments.mid(3))));
    else if (command == QLatin1StringView("save")) {
        BuzzwordList list;
        ListDocument document(list);
        reason = QString::fromUtf8(problemText(document.load(arguments.value(2))));
        for (const QString &entry : arguments.mid(3)) {
            if (entry.startsWith(u'-')) {
                if (const qsizetype at = list.entries().indexOf(entry.mid(1)); at >= 0)
                    list.RemoveItem(int(at));
            }
            else if (!list.entries().contains(entry))
                list.AddItem(entry);
        }
        if (reason.isEmpty()) {
            const ListDocument::SaveResult saved = saveAndWait(document, arguments.value(2));
            reason = QString::fromUtf8(problemText(saved.problem));
            if (saved.ok() && saved.lockGoneAround)
                std::fputs("went around the lock\n", stdout);
        }
    } else if (command == QLatin1StringView("finish"))
        SaveJournal::finishInterruptedSaves();
    else if (command == QLatin1StringView("mkdir"))
        reason = QString::fromUtf8(folderFailureText(makeFolder(arguments.value(2))));
    else
        reason = QStringLiteral("unknown command");
    std::fputs(qPrintable(reason), stdout);
    return reason.isEmpty() ? 0 : 1;
}
