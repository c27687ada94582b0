#include "output/cupslibrary.h"

#include "cards/drawsurface.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

#include <variant>

using namespace Qt::StringLiterals;

namespace {

// The sentences this file words, translated under a context of their own.
class CupsLibraryText
{
    Q_DECLARE_TR_FUNCTIONS(CupsLibrary)
};

} // namespace

CupsLibrary CupsLibrary::load(const QString &name, int version)
{
    // The library stays loaded when `library` goes: QLibrary unloads only when asked.
    QLibrary library(name, version);
    if (!library.load())
        throw SurfaceError(CupsLibraryText::tr("The print system's library could not be loaded: %1").arg(library.errorString()));
    CupsLibrary cups;
    QStringList missing;
    const auto resolve = [&](auto &function, const char *symbol) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(symbol));
        if (!function)
            missing.append(QString::fromLatin1(symbol));
    };
    resolve(cups.cupsServer, "cupsServer");
    resolve(cups.ippPort, "ippPort");
    resolve(cups.cupsEncryption, "cupsEncryption");
    resolve(cups.httpConnect2, "httpConnect2");
    resolve(cups.httpClose, "httpClose");
    resolve(cups.httpAssembleURIf, "httpAssembleURIf");
    resolve(cups.ippNewRequest, "ippNewRequest");
    resolve(cups.ippAddString, "ippAddString");
    resolve(cups.ippAddStrings, "ippAddStrings");
    resolve(cups.cupsDoRequest, "cupsDoRequest");
    resolve(cups.ippGetStatusCode, "ippGetStatusCode");
    resolve(cups.ippFindAttribute, "ippFindAttribute");
    resolve(cups.ippGetBoolean, "ippGetBoolean");
    resolve(cups.ippGetInteger, "ippGetInteger");
    resolve(cups.ippGetString, "ippGetString");
    resolve(cups.ippDelete, "ippDelete");
    resolve(cups.cupsGetNamedDest, "cupsGetNamedDest");
    resolve(cups.cupsFreeDests, "cupsFreeDests");
    resolve(cups.cupsLastError, "cupsLastError");
    resolve(cups.cupsLastErrorString, "cupsLastErrorString");
    resolve(cups.pwgMediaForPWG, "pwgMediaForPWG");
    resolve(cups.pwgMediaForPPD, "pwgMediaForPPD");
    if (!missing.isEmpty())
        throw SurfaceError(CupsLibraryText::tr("The print system's library %1 lacks %2.")
                               .arg(library.fileName(), missing.join(u", "_s)));
    return cups;
}

const CupsLibrary &CupsLibrary::get()
{
    // Loaded once (thread-safe) and never changed after; a library that is
    // missing stays missing for the run, so the reason is kept too.
    static const std::variant<CupsLibrary, QString> loaded = []() -> std::variant<CupsLibrary, QString> {
        try {
            return load(u"cups"_s, 2);
        } catch (const SurfaceError &error) {
            return error.reason();
        }
    }();
    if (const auto *reason = std::get_if<QString>(&loaded))
        throw SurfaceError(*reason);
    return std::get<CupsLibrary>(loaded);
}
