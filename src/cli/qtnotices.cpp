#include "cli/qtnotices.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previousHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    // LC_ALL=C is a usual choice for English messages; Qt then reads text as
    // UTF-8 all the same and says so in three lines at every start.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Detected locale \"")))
        return;
    // Qt 6.4 writes these in the default category, indented, once for each
    // face and script; later versions in qt.text.font.db. Only these go.
    if (type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for ")))
        return;
    previousHandler(type, context, message);
}

} // namespace

void dropNoticesUsersCannotActOn()
{
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(handleMessage);
}
