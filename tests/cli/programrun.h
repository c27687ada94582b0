#pragma once
// The real program run in a child process, as the installed program would be:
// no display, no platform chosen, no print server, settings and data folders
// of its own in a temporary folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

inline const QString Program = QStringLiteral(QUIBBLETON_EXECUTABLE);

struct Run
{
    int status = -1;
    QString out;
    QString err;
    QByteArray outBytes; // standard output as it came
};

class CommandLineTest : public QObject
{
protected:
    // Runs the program in `dir` with nothing of a desktop around it: no
    // display, no platform chosen, no print server, settings and data of its own.
    Run run(const QStringList &arguments, const QStringList &environment = {},
            std::function<void()> inChild = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(programEnvironment(environment));
        process.setWorkingDirectory(dir.path());
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(Program, arguments);
        return finish(process);
    }

    // The same with arguments a QStringList cannot carry (bytes that are not
    // UTF-8): `shellArguments` as bash reads them, e.g. "--list $'list\xe9.txt'",
    // run in `folder` (a folder of dir when relative).
    Run runWithShellArguments(const QString &shellArguments, const QString &folder = {},
                              std::function<void()> inChild = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(programEnvironment({}));
        process.setWorkingDirectory(dir.filePath(folder));
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start(u"bash"_s, {u"-c"_s, u"exec \"$0\" "_s + shellArguments, Program});
        return finish(process);
    }

    // The same on a terminal of its own (script(1) gives it one): standard
    // output and error both come to the terminal, which is Run::out. `shell`
    // is added to the command line, e.g. "2>err.txt".
    Run runOnTerminal(const QStringList &arguments, const QString &shell = {}) const
    {
        QString command = shellQuoted(Program);
        for (const QString &argument : arguments)
            command += u' ' + shellQuoted(argument);
        if (!shell.isEmpty())
            command += u' ' + shell;
        QProcess process;
        process.setProcessEnvironment(programEnvironment({}));
        process.setWorkingDirectory(dir.path());
        process.start(u"script"_s, {u"--quiet"_s, u"--return"_s, u"--command"_s, command, u"/dev/null"_s});
        return finish(process);
    }

    // Nothing of a desktop around the program: no display, no platform
    // chosen, no print server, settings and data of its own. "NAME=value" in
    // `environment` sets a variable, "-NAME" takes it away.
    QProcessEnvironment programEnvironment(const QStringList &environment) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LC_ALL", "LC_MEASUREMENT"})
            env.remove(QString::fromLatin1(name));
        env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
        env.insert(u"CUPS_SERVER"_s, dir.filePath(u"no-print-server"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, runtimeDir());
        env.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
        for (const QString &setting : environment) {
            if (setting.startsWith(u'-'))
                env.remove(setting.mid(1));
            else
                env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        }
        return env;
    }

    static QString shellQuoted(QString text)
    {
        return u'\'' + text.replace(u'\'', u"'\\''"_s) + u'\'';
    }

    static Run finish(QProcess &process)
    {
        Run result;
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            result.err = u"the program did not finish normally"_s;
            return result;
        }
        result.status = process.exitCode();
        result.outBytes = process.readAllStandardOutput();
        result.out = QString::fromLocal8Bit(result.outBytes);
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QString writeList(const QString &name, const QStringList &entries) const
    {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(file.fileName()));
        for (const QString &entry : entries)
            file.write(entry.toUtf8() + "\r\n");
        return file.fileName();
    }

    // A private runtime folder, as a login session has.
    QString runtimeDir() const
    {
        const QString path = dir.filePath(u"runtime"_s);
        QDir().mkpath(path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    QTemporaryDir dir;
};

