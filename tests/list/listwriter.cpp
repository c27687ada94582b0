// Writes a buzzword list, or makes a folder for one, as whichever user runs
// it: the permission tests run it as an ordinary user. Prints the reason of a
// failure and exits with 1; exits with 0 on success.
//   listwriter write PATH [ENTRY...]
//   listwriter mkdir FOLDER
#include "list/buzzwordfile.h"
#include "list/filefailure.h"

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
        reason = writeBuzzwordFile(arguments.value(2), arguments.mid(3));
    else if (command == QLatin1StringView("mkdir"))
        reason = makeFolder(arguments.value(2));
    else
        reason = QStringLiteral("unknown command");
    std::fputs(qPrintable(reason), stdout);
    return reason.isEmpty() ? 0 : 1;
}
