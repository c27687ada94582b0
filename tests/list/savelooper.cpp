// Saves one of two lists to the file named on the command line, over and
// over, until killed: the other side of the killed-save test.
#include "list/buzzwordfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = QCoreApplication::arguments().value(1);
    const int entries = QCoreApplication::arguments().value(2).toInt();
    QStringList first, second;
    for (int i = 0; i < entries; ++i) {
        first.append(QStringLiteral("first list, entry %1").arg(i));
        second.append(QStringLiteral("second list, entry %1").arg(i));
    }
    for (unsigned round = 0;; ++round) {
        if (writeBuzzwordFile(path, round % 2 ? second : first))
            return 1;
        if (round == 0) {
            // Tells the test that saving is under way, however slow this build is.
            std::fputs("saving\n", stdout);
            std::fflush(stdout);
        }
    }
}
