#pragma once
// Every message box and the file chooser go through Dialogs, so that tests
// can answer them and see exactly what was asked. Nothing waits for an
// answer: each call returns at once and the answer comes to its callback.

#include "session/question.h"

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <optional>

class Asking;
class QWidget;

using MessageRequest = Question;

class Dialogs
{
public:
    using Answered = std::function<void(Question::Answer)>;
    // The chosen full path; nothing when the user cancelled.
    using Chosen = std::function<void(const std::optional<QString> &)>;

    virtual ~Dialogs() = default;
    virtual void message(const Question &question, Answered answered = {}) = 0;
    virtual void chooseFile(const FileRequest &request, Chosen chosen) = 0;
    // A name to save under (the chooser asks before replacing a file, and adds
    // the default suffix to a name typed without one).
    virtual void chooseSaveFile(const FileRequest &request, Chosen chosen) = 0;
};

// A session's questions shown by `dialogs`, each answer handed back to it.
void answerQuestions(Asking &session, Dialogs &dialogs);

// The real ones: QMessageBox and QFileDialog, opened over `parent` (or the
// question's own window) one at a time in the order asked, without a nested
// event loop: the window they cover waits, the rest of the program goes on.
class QtDialogs : public QObject, public Dialogs
{
    Q_OBJECT
public:
    explicit QtDialogs(QWidget *parent = nullptr);
    ~QtDialogs() override;
    void setParent(QWidget *parent) { m_parent = parent; }
    void message(const Question &question, Answered answered = {}) override;
    void chooseFile(const FileRequest &request, Chosen chosen) override;
    void chooseSaveFile(const FileRequest &request, Chosen chosen) override;
    // Runs `then` once no box is open or waiting (at once if none is).
    void whenIdle(std::function<void()> then);
    bool idle() const { return !m_open && m_waiting.empty(); }

private:
    void enqueue(std::function<QWidget *()> open);
    void showNext();
    void closed();
    QWidget *openMessage(const Question &question, Answered answered);
    QWidget *openChooser(const FileRequest &request, bool saving, Chosen chosen);

    QPointer<QWidget> m_parent;
    QPointer<QWidget> m_open;             // the box or chooser shown now
    std::deque<std::function<QWidget *()>> m_waiting;
    std::vector<std::function<void()>> m_whenIdle;
};
