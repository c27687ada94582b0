#include "list/earlylistread.h"

#include <QThread>

EarlyListRead::EarlyListRead(const QString &path, const QLocale &collation)
{
    if (path.isEmpty())
        return;
    // Qt takes the first thread that uses it for its main thread: this one
    // (which goes on to make the application object) must come first.
    QThread::currentThread();
    m_absolutePath = absoluteListPath(path);
    m_result = std::async(std::launch::async, [path = m_absolutePath, collation] {
        Result result{readListFile(path), collation};
        result.contents.entries = BuzzwordOrder(collation).sorted(std::move(result.contents.entries));
        return result;
    });
}

EarlyListRead::~EarlyListRead()
{
    if (m_result.valid())
        m_result.wait();
}

std::optional<EarlyListRead::Result> EarlyListRead::take(const QString &absolutePath)
{
    if (!m_result.valid() || absolutePath != m_absolutePath)
        return std::nullopt;
    return m_result.get();
}
