#pragma once
// A sheet that could not be made, thrown by a step of a destination: the kind
// of failure the run's outcome names, and the problem behind it.

#include "cards/outputproblem.h"
#include "run/sheetoutcome.h"

#include <stdexcept>

class SheetFailure : public std::runtime_error
{
public:
    SheetFailure(SheetOutcome::Failure failure, const OutputProblem &problem)
        : std::runtime_error(problem.kindName()), m_failure(failure), m_problem(problem) {}

    SheetOutcome::Failure failure() const { return m_failure; }
    const OutputProblem &problem() const { return m_problem; }

private:
    SheetOutcome::Failure m_failure;
    OutputProblem m_problem;
};
