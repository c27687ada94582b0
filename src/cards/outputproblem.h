#pragma once
// Why a sheet could not be drawn, printed or saved, as a value: its kind and
// what it is about. The surfaces, the output and the run only say what
// happened; the session words it, once, for the window and the command line
// alike (session/outputproblemtext.h).

#include <QMetaEnum>
#include <QObject>
#include <QString>

struct OutputProblem
{
    Q_GADGET
public:
    enum class Kind {
        None,
        // Where a PDF file may go; `subject` is the file as given.
        PdfIsTheList,      // the buzzword list in use, under any name
        PdfOverOtherFile,  // an existing file that is not a PDF file
        PdfIsFolder,
        PdfNotRegularFile, // a device, pipe or socket
        PdfCannotLookAt,   // systemError
        // Writing the PDF file; `subject` is the file as shown.
        PdfCannotOpen,     // systemError, else `detail` (the system's words)
        PdfNotWritten,     // systemError, else `detail`
        PdfNeverOpened,
        // Drawing; `file` names the PDF file this kept from being written.
        PdfIncomplete,     // the document could not be ended
        PdfCannotDraw,
        PdfNoFurtherPage,
        PreviewCannotDraw,
        CardOutsidePaint,  // the card window is drawn only while it paints
        PictureUnreadable, // `subject` is the picture
        // Printing; `subject` is the printer.
        PrintServiceNotRunning,
        DefaultPrinterMissing, // the default named does not exist
        NoDefaultPrinter,
        QueueNotAccepting, // `detail`: the print service's words on the queue, if any
        PrinterUnusable,
        JobNotAccepted,
        JobNotFinished,
        PrintLibraryNotLoaded,  // `detail`: the loader's words
        PrintLibraryIncomplete, // `subject` is the library, `detail` the missing names
        NotAnswering,      // the print service did not answer in time
        Unexpected,        // `detail`: what was thrown
    };
    Q_ENUM(Kind)

    Kind kind = Kind::None;
    QString subject;
    int systemError = 0; // errno
    QString detail{};
    QString file{};

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const OutputProblem &) const = default;
    // The kind as the code names it ("NoDefaultPrinter"), never for the user.
    const char *kindName() const { return QMetaEnum::fromType<Kind>().valueToKey(int(kind)); }

    static OutputProblem of(Kind kind, const QString &subject = {}, int systemError = 0)
    {
        OutputProblem problem;
        problem.kind = kind;
        problem.subject = subject;
        problem.systemError = systemError;
        return problem;
    }
    static OutputProblem of(Kind kind, const QString &subject, const QString &detail)
    {
        OutputProblem problem = of(kind, subject);
        problem.detail = detail;
        return problem;
    }
};
