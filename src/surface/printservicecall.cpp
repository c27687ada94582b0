#include "surface/printservicecall.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

bool waitHandlingEvents(const std::function<bool()> &ready, std::chrono::milliseconds timeout)
{
    if (ready())
        return true;
    const QDeadlineTimer deadline(timeout);
    QEventLoop loop;
    QTimer poll;
    // A finished call is noticed within a millisecond; the thread that ran
    // it cannot post to this one safely once it has been given up on.
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (ready() || deadline.hasExpired())
            loop.quit();
    });
    poll.start();
    loop.exec();
    return ready();
}

QString printServiceNotAnswering()
{
    return QCoreApplication::translate("PrinterSurface", "The print service is not answering.");
}
