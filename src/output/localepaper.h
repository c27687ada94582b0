#pragma once
// The paper people use where the locale is: Letter where lengths are measured
// in US inches, A4 elsewhere.

#include <QLocale>
#include <QPageSize>

QPageSize localePaper(const QLocale &locale = QLocale());
