#pragma once
// A sheet that could not be made, thrown by a step of a destination: the kind
// of failure the run's outcome names, and the reason for the user.

#include "run/sheetoutcome.h"

#include <QString>
#include <stdexcept>

class SheetFailure : public std::runtime_error
{
public:
    SheetFailure(SheetOutcome::Failure failure, const QString &reason)
        : std::runtime_error(reason.toStdString()), m_failure(failure), m_reason(reason) {}

    SheetOutcome::Failure failure() const { return m_failure; }
    QString reason() const { return m_reason; }

private:
    SheetOutcome::Failure m_failure;
    QString m_reason;
};
