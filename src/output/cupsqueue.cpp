#include "output/cupsqueue.h"
#include "output/cupslibrary.h"

#include <QByteArray>

#include <cups/cups.h>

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
