#include "list/listlock.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Never follows a link, never waits on a pipe, never becomes a terminal.
constexpr int SafeOpen = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// The list with its links followed, so every name of it meets at one place.
QString resolvedList(const QString &absolutePath)
{
    const QString resolved = QFileInfo(absolutePath).canonicalFilePath();
    if (!resolved.isEmpty())
        return resolved;
    const QFileInfo file(absolutePath);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + u'/' + file.fileName();
}

int openRegular(const QByteArray &name, int flags, mode_t mode = 0)
{
    const int descriptor = ::open(name.constData(), flags | SafeOpen, mode);
    if (descriptor < 0)
        return -1;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

QByteArray processName(const QByteArray &pid)
{
    QFile comm(u"/proc/"_s + QString::fromLatin1(pid) + u"/comm"_s);
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return comm.readAll().trimmed();
}

} // namespace

QString ListLock::lockFileName(const QString &absolutePath)
{
    const QFileInfo list(resolvedList(absolutePath));
    return list.absolutePath() + u"/."_s + list.fileName() + u".quibbleton-lock"_s;
}

ListLock::ListLock(QString absolutePath) : m_path(std::move(absolutePath)) {}

ListLock::~ListLock()
{
    release();
}

void ListLock::release()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor); // lets go of the lock too
    m_descriptor = -1;
    m_held = false;
}

int ListLock::open()
{
    const QString list = resolvedList(m_path);
    const QByteArray listName = QFile::encodeName(list);
    struct stat listInfo {};
    const bool listExists = ::stat(listName.constData(), &listInfo) == 0 && S_ISREG(listInfo.st_mode);
    const auto lockList = [&] { return listExists ? openRegular(listName, O_RDONLY) : -1; };
    if (listExists && listInfo.st_nlink > 1)
        return lockList();

    struct stat folderInfo {};
    const QByteArray folder = QFile::encodeName(QFileInfo(list).absolutePath());
    if (::stat(folder.constData(), &folderInfo) != 0 || (folderInfo.st_mode & S_IWOTH))
        return lockList(); // a name there could be anyone's
    const QByteArray lockName = QFile::encodeName(lockFileName(list));
    int descriptor = openRegular(lockName, O_RDWR | O_CREAT, 0644);
    if (descriptor >= 0) {
        // Readable by everyone sharing the list whatever this user's umask,
        // so that their copies take turns on it too.
        struct stat info {};
        if (::fstat(descriptor, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 0777) != 0644)
            ::fchmod(descriptor, 0644);
        return descriptor;
    }
    // Another user's lock file, or a folder this user may not write.
    descriptor = openRegular(lockName, O_RDONLY);
    if (descriptor >= 0)
        return descriptor;
    return lockList();
}

ListLock::State ListLock::tryTake()
{
    if (m_held)
        return State::Held;
    if (m_descriptor < 0)
        m_descriptor = open();
    if (m_descriptor < 0)
        return State::Unavailable;
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_held = true;
        return State::Held;
    }
    if (errno == EWOULDBLOCK || errno == EINTR)
        return State::Busy;
    return State::Unavailable;
}

bool ListLock::holderIsThisProgram() const
{
    // The kernel names each lock's holder in /proc/locks by process and
    // file; a process's name is readable by every user.
    if (m_descriptor < 0 || m_held)
        return false;
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        return false;
    const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':'
        + QByteArray::number(quint64(info.st_ino));
    QFile locks(u"/proc/locks"_s);
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray ownName = processName("self");
    for (const QByteArray &line : locks.readAll().split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 4711 08:01:1234 0 EOF"; waiters carry "->".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK" || fields.at(5) != file)
            continue;
        if (!ownName.isEmpty() && processName(fields.at(4)) == ownName)
            return true;
    }
    return false;
}
