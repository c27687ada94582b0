#include "output/cupsqueue.h"
#include "output/cupslibrary.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cups/cups.h>

using namespace Qt::StringLiterals;

bool printServiceRunning()
{
    const CupsLibrary &cups = CupsLibrary::get();
    // The server CUPS would use for any other request, domain socket or host.
    http_t *http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    cups.httpClose(http);
    return true;
}

QueueState queryQueue(const QString &printerName)
{
    const CupsLibrary &cups = CupsLibrary::get();
    // An instance ("queue/instance") shares its queue's state.
    const QByteArray name = printerName.section(u'/', 0, 0).toUtf8();
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(), "/printers/%s",
                     name.constData());
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char *const wanted[] = {"printer-is-accepting-jobs", "printer-state", "printer-state-message"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t *response = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QueueState state;
    if (response && cups.ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
        state.known = true;
        if (ipp_attribute_t *accepting = cups.ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
            state.accepting = cups.ippGetBoolean(accepting, 0);
        if (ipp_attribute_t *printerState = cups.ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
            state.stopped = cups.ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
        if (ipp_attribute_t *message = cups.ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            state.stateMessage = QString::fromUtf8(cups.ippGetString(message, 0, nullptr)).trimmed();
    }
    cups.ippDelete(response);
    return state;
}

namespace {

// Options that describe the printer rather than the job (cupsGetNamedDest
// gives them among the destination's options); lp sends them, the
// scheduler ignores them, and a job here goes without them.
bool describesThePrinter(const QString &name)
{
    return name.startsWith(u"printer-") || name.startsWith(u"marker-") || name == u"device-uri"
        || name == u"auth-info-required";
}

// The destination an lpoptions file names with its Default line, if any.
QString lpoptionsDefault(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString named;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.section(u' ', 0, 0).compare(u"Default", Qt::CaseInsensitive) == 0)
            named = line.section(u' ', 1, 1, QString::SectionSkipEmpty);
    }
    return named;
}

// The name CUPS looked for when it found no default destination by it, in
// the order it looks: empty when nobody named one.
QString namedDefault()
{
    if (const QString lpdest = qEnvironmentVariable("LPDEST"); !lpdest.isEmpty())
        return lpdest;
    // CUPS takes PRINTER=lp for an unset one (System V's default name).
    if (const QString printer = qEnvironmentVariable("PRINTER"); !printer.isEmpty() && printer != u"lp")
        return printer;
    if (const QString user = lpoptionsDefault(QDir::home().filePath(u".cups/lpoptions"_s)); !user.isEmpty())
        return user;
    const QString serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", u"/etc/cups"_s);
    return lpoptionsDefault(serverRoot + u"/lpoptions"_s);
}

} // namespace

DefaultDestination defaultDestination()
{
    const CupsLibrary &cups = CupsLibrary::get();
    DefaultDestination destination;
    cups_dest_t *dest = cups.cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!dest) {
        if (cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
            destination.missing = namedDefault();
        return destination;
    }
    destination.name = QString::fromUtf8(dest->name);
    if (dest->instance)
        destination.name += u'/' + QString::fromUtf8(dest->instance);
    for (int i = 0; i < dest->num_options; ++i) {
        const QString name = QString::fromUtf8(dest->options[i].name);
        if (!describesThePrinter(name))
            destination.options.append({name, QString::fromUtf8(dest->options[i].value)});
    }
    cups.cupsFreeDests(1, dest);
    return destination;
}
