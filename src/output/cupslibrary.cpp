/*
 * Loads libcups at run time and fills a CupsLibrary with pointers to the functions the print code
 * calls. load() opens the library by name and major version and resolves each symbol. It throws
 * SurfaceError when the library does not load, or names every symbol that is absent. get() runs
 * load() once into a function-local static that keeps either the table or the problem, so each
 * later call returns that same table or rethrows that same problem.
 */
#include "output/cupslibrary.h"

#include "cards/drawsurface.h"

#include <QLibrary>
#include <QStringList>

#include <variant>

using namespace Qt::StringLiterals;

namespace {


} // namespace

CupsLibrary CupsLibrary::load(const QString &name, int version)
{
    // The library stays loaded when `library` goes: QLibrary unloads only when asked.
    QLibrary library(name, version);
    if (!library.load())
        throw SurfaceError(OutputProblem::of(OutputProblem::Kind::PrintLibraryNotLoaded, name, library.errorString()));
    CupsLibrary cups;
    QStringList missing;
    // Casts the untyped address QLibrary returns to the field's own pointer type. A null result
    // leaves the field null and records the symbol, so every absent name is reported together
    // rather than only the first.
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
        throw SurfaceError(
            OutputProblem::of(OutputProblem::Kind::PrintLibraryIncomplete, library.fileName(), missing.join(u", "_s)));
    return cups;
}

const CupsLibrary &CupsLibrary::get()
{
    // Loaded once (thread-safe) and never changed after; a library that is
    // missing stays missing for the run, so the problem is kept too.
    static const std::variant<CupsLibrary, OutputProblem> loaded = []() -> std::variant<CupsLibrary, OutputProblem> {
        try {
            // With version 2, QLibrary looks for the file carrying major version 2, such as
            // libcups.so.2 on Linux.
            return load(u"cups"_s, 2);
        } catch (const SurfaceError &error) {
            return error.problem();
        }
    }();
    if (const auto *problem = std::get_if<OutputProblem>(&loaded))
        throw SurfaceError(*problem);
    return std::get<CupsLibrary>(loaded);
}
