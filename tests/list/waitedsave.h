#pragma once
// A save as the window makes it, waited for: `saveWhenFree`, and when that
// waits (for another copy's lock, for a file still being written), the
// `saveFinished` that ends it. For tests and the test tools that write the
// list as a second copy would.

#include "files/filefailure.h"
#include "list/listdocument.h"
#include "list/listfileproblem.h"

#include <QMetaEnum>
#include <QTest>

#include <optional>

inline constexpr auto NoProblem = ListFileProblem::Kind::None;

inline ListDocument::SaveResult saveAndWait(ListDocument &document, const QString &path,
                                            const ListDocument::ConfirmReplace &confirmReplace = {})
{
    const ListDocument::SaveResult now = document.saveWhenFree(path, confirmReplace);
    if (now.status != ListDocument::SaveResult::Status::Waiting)
        return now;
    std::optional<ListDocument::SaveResult> finished;
    const QMetaObject::Connection connection = QObject::connect(
        &document, &ListDocument::saveFinished, [&finished](const ListDocument::SaveResult &result) { finished = result; });
    const bool ended = QTest::qWaitFor([&] { return finished.has_value(); }, 30000);
    QObject::disconnect(connection);
    return ended ? *finished : now; // still Waiting: the caller's check fails
}

// The problem as a test failure shows it: its kind, file and errno; empty for none.
inline QByteArray problemText(const ListFileProblem &problem)
{
    if (!problem)
        return {};
    return QByteArray(QMetaEnum::fromType<ListFileProblem::Kind>().valueToKey(int(problem.kind))) + ' '
        + problem.path.toUtf8() + " errno " + QByteArray::number(problem.systemError);
}

inline QByteArray folderFailureText(const FolderFailure &failure)
{
    if (!failure)
        return {};
    return (failure.kind == FolderFailure::Kind::NotAFolder ? "NotAFolder " : "CannotCreate ")
        + failure.path.toUtf8() + " errno " + QByteArray::number(failure.systemError);
}
