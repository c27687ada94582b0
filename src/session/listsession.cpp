#include "session/listsession.h"

#include "list/chooserfolder.h"
#include "list/enteredtext.h"
#include "files/filefailure.h"
#include "list/listlocation.h"
#include "session/fileproblemtext.h"

#include <QDir>
#include <QFileInfo>

ListSession::ListSession(QObject *parent) : Asking(parent)
{
    connect(&m_document, &ListDocument::saveFinished, this, [this](const ListDocument::SaveResult &saved) {
        if (saved.status == ListDocument::SaveResult::Status::Declined && !m_replaceAsked.isEmpty()) {
            askToReplace(m_replaceAsked); // a waiting save met a file to replace: the user says
            return;
        }
        if (!saved.ok())
            warnAboutFile(tr("The buzzword list could not be saved to %1."), m_savingTo, listProblemText(saved.problem));
    });
}

QString ListSession::locationFile() const
{
    const TypedPath typed = ListLocation::resolve(m_location);
    return typed.kind == TypedPath::Full ? typed.path : QString();
}

void ListSession::setLocation(const QString &location)
{
    if (location == m_location)
        return;
    m_location = location;
    emit locationChanged(m_location);
}

// ---- Start-up and closing ----

void ListSession::start(const QString &givenFile, EarlyListRead *early)
{
    // A given file is taken as if typed, and stored at close.
    const StartLocation start = ListLocation::atStart(givenFile);
    if (!start.remembered)
        tell(tr("Quibbleton"), tr("No buzzword file!\nClick the 'Buzzwords' tab to add buzzwords."));
    setLocation(start.text);
    read(early);
    if (!givenFile.isEmpty())
        tellAboutGivenFile(givenFile);
}

void ListSession::read(EarlyListRead *early)
{
    // A relative path names no file: nothing is read, and the first save says why.
    const QString file = locationFile();
    if (!file.isEmpty())
        warnAboutFile(tr("The buzzword list could not be read from %1."), file, listProblemText(m_document.load(file, early)));
}

void ListSession::tellAboutGivenFile(const QString &path)
{
    const ListFileProblem problem = checkListFile(path, ListFileUse::Write);
    switch (problem.kind) {
    case ListFileProblem::Kind::None:
    case ListFileProblem::Kind::ReadOnly: // a list all the same; a save says why it cannot write
        // A mistyped name would otherwise open an empty list without a word.
        if (!QFileInfo::exists(path))
            tell(tr("Quibbleton"),
                 tr("%1 does not exist yet.\nIt will be made when you add the first buzzword.")
                     .arg(QDir::toNativeSeparators(path)),
                 {}, Question::Icon::Information);
        return;
    case ListFileProblem::Kind::MissingFolder:
        warnAboutFile(tr("The buzzword list cannot be kept at %1."), path, listProblemText(problem));
        break;
    default:
        break; // the load has said why it is no list
    }
    // Not remembered for the next start: it can never hold the list.
    m_unusableLocation = m_location;
}

void ListSession::close(std::function<void()> closed)
{
    if (m_closing)
        return; // the question is open already
    const auto remember = [this, closed = std::move(closed)] {
        m_closing = false;
        // The window still closes, but a location that cannot be remembered is said, not forgotten in silence.
        const BuzzwordPathWrite stored = storeLocation();
        if (stored.written) {
            closed();
            return;
        }
        const QString why = stored.systemError ? fileFailureReason(stored.systemError) : tr("its contents cannot be read");
        ask({tr("Quibbleton"),
             tr("The list location %1 will not be remembered for the next start.").arg(QDir::toNativeSeparators(m_location)),
             tr("The settings file %1 cannot be written (%2).").arg(QDir::toNativeSeparators(stored.settingsFile), why)},
            [closed](Question::Answer) { closed(); });
    };
    if (!m_document.hasPendingEdits()) {
        remember();
        return;
    }
    // One more try first: the cause may have gone meanwhile. Its own warning
    // is not shown; the question below names the reason instead.
    QString reason = saveQuietly();
    if (!m_document.hasPendingEdits()) {
        remember();
        return;
    }
    // "Another copy" only when one holds the list's lock: anyone who can
    // read the list can hold it too, and the save goes around it soon.
    if (m_document.isWaitingForAnotherCopy())
        reason = tr("Another copy of Quibbleton is saving the list.");
    else if (m_document.isWaitingToSave())
        reason = tr("The list is saved within a few seconds, once another program is done with it.");
    m_closing = true;
    const QString shown = QDir::toNativeSeparators(ListLocation::resolve(m_location).path);
    ask({tr("Quibbleton"),
         tr("The change to the buzzword list in %1 was not saved. Close anyway? The change will be lost.").arg(shown),
         reason, Question::Icon::Exclamation, Question::Buttons::CloseCancel, Question::Answer::Cancel},
        [this, remember](Question::Answer answer) {
            m_closing = false;
            if (answer == Question::Answer::Close)
                remember();
        });
}

BuzzwordPathWrite ListSession::storeLocation()
{
    if (!m_unusableLocation.isEmpty() && m_location == m_unusableLocation)
        return {};
    return ListLocation::store(m_location);
}

// ---- Saving ----

void ListSession::warnAboutFile(const QString &what, const QString &path, const QString &reason)
{
    if (!reason.isEmpty())
        tell(tr("Quibbleton"), what.arg(QDir::toNativeSeparators(path)), reason);
}

void ListSession::save()
{
    const QString reason = saveQuietly();
    if (reason.isEmpty())
        return;
    if (m_savingTo.isEmpty())
        tell(tr("Quibbleton"), reason);
    else
        warnAboutFile(tr("The buzzword list could not be saved to %1."), m_savingTo, reason);
}

