/*
 * Shows one dialog at a time: each request becomes an opener in a queue, and when the open dialog
 * finishes, closed() opens the next one before the request's callback runs. Callbacks given to
 * whenIdle run once showNext finds nothing left, in the order they were added. answerQuestions
 * ties an Asking session's question and file signals to the dialogs and hands each answer back by
 * its id.
 */
#include "forms/dialogs.h"

#include "forms/filechooser.h"
#include "session/asking.h"

#include <QGridLayout>
#include <QMessageBox>

namespace {
// Qt sizes a box by its text and leaves a short text's box narrower than a
// window manager's title bar needs for a long title, which it then cuts
// ("Insufficien…eadcount"). A spacer across the box keeps room for the
// title in a bold face and for the bar's icon and buttons.
void keepTitleWhole(QMessageBox &box)
{
    // A layout that isn't a grid gets no spacer, and the title may then be cut.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // For a bold font 16 pixels high, each control takes 24 pixels, so 120 in all.
    const int titleBarControls = 5 * (metrics.height() + 8); // icon, shade, minimise, maximise, close
    const int width = metrics.horizontalAdvance(box.windowTitle()) + titleBarControls;
    // A new row across every column with zero height and a fixed vertical policy widens the box
    // without making it taller.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

Question::Answer answerOf(int button, const Question &question)
{
    switch (button) {
    case QMessageBox::Yes: return Question::Answer::Yes;
    case QMessageBox::No: return Question::Answer::No;
    case QMessageBox::Close: return Question::Answer::Close;
    case QMessageBox::Cancel: return Question::Answer::Cancel;
    case QMessageBox::Ok: return Question::Answer::Ok;
    // Any other value, such as a dialog result when no standard button was clicked, gives the
    // question's escape answer.
    default: return question.escapeAnswer();
    }
}
} // namespace

void answerQuestions(Asking &session, Dialogs &dialogs)
{
    // The session is the connection's context, so the connection ends with it; dialogs is held by
    // reference and must outlive that connection.
    QObject::connect(&session, &Asking::asked, &session, [&session, &dialogs](quint64 id, const Question &question) {
        // If the session is gone by the time the dialog closes, the answer is dropped.
        dialogs.message(question, [session = QPointer(&session), id](Question::Answer answer) {
            if (session)
                session->answer(id, answer);
        });
    });
    QObject::connect(&session, &Asking::fileAsked, &session,
                     [&session, &dialogs](quint64 id, const FileRequest &request, Asking::FileUse use) {
                         auto chosen = [session = QPointer(&session), id](const std::optional<QString> &file) {
                             if (session)
                                 session->fileChosen(id, file);
                         };
                         if (use == Asking::FileUse::Save)
                             dialogs.chooseSaveFile(request, std::move(chosen));
                         else
                             dialogs.chooseFile(request, std::move(chosen));
                     });
}

QtDialogs::QtDialogs(QWidget *parent) : m_parent(parent) {}

QtDialogs::~QtDialogs()
{
    // Emptied first, so no queued dialog is left to open should showNext be reached while the open
    // dialog is deleted.
    m_waiting.clear();
    delete m_open; // answered by nobody: what waited on it never runs
}

void QtDialogs::message(const Question &question, Answered answered)
{
    // The question and callback are copied into the opener; the box is built only when its turn
    // comes.
    enqueue([this, question, answered = std::move(answered)] { return openMessage(question, answered); });
}

void QtDialogs::chooseFile(const FileRequest &request, Chosen chosen)
{
    enqueue([this, request, chosen = std::move(chosen)] { return openChooser(request, false, chosen); });
}

void QtDialogs::chooseSaveFile(const FileRequest &request, Chosen chosen)
{
    enqueue([this, request, chosen = std::move(chosen)] { return openChooser(request, true, chosen); });
}

void QtDialogs::whenIdle(std::function<void()> then)
{
    // Otherwise kept until showNext next finds the queue idle.
    if (idle())
        then();
    else
        m_whenIdle.push_back(std::move(then));
}

void QtDialogs::enqueue(std::function<QWidget *()> open)
{
    m_waiting.push_back(std::move(open));
    // With a dialog open, closed() reaches this opener later.
    if (!m_open)
        showNext();
}

void QtDialogs::showNext()
{
    // An opener returning null leaves m_open empty, so the next opener is tried rather than the
    // queue stalling.
    while (!m_open && !m_waiting.empty()) {
        const std::function<QWidget *()> open = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_open = open();
    }
    if (idle()) {
        // Swapped out before running, so whenIdle calls made by these callbacks don't touch the
        // list being iterated.
        for (const std::function<void()> &then : std::exchange(m_whenIdle, {}))
            then();
    }
}

void QtDialogs::closed()
{
    m_open = nullptr;
    showNext();
}

QWidget *QtDialogs::openMessage(const Question &question, Answered answered)
{
    // An `over` object that isn't a widget casts to null, leaving the box without a parent.
    QWidget *over = question.over ? qobject_cast<QWidget *>(question.over) : m_parent.data();
    auto *box = new QMessageBox(over);
    // The box deletes itself once closed; closed() clears m_open from the finished handler.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(question.title);
    box->setText(question.text);
    // Plain text shows any markup-like characters in the question literally.
    box->setTextFormat(Qt::PlainText);
    if (!question.detail.isEmpty())
        box->setInformativeText(question.detail);
    switch (question.icon) {
    case Question::Icon::Critical: box->setIcon(QMessageBox::Critical); break;
    case Question::Icon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case Question::Icon::Question: box->setIcon(QMessageBox::Question); break;
    case Question::Icon::Information: box->setIcon(QMessageBox::Information); break;
    }
    if (question.buttons == Question::Buttons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(question.defaultButton == Question::Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    } else if (question.buttons == Question::Buttons::CloseCancel) {
        box->setStandardButtons(QMessageBox::Close | QMessageBox::Cancel);
        box->setDefaultButton(question.defaultButton == Question::Answer::Close ? QMessageBox::Close
                                                                               : QMessageBox::Cancel);
        box->setEscapeButton(QMessageBox::Cancel);
    } else {
        // An OK-only box has no escape button; any other result reaches answerOf's fallback.
        box->setStandardButtons(QMessageBox::Ok);
    }
    keepTitleWhole(*box);
    connect(box, &QDialog::finished, this, [this, box, question, answered](int result) {
        // A button's role, not the dialog's result, says which one was pressed.
        QAbstractButton *clicked = box->clickedButton();
        // In a Close/Cancel box, for example, the pressed button's standard value tells Close from
        // Cancel, which answerOf maps to an answer.
        const int button = clicked ? int(box->standardButton(clicked)) : result;
        // The queue moves on before the callback, so a dialog the callback asks for waits behind
        // those already queued.
        closed();
        if (answered)
            answered(answerOf(button, question));
    });
    box->open();
    return box;
}

QWidget *QtDialogs::openChooser(const FileRequest &request, bool saving, Chosen chosen)
{
    QFileDialog *chooser = nullptr;
    if (saving) {
        chooser = new QFileDialog(m_parent, request.title);
        chooser->setAcceptMode(QFileDialog::AcceptSave);
        chooser->setFileMode(QFileDialog::AnyFile);
        chooser->setNameFilters(request.filters);
        chooser->setDefaultSuffix(request.defaultSuffix);
        const QFileInfo preset(request.presetPath);
        // The directory comes from the preset's absolute path and the file name is preselected; an
        // empty preset leaves the dialog's defaults.
        if (!request.presetPath.isEmpty()) {
            chooser->setDirectory(preset.absolutePath());
            chooser->selectFile(preset.fileName());
        }
    } else {
        // Released from its owner because WA_DeleteOnClose below makes the dialog delete itself.
        chooser = makeFileChooser(request, m_parent).release();
    }
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QDialog::finished, this, [this, chooser, chosen](int result) {
        std::optional<QString> file;
        // A cancelled dialog or an empty selection gives an empty optional; otherwise the first
        // selected file.
        if (result == QDialog::Accepted && !chooser->selectedFiles().isEmpty())
            file = chooser->selectedFiles().first();
        closed();
        // Unlike `answered` in openMessage, `chosen` is called without checking that it holds a
        // function.
        chosen(file);
    });
    chooser->open();
    return chooser;
}
