#pragma once
// The order of the buzzword list: alphabetical ignoring case in the user's
// collation, ties broken by code point, so every list has exactly one order.
// Kept apart from the list itself so that a list can be put in order on
// another thread (see earlylistread.h) before the list model exists.

#include <QCollator>
#include <QLocale>
#include <QStringList>

class BuzzwordOrder
{
public:
    // The C/POSIX locale orders as English does, so case and accents are
    // ignored everywhere.
    explicit BuzzwordOrder(const QLocale &locale);

    // The locale given, which two orders must share to agree.
    QLocale locale() const { return m_locale; }

    // Strict: "Apple" comes before "apple", and the empty text comes first.
    bool lessThan(const QString &a, const QString &b) const;

    // `entries` in this order. A list already in order (any file this program
    // wrote) is only checked; a long one is checked, and if need be sorted,
    // on two cores.
    QStringList sorted(QStringList entries) const;

private:
    QLocale m_locale;
    QCollator m_collator;
};

// A list's entries known to be in the order of `locale`.
struct OrderedBuzzwords
{
    QStringList entries;
    QLocale locale;
};
