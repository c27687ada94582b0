/*
 * Turns the problems reported by the list and file layers into one translatable sentence each. The
 * helpers sit in a class inside an anonymous namespace so that Q_DECLARE_TR_FUNCTIONS gives them
 * tr() with a context of their own. The three free functions only forward to it. Paths are shown
 * with the platform's separators, and system errors are put into words by fileFailureReason.
 */
#include "session/fileproblemtext.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class FileProblemText
{
    Q_DECLARE_TR_FUNCTIONS(FileProblemText)
public:
    // Empty for Unknown and Described; sentence words those two itself, so they never reach this
    // as a %2.
    static QString formatName(ListFileProblem::Format format)
    {
        switch (format) {
        case ListFileProblem::Format::Pdf: return tr("a PDF document");
        case ListFileProblem::Format::Png: return tr("a PNG picture");
        case ListFileProblem::Format::Jpeg: return tr("a JPEG picture");
        case ListFileProblem::Format::Gif: return tr("a GIF picture");
        // Office documents are ZIP archives, so a ZIP signature alone cannot tell the two apart.
        case ListFileProblem::Format::Zip: return tr("a ZIP archive or an office document");
        case ListFileProblem::Format::OfficeDocument: return tr("an office document");
        case ListFileProblem::Format::Program: return tr("a program");
        case ListFileProblem::Format::Gzip: return tr("a compressed file");
        case ListFileProblem::Format::Unknown:
        case ListFileProblem::Format::Described: break;
        }
        return {};
    }

    static QString sentence(const ListFileProblem &problem)
    {
        using Kind = ListFileProblem::Kind;
        const QString shown = QDir::toNativeSeparators(problem.path);
        // Worked out for every kind, though only the kinds that name a system reason use it.
        const QString reason = fileFailureReason(problem.systemError);
        switch (problem.kind) {
        case Kind::None:
            return {};
        case Kind::Folder:
            return tr("%1 is a folder, not a file.").arg(shown);
        case Kind::DeviceOrPipe:
            return tr("%1 is not a regular file (it is a device or a pipe), so it is not used as a list.").arg(shown);
        case Kind::TooLarge:
            return tr("%1 is larger than 64 MiB, too large for a buzzword list.").arg(shown);
        case Kind::NotText:
            // Described quotes the system's own description of the file; Unknown says binary data;
            // every other format is named by formatName.
            if (problem.format == ListFileProblem::Format::Described)
                return tr("%1 is not a text file (the system calls it “%2”), so it is not used as a list.")
                    .arg(shown, problem.description);
            if (problem.format == ListFileProblem::Format::Unknown)
                return tr("%1 is not a text file (it holds binary data), so it is not used as a list.").arg(shown);
            return tr("%1 is not a text file (it is %2), so it is not used as a list.")
                .arg(shown, formatName(problem.format));
        case Kind::ReadOnly:
            return tr("%1 is read-only.").arg(shown);
        case Kind::MissingFolder:
            return tr("The folder %1 does not exist.").arg(shown);
        case Kind::FolderWriteProtected:
            return tr("The folder %1 is write-protected.").arg(shown);
        case Kind::SystemError:
            // Both values go into one arg() call, so a path that itself contains "%2" is not
            // overwritten by the reason.
            return tr("%1 could not be used (%2).").arg(shown, reason);
        case Kind::CannotOpen:
            return tr("%1 could not be opened (%2).").arg(shown, reason);
        case Kind::ReadFailedPartWay:
            return tr("Reading %1 failed part-way (%2).").arg(shown, reason);
        case Kind::KeptChanging:
            return tr("%1 kept changing while it was read.").arg(shown);
        case Kind::NoPath:
            return tr("No file is set for the buzzword list.");
        case Kind::NotFullPath:
            return tr("%1 is not a full path.").arg(shown);
        case Kind::FolderUnusable:
            return tr("The folder %1 could not be used (%2).").arg(shown, reason);
        case Kind::NotAFolder:
            return tr("%1 is not a folder.").arg(shown);
        case Kind::ListTooLarge:
            return tr("The list would take %1 MiB in %2, more than the 64 MiB a buzzword list may have, "
                      "so it is not saved. Remove some entries.")
                .arg(QString::number(double(problem.size) / (1024 * 1024), 'f', 1), shown);
        case Kind::CannotCreate:
            return tr("%1 could not be created (%2).").arg(shown, reason);
        case Kind::CannotWrite:
            return tr("%1 could not be written (%2).").arg(shown, reason);
        case Kind::JournalFailed:
            // Names two files: the list that was not written, and otherPath, where the copy could
            // not be kept.
            return tr("%1 was not written: a copy of the change could not first be kept in %2 (%3), "
                      "and without it a crash could leave the list half written.")
                .arg(shown, QDir::toNativeSeparators(problem.otherPath), reason);
        case Kind::KeptAsItIs:
            return tr("%1 was kept as it is, so this change is not saved there.").arg(shown);
        }
        // Reached only by a value outside the enum; like the other switches, this one has no
        // default, so an unlisted kind is flagged by the compiler.
        return {};
    }

    static QString sentence(const FolderFailure &failure)
    {
        const QString shown = QDir::toNativeSeparators(failure.path);
        switch (failure.kind) {
        case FolderFailure::Kind::None:
            return {};
        case FolderFailure::Kind::NotAFolder:
            return tr("%1 is not a folder.").arg(shown);
        case FolderFailure::Kind::CannotCreate:
            // Only CannotCreate has a system error to give.
            return tr("The folder %1 could not be created (%2).").arg(shown, fileFailureReason(failure.systemError));
        }
        return {};
    }

    static QString notAFullPath(const QString &typed)
    {
        return tr("\u201c%1\u201d is not a full path. Type one that starts with / "
                  "(or ~/ for your home folder), or choose the file with the \u201c...\u201d button.")
            .arg(typed);
    }
};

} // namespace

// The free functions keep the helper class out of the header.
QString listProblemText(const ListFileProblem &problem)
{
    return FileProblemText::sentence(problem);
}

QString folderFailureText(const FolderFailure &failure)
{
    return FileProblemText::sentence(failure);
}

QString notAFullPathText(const QString &typed)
{
    return FileProblemText::notAFullPath(typed);
}
