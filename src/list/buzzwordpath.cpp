#include "list/buzzwordpath.h"
#include "list/typedpath.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {
constexpr auto Group = "Config";
constexpr auto Key = "Buzzword Path";
} // namespace

StoredBuzzwordPath readBuzzwordPath()
{
    QSettings settings;
    settings.beginGroup(QLatin1StringView(Group));
    const QString sentinel = QString::fromLatin1(NoFileSentinel);
    const QString value = settings.value(QLatin1StringView(Key), sentinel).toString();
    if (value == sentinel)
        return {};
    return {true, value};
}

void writeBuzzwordPath(const QString &path)
{
    QSettings settings;
    settings.beginGroup(QLatin1StringView(Group));
    settings.setValue(QLatin1StringView(Key), path);
    settings.sync();
}

QString defaultBuzzwordPath()
{
    // An installed program's own folder is not writable, so the list lives
    // in the per-user data folder instead.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::toNativeSeparators(folder + u"/Quibbleton/Buzzwords.txt"_s);
}

QString startupListPath(const QString &givenFile)
{
    QString typed = QDir::toNativeSeparators(givenFile);
    if (typed.isEmpty()) {
        const StoredBuzzwordPath stored = readBuzzwordPath();
        typed = stored.stored ? stored.path : defaultBuzzwordPath();
    }
    const TypedPath resolved = resolveTypedPath(typed);
    return resolved.kind == TypedPath::Full ? resolved.path : QString();
}
