#pragma once
// Answers a session's questions from a script, at once, and keeps what was
// asked: the decisions of a session read as a table, without a window.

#include "session/asking.h"

#include <QList>
#include <functional>
#include <utility>
#include <optional>

class AnsweringScript
{
public:
    explicit AnsweringScript(Asking &session)
    {
        QObject::connect(&session, &Asking::asked, &session, [this, &session](quint64 id, const Question &question) {
            asked.append(question);
            if (holding) {
                held.append(id); // left open, as a box the user has not answered yet
                return;
            }
            session.answer(id, answers.isEmpty() ? question.escapeAnswer() : answers.takeFirst());
        });
        answerHeld = [this, &session](Question::Answer answer) {
            holding = false;
            for (const quint64 id : std::exchange(held, {}))
                session.answer(id, answer);
        };
        QObject::connect(&session, &Asking::fileAsked, &session,
                         [this, &session](quint64 id, const FileRequest &request, Asking::FileUse) {
                             fileRequests.append(request);
                             session.fileChosen(id, files.isEmpty() ? std::nullopt : files.takeFirst());
                         });
    }

    // Each question's text, its detail after " | " when it has one.
    QStringList texts() const
    {
        QStringList result;
        for (const Question &question : asked)
            result.append(question.detail.isEmpty() ? question.text : question.text + QStringLiteral(" | ") + question.detail);
        return result;
    }

    QList<Question> asked;
    QList<FileRequest> fileRequests;
    QList<Question::Answer> answers;          // next answers; then each box's escape answer
    QList<std::optional<QString>> files;      // next chooser results; then cancel
    bool holding = false;                     // questions stay open until answerHeld
    QList<quint64> held;
    std::function<void(Question::Answer)> answerHeld;
};
