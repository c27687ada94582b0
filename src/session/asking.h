#pragma once
// A session's questions leave as values with a number, and come back through
// answer() or fileChosen() with it; what the session does next waits for that.
// A view that shows them one at a time in the order asked keeps a run or a
// close paused meanwhile without a nested event loop.

#include "session/question.h"

#include <QObject>
#include <functional>
#include <map>
#include <optional>

class Asking : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    enum class FileUse { Open, Save };
    using Answered = std::function<void(Question::Answer)>;
    using Chosen = std::function<void(const std::optional<QString> &)>;

public slots:
    void answer(quint64 id, Question::Answer answer);
    // Nothing: the user cancelled.
    void fileChosen(quint64 id, const std::optional<QString> &file);

signals:
    void asked(quint64 id, const Question &question);
    void fileAsked(quint64 id, const FileRequest &request, Asking::FileUse use);

protected:
    // `then` runs once the user has answered; never, if nobody does.
    void ask(const Question &question, Answered then = {});
    void askForFile(const FileRequest &request, FileUse use, Chosen then);
    // A notice: told, with nothing waiting on it.
    void tell(const QString &title, const QString &text, const QString &detail = {},
              Question::Icon icon = Question::Icon::Exclamation);

private:
    quint64 m_last = 0;
    std::map<quint64, Answered> m_answers;
    std::map<quint64, Chosen> m_files;
};
