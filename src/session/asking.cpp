/*
 * Each ask or askForFile takes the next number from the shared counter, files its continuation
 * under that number, and emits the request. answer and fileChosen look the number up, remove the
 * entry, and only then run the continuation. Questions and file requests sit in two maps but draw
 * on one counter, so no number is used twice.
 */
#include "session/asking.h"

void Asking::ask(const Question &question, Answered then)
{
    const quint64 id = ++m_last;
    m_answers.emplace(id, std::move(then));
    emit asked(id, question);
}

void Asking::askForFile(const FileRequest &request, FileUse use, Chosen then)
{
    const quint64 id = ++m_last;
    m_files.emplace(id, std::move(then));
    emit fileAsked(id, request, use);
}

void Asking::tell(const QString &title, const QString &text, const QString &detail, Question::Icon icon)
{
    ask({title, text, detail, icon});
}

void Asking::answer(quint64 id, Question::Answer answer)
{
    const auto found = m_answers.find(id);
    if (found == m_answers.end())
        return;
    // The continuation is taken out and erased before it runs, so it may ask again. A second
    // answer, or an unknown number, finds nothing and is ignored.
    const Answered then = std::move(found->second);
    m_answers.erase(found);
    // Empty when asked without a continuation, as tell asks.
    if (then)
        then(answer);
}

void Asking::fileChosen(quint64 id, const std::optional<QString> &file)
{
    const auto found = m_files.find(id);
    if (found == m_files.end())
        return;
    const Chosen then = std::move(found->second);
    m_files.erase(found);
    if (then)
        then(file);
}
