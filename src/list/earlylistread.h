#pragma once
// The list file read and put in order on a thread of its own, started before
// the interface is built. Reading and sorting a long list takes about as long
// as starting the interface does; on two cores the two go side by side, and
// the list is still there before the window first shows.

#include "list/buzzwordorder.h"
#include "list/listfileread.h"

#include <QLocale>
#include <QString>
#include <future>
#include <optional>

class EarlyListRead
{
public:
    struct Result
    {
        ListFileContents contents; // its entries already in the order of `orderedBy`
        QLocale orderedBy;
    };

    // Starts reading the file at the full path `path` (an empty path reads
    // nothing), putting its entries in the order of `collation`.
    explicit EarlyListRead(const QString &path, const QLocale &collation);
    // Waits for the thread: nothing is left running.
    ~EarlyListRead();
    EarlyListRead(const EarlyListRead &) = delete;
    EarlyListRead &operator=(const EarlyListRead &) = delete;

    // What was read, if it was read from `absolutePath`, waiting for it if
    // need be; given once. Another file (the location was changed meanwhile)
    // gives nothing, and the caller reads that file itself.
    std::optional<Result> take(const QString &absolutePath);

private:
    QString m_absolutePath;
    std::future<Result> m_result;
};
