/*
 * Turns an OutputProblem into one translated sentence for the user. OutputProblemText::sentence
 * picks the wording by the problem's kind and fills in the subject and the reason.
 * outputProblemText then puts the name of a PDF file the problem kept from being written in front
 * of that sentence. Both use the OutputProblemText translation context, so the outer "%1 was not
 * written: %2" is the same string that PdfNotWritten and PdfNeverOpened use.
 */
#include "session/outputproblemtext.h"

#include "files/filefailure.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Gives tr() a translation context of its own; the class holds no state.
class OutputProblemText
{
    Q_DECLARE_TR_FUNCTIONS(OutputProblemText)
public:
    // Gives an empty string for Kind::None and for any kind the switch does not name, so callers
    // can test isEmpty() for "nothing to tell".
    static QString sentence(const OutputProblem &problem)
    {
        using Kind = OutputProblem::Kind;
        // Only the file kinds use `shown`; the printer and picture kinds put problem.subject in as
        // it stands.
        const QString shown = QDir::toNativeSeparators(problem.subject);
        // The system's words where it gave an error number, else as it put them.
        const QString why = problem.systemError ? fileFailureReason(problem.systemError) : problem.detail;
        // Every case returns, so a kind with no case here falls through to the empty string at the
        // end.
        switch (problem.kind) {
        case Kind::None:
            return {};
        case Kind::PdfIsTheList:
            return tr("%1 is the buzzword list, so it is not replaced by a PDF file. Choose another name.").arg(shown);
        case Kind::PdfOverOtherFile:
            return tr("%1 already exists and is not a PDF file, so it is not replaced. Choose another name.").arg(shown);
        case Kind::PdfIsFolder:
            return tr("%1 is a folder, not a file.").arg(shown);
        case Kind::PdfNotRegularFile:
            return tr("%1 is not a regular file (it is a device or a pipe), so no PDF file is written there.").arg(shown);
        case Kind::PdfCannotLookAt:
            return tr("%1 could not be looked at (%2), so it is not replaced.").arg(shown, why);
        case Kind::PdfCannotOpen:
            return tr("%1 cannot be written: %2").arg(shown, why);
        case Kind::PdfNotWritten:
            return tr("%1 was not written: %2").arg(shown, why);
        // Uses the PdfNotWritten wording with a fixed reason in place of `why`, so it needs no
        // system error or detail.
        case Kind::PdfNeverOpened:
            return tr("%1 was not written: %2").arg(shown, tr("it was never opened"));
        case Kind::PdfIncomplete:
            return tr("the PDF document could not be completed");
        case Kind::PdfCannotDraw:
            return tr("The PDF file cannot be drawn on.");
        case Kind::PdfNoFurtherPage:
            return tr("The PDF file cannot take another page.");
        case Kind::PreviewCannotDraw:
            return tr("The preview window cannot be drawn on.");
        case Kind::CardOutsidePaint:
            return tr("The card is drawn only while the window paints.");
        case Kind::PictureUnreadable:
            return tr("The card picture %1 could not be read.").arg(problem.subject);
        case Kind::PrintServiceNotRunning:
            return tr("The print service is not running.");
        case Kind::DefaultPrinterMissing:
            return tr("The default printer %1 does not exist.").arg(problem.subject);
        case Kind::NoDefaultPrinter:
            return tr("No default printer is set up.");
        // The queue's own message, when there is one, goes on a line of its own: detail "Paused"
        // gives "The printer X is not accepting jobs.\nPaused".
        case Kind::QueueNotAccepting: {
            const QString text = tr("The printer %1 is not accepting jobs.").arg(problem.subject);
            return problem.detail.isEmpty() ? text : text + u'\n' + problem.detail;
        }
        case Kind::PrinterUnusable:
            return tr("The printer %1 cannot be used.").arg(problem.subject);
        case Kind::JobNotAccepted:
            return tr("The printer %1 did not accept the job.").arg(problem.subject);
        case Kind::JobNotFinished:
            return tr("The printer %1 could not finish the job.").arg(problem.subject);
        case Kind::PrintLibraryNotLoaded:
            return tr("The print system's library could not be loaded: %1").arg(problem.detail);
        case Kind::PrintLibraryIncomplete:
            return tr("The print system's library %1 lacks %2.").arg(problem.subject, problem.detail);
        case Kind::NotAnswering:
            return tr("The print service is not answering.");
        // Unexpected carries its whole text in detail, so an empty detail gives an empty sentence,
        // which counts as no problem.
        case Kind::Unexpected:
            return problem.detail;
        }
        return {};
    }
};

} // namespace

// Without a sentence or a file name, the sentence goes out alone. Otherwise sentence "The PDF file
// cannot take another page." with file "/tmp/a.pdf" gives "/tmp/a.pdf was not written: The PDF
// file cannot take another page.", with problem.file as it stands.
QString outputProblemText(const OutputProblem &problem)
{
    const QString text = OutputProblemText::sentence(problem);
    // A drawing failure that kept a PDF file from being written names the file.
    if (text.isEmpty() || problem.file.isEmpty())
        return text;
    return OutputProblemText::tr("%1 was not written: %2").arg(problem.file, text);
}
