#pragma once
// Programs run as other local users, for the tests of what an ordinary user
// may do: permissions do not stop root, so under root a test runs the side it
// checks as a user of its own through setpriv (numeric ids: no account needs
// to exist). "nobody" alone, or two users sharing a list in a folder of their
// common group, each with a data folder of its own; the tests that need them
// are skipped when not run as root.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QCoreApplication>

#include <sys/stat.h>
#include <unistd.h>

// `command` as the user `uid` of group `gid`, through setpriv; in the
// supplementary group `group` too, or in none when it is 0.
inline QStringList asUserOf(uid_t uid, gid_t gid, gid_t group, const QStringList &command)
{
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(uid),
                       QStringLiteral("--regid=%1").arg(gid),
                       group != 0 ? QStringLiteral("--groups=%1").arg(group) : QStringLiteral("--clear-groups"),
                       QStringLiteral("--")}
        + command;
}

// Debian's "nobody", of group "nogroup": an ordinary user owning nothing.
inline constexpr uid_t NobodyUid = 65534;
inline constexpr gid_t NobodyGid = 65534;

// `command` as nobody, in no other group.
inline QStringList asNobody(const QStringList &command)
{
    return asUserOf(NobodyUid, NobodyGid, 0, command);
}

struct LocalUser
{
    uid_t uid;
    QString dataHome; // XDG_DATA_HOME: where the user's unfinished saves are kept

    struct Outcome
    {
        bool finished = false; // false: killed, or never ended
        int code = -1;
        QString output;
    };

    // The shared group both users belong to.
    static constexpr gid_t SharedGroup = 64990;

    QStringList asUser(const QStringList &command) const { return asUserOf(uid, SharedGroup, SharedGroup, command); }

    // Runs `command` as this user; under `prefix` (strace) when given.
    Outcome run(const QStringList &command, const QStringList &prefix = {}, int timeoutMs = 60000) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        environment.insert(QStringLiteral("HOME"), dataHome);
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        environment.remove(QStringLiteral("LSAN_OPTIONS"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QStringList all = prefix + asUser(command);
        process.start(all.first(), all.mid(1));
        Outcome outcome;
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            outcome.output = QStringLiteral("<did not finish in time>");
            return outcome;
        }
        outcome.output = QString::fromLocal8Bit(process.readAllStandardOutput());
        outcome.finished = process.exitStatus() == QProcess::NormalExit;
        outcome.code = process.exitCode();
        return outcome;
    }

    static bool available()
    {
        return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
    }

    // Makes `folder` a data folder of this user's.
    bool makeDataHome(const QString &folder)
    {
        dataHome = folder;
        return QDir().mkpath(folder) && ::chown(QFile::encodeName(folder).constData(), uid, SharedGroup) == 0;
    }
};

// A folder both users write in through their group, and no one else.
inline bool makeSharedFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    return QDir().mkpath(folder) && ::chown(name.constData(), 0, LocalUser::SharedGroup) == 0
        && ::chmod(name.constData(), 02770) == 0;
}

// Gives a file to `uid`, in the shared group, writable by the group.
inline bool giveTo(const QString &path, uid_t uid)
{
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), uid, LocalUser::SharedGroup) == 0 && ::chmod(name.constData(), 0660) == 0;
}

// Where two users share a list: in a temporary folder, the list writer copied
// where both may run it, a data folder for each, and a team folder both write
// in through their group.
struct SharedListWorld
{
    QTemporaryDir dir;
    QString writer;
    QString team;

    // Empty when ready, else what could not be made.
    QString prepare(LocalUser &first, LocalUser &second)
    {
        if (!dir.isValid())
            return dir.errorString();
        if (::chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0)
            return QStringLiteral("cannot open the temporary folder to the users");
        writer = dir.filePath(QStringLiteral("listwriter"));
        if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/listwriter"), writer)
            || ::chmod(QFile::encodeName(writer).constData(), 0755) != 0)
            return QStringLiteral("cannot copy the list writer for the users");
        if (!first.makeDataHome(dir.filePath(QStringLiteral("user%1").arg(first.uid)))
            || !second.makeDataHome(dir.filePath(QStringLiteral("user%1").arg(second.uid))))
            return QStringLiteral("cannot make the users' data folders");
        team = dir.filePath(QStringLiteral("team"));
        if (!makeSharedFolder(team))
            return QStringLiteral("cannot make the shared folder");
        return {};
    }
};
