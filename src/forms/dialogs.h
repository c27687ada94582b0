#pragma once
// Every message box and the file chooser go through Dialogs, so that tests
// can answer them and see exactly what was asked.

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

struct MessageRequest
{
    enum class Icon { Critical, Exclamation, Question, Information };
    enum class Buttons { Ok, YesNo, CloseCancel };
    enum class Answer { Ok, Yes, No, Close, Cancel };

    QString title;
    QString text;
    QString detail; // shown under the text; empty for none
    Icon icon = Icon::Exclamation;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::Ok;
    QWidget *over = nullptr; // the window the box opens over; none: the main window
};

struct FileRequest
{
    QString title;
    QString presetPath;     // the chooser opens in its folder with its name filled in
    QStringList filters;    // "Label (pattern)", the first one selected
    QString defaultSuffix{}; // added by the save chooser to a name typed without one ("pdf")
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual MessageRequest::Answer message(const MessageRequest &request) = 0;
    // The chosen full path; nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileRequest &request) = 0;
    // A name to save under (the chooser asks before replacing a file, and adds
    // the default suffix to a name typed without one); nothing when the user
    // cancelled.
    virtual std::optional<QString> chooseSaveFile(const FileRequest &request) = 0;
};

// The real ones: QMessageBox and QFileDialog, modal over `parent`.
class QtDialogs : public Dialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    MessageRequest::Answer message(const MessageRequest &request) override;
    std::optional<QString> chooseFile(const FileRequest &request) override;
    std::optional<QString> chooseSaveFile(const FileRequest &request) override;

private:
    QWidget *m_parent;
};