QString ListSession::saveQuietly()
{
    const TypedPath typed = ListLocation::resolve(m_location);
    m_savingTo = typed.path;
    if (typed.kind == TypedPath::Empty)
        return tr("No file is set for the buzzword list, so this change is not saved.");
    if (typed.kind == TypedPath::Relative)
        return notAFullPathText(typed.path);
    const QString path = typed.path;
    // The default file's folder is the program's own data folder: make it on first use.
    if (path == ListLocation::defaultPath()) {
        if (const FolderFailure failure = makeFolder(QFileInfo(path).absolutePath()))
            return folderFailureText(failure);
    }
    // Another copy saving, or another program still writing the file: the
    // save waits in the background, and saveFinished tells how it went. A
    // file the list would replace is kept until the user has said so.
    m_replaceAsked.clear();
    const ListDocument::SaveResult saved = m_document.saveWhenFree(path, [this](const QString &existing) {
        m_replaceAsked = existing;
        return false;
    });
    if (saved.status == ListDocument::SaveResult::Status::Declined && !m_replaceAsked.isEmpty()) {
        askToReplace(m_replaceAsked);
        return {};
    }
    return listProblemText(saved.problem);
}

void ListSession::askToReplace(const QString &existing)
{
    const QString declined = listProblemText(ListFileProblem::of(ListFileProblem::Kind::KeptAsItIs, existing));
    ask({tr("Quibbleton"),
         tr("%1 already exists.\nReplace its contents with this list?").arg(QDir::toNativeSeparators(existing)), {},
         Question::Icon::Exclamation, Question::Buttons::YesNo, Question::Answer::No},
        [this, existing, declined](Question::Answer answer) {
            m_replaceAsked.clear();
            const QString toOpen = std::exchange(m_openWhenSaved, {});
            if (answer != Question::Answer::Yes) {
                warnAboutFile(tr("The buzzword list could not be saved to %1."), existing, declined);
                return;
            }
            m_document.allowReplace(existing);
            save();
            // The other list asked for meanwhile opens once this one is saved (or says it still waits).
            if (!toOpen.isEmpty() && (!m_document.hasPendingEdits() || m_document.isWaitingToSave()))
                openList(toOpen);
        });
}

// ---- Choosing and opening ----

void ListSession::chooseLocation()
{
    askToChoose({tr("Buzzword file location"), listChooserStart(m_location),
                 {tr("Quibbleton Files (buzzword.txt)"), tr("Text Files (*.txt)"), tr("All Files (*)")}});
}

void ListSession::askToChoose(FileRequest request)
{
    askForFile(request, FileUse::Open, [this, request](const std::optional<QString> &chosen) mutable {
        if (!chosen) {
            storeLocation(); // cancelled: the location stays as it is
            return;
        }
        const ListFileProblem problem = ListLocation::checkChosen(*chosen);
        if (!problem) {
            m_unusableLocation.clear();
            setLocation(QDir::toNativeSeparators(*chosen));
            storeLocation();
            return;
        }
        request.presetPath = listChooserStart(*chosen);
        ask({tr("Buzzword file location"), listProblemText(problem), tr("Please choose another file.")},
            [this, request](Question::Answer) { askToChoose(request); });
    });
}

void ListSession::chooseListToOpen()
{
    askForFile({tr("Open list"), listChooserStart(m_location),
                // Lists have any name: text files first.
                {tr("Text Files (*.txt)"), tr("Quibbleton Files (buzzword.txt)"), tr("All Files (*)")}},
               FileUse::Open, [this](const std::optional<QString> &chosen) {
                   if (chosen)
                       openList(*chosen);
               });
}

void ListSession::openList(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile()) {
        tell(tr("Open list"),
             (file.exists() ? tr("%1 is not a file.") : tr("%1 does not exist.")).arg(QDir::toNativeSeparators(path)));
        return;
    }
    // A PDF, a picture or a program is never taken as the list, nor its location.
    if (const ListFileProblem problem = checkListFile(path, ListFileUse::Read); problem) {
        tell(tr("Open list"), listProblemText(problem));
        return;
    }
    // The list shown goes to its own file first; what cannot be saved stays, and so does the list.
    if (m_document.hasPendingEdits())
        save();
    if (m_document.hasPendingEdits()) {
        if (!m_replaceAsked.isEmpty())
            m_openWhenSaved = path; // the user is asked whether the save may replace a file: open after a yes
        else if (m_document.isWaitingToSave())
            tell(tr("Open list"),
                 tr("The buzzword list is still being saved. Open the other list once it is saved."));
        return;
    }
    m_list.ReplaceAll(QStringList{}); // a file that cannot be read leaves none of the other list behind
    setLocation(QDir::toNativeSeparators(file.absoluteFilePath()));
    storeLocation();
    read();
}

// ---- Editing ----

void ListSession::add(const QString &text)
{
    // A pasted text of several lines adds one entry a line, saved once.
    bool added = false;
    for (const QString &entry : entriesFromText(text)) {
        if (!m_list.entries().contains(entry)) { // exact and case-sensitive
            m_list.AddItem(entry);
            added = true;
        }
    }
    if (added)
        save();
}

void ListSession::remove(int row)
{
    if (row < 0 || row >= m_list.ListCount())
        return;
    m_list.RemoveItem(row);
    save();
}

void ListSession::clearAll()
{
    ask({tr("Re-engineer"), tr("Re-engineering the list will remove all buzzwords!\nAre you sure?"), {},
         Question::Icon::Question, Question::Buttons::YesNo, Question::Answer::No},
        [this](Question::Answer answer) {
            if (answer != Question::Answer::Yes)
                return;
            m_list.Clear();
            save();
        });
}
