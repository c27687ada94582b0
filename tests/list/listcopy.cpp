// One running copy of the program's list handling, without its window: the
// real list, file and sync code, driven by lines on standard input. The
// two-copies test starts two of these on one file.
//
//   add TEXT          adds TEXT unless present, then saves    -> "saved" or "failed REASON"
//   remove TEXT       removes one entry TEXT, then saves      -> "saved" or "failed REASON"
//   addmany PREFIX N  adds PREFIX1 .. PREFIXN, saving each    -> "saved" or "failed REASON"
//   list              the entries shown                       -> "list A|B|C"
// It answers "loaded" once the file is read, and ends when its input does.
#include "list/buzzwordlist.h"
#include "list/listdocument.h"
#include "waitedsave.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

void reply(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = QCoreApplication::arguments().value(1);
    BuzzwordList list(QLocale(QLocale::English));
    ListDocument document(list);
    const QByteArray loadError = problemText(document.load(path));
    reply(loadError.isEmpty() ? u"loaded"_s : u"failed "_s + QString::fromUtf8(loadError));

    const auto save = [&]() -> QString {
        const ListDocument::SaveResult saved = saveAndWait(document, path);
        return saved.ok() ? QString() : QString::fromUtf8(problemText(saved.problem));
    };
    const auto add = [&](const QString &text) {
        if (!list.entries().contains(text))
            list.AddItem(text);
        return save();
    };
    const auto run = [&](const QString &line) {
        const QString command = line.section(u' ', 0, 0);
        const QString argument = line.section(u' ', 1);
        QString error;
        if (command == u"add"_s) {
            error = add(argument);
        } else if (command == u"remove"_s) {
            list.RemoveItem(int(list.entries().indexOf(argument)));
            error = save();
        } else if (command == u"addmany"_s) {
            const int count = argument.section(u' ', 1).toInt();
            for (int i = 1; i <= count && error.isEmpty(); ++i)
                error = add(argument.section(u' ', 0, 0) + QString::number(i));
        } else if (command == u"list"_s) {
            reply(u"list "_s + list.entries().join(u'|'));
            return;
        } else {
            error = u"unknown command "_s + command;
        }
        reply(error.isEmpty() ? u"saved"_s : u"failed "_s + error);
    };

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, got);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
            run(QString::fromUtf8(pending.left(end)));
            pending.remove(0, end + 1);
        }
    });
    return app.exec();
}
