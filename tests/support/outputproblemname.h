#pragma once
// An output problem as tests compare it: its kind's name, then what it is
// about, the errno and the system's words, each only when there.

#include "cards/outputproblem.h"

#include <QString>
#include <QStringList>

inline QString problemName(const OutputProblem &problem)
{
    QStringList parts{QString::fromLatin1(problem.kindName())};
    if (!problem.subject.isEmpty())
        parts.append(problem.subject);
    if (problem.systemError)
        parts.append(QStringLiteral("errno %1").arg(problem.systemError));
    if (!problem.detail.isEmpty())
        parts.append(problem.detail);
    if (!problem.file.isEmpty())
        parts.append(QStringLiteral("in ") + problem.file);
    return parts.join(u' ');
}
