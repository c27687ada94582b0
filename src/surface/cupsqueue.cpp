#include "surface/cupsqueue.h"

#include <QByteArray>

#include <cups/cups.h>

bool printServiceRunning()
{
    // The server CUPS would use for any other request, domain socket or host.
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

QueueState queryQueue(const QString &printerName)
{
    const QByteArray name = printerName.section(u'/', 0, 0).toLocal8Bit();
    const QByteArray instance = printerName.section(u'/', 1).toLocal8Bit();
    cups_dest_t *destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(),
                                                instance.isEmpty() ? nullptr : instance.constData());
    QueueState state;
    if (!destination)
        return state;
    const auto option = [destination](const char *key) {
        return cupsGetOption(key, destination->num_options, destination->options);
    };
    state.known = true;
    const char *accepting = option("printer-is-accepting-jobs");
    state.accepting = !accepting || qstrcmp(accepting, "false") != 0;
    const char *printerState = option("printer-state");
    state.stopped = printerState && QByteArray(printerState).toInt() == IPP_PSTATE_STOPPED;
    state.stateMessage = QString::fromUtf8(option("printer-state-message")).trimmed();
    cupsFreeDests(1, destination);
    return state;
}
