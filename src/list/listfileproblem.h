#pragma once
// Why a file cannot be read or written as the buzzword list, as a value: its
// kind, the file and the system's error. The list never words it; the
// session does, once, for the window and the command line alike
// (session/fileproblemtext.h).

#include <QObject>
#include <QString>

struct ListFileProblem
{
    Q_GADGET
public:
    enum class Kind {
        None,
        Folder,        // the path names a folder
        DeviceOrPipe,  // a device, pipe or socket
        TooLarge,      // a regular file over LargestBuzzwordFile
        NotText,       // a known binary format, or NUL bytes
        ReadOnly,      // marked read-only (Write only)
        MissingFolder, // its folder does not exist (Write only); `path` is the folder
        FolderWriteProtected, // its folder takes no new file (a chosen location only); `path` is the folder
        SystemError,   // the path could not be looked at or opened; see systemError
        // Reading
        CannotOpen,    // systemError
        ReadFailedPartWay, // systemError; the complete lines before it were kept
        KeptChanging,  // written to on every try while it was read
        // Writing
        NoPath,        // no file is set
        NotFullPath,   // a relative path
        FolderUnusable, // `path` is the folder, systemError
        NotAFolder,    // `path` names what stands where the folder should be
        ListTooLarge,  // the list would take `size` bytes, over the limit
        CannotCreate,  // systemError
        CannotWrite,   // systemError
        JournalFailed, // the copy kept first in `otherPath` failed (systemError): nothing written
        KeptAsItIs,    // the user chose to keep the file there as it is
    };
    Q_ENUM(Kind)
    // What a file that is not text looks like, to name it for the user.
    enum class Format { Unknown, Pdf, Png, Jpeg, Gif, Zip, OfficeDocument, Program, Gzip, Described };

    Kind kind = Kind::None;
    QString path;           // the file the problem is about (the folder where said)
    Format format = Format::Unknown;
    int systemError = 0;    // errno
    QString description{};  // what libmagic calls it, for Format::Described
    qint64 size = 0;        // bytes, for ListTooLarge
    QString otherPath{};    // the journal's folder, for JournalFailed

    explicit operator bool() const { return kind != Kind::None; }

    static ListFileProblem of(Kind kind, const QString &path, int systemError = 0)
    {
        ListFileProblem problem;
        problem.kind = kind;
        problem.path = path;
        problem.systemError = systemError;
        return problem;
    }
};
