#pragma once
// libcups, loaded when the program first talks to the print system rather
// than when it starts: linked in, libcups and the libraries it needs (TLS,
// Kerberos, Avahi, ...) would be loaded at every start, printing or not.
// Qt's own CUPS support loads it the same way.

#include <cups/cups.h>

#include <QString>

struct CupsLibrary
{
    // The functions this program calls, named and typed as in <cups/cups.h>.
    decltype(&::cupsServer) cupsServer = nullptr;
    decltype(&::ippPort) ippPort = nullptr;
    decltype(&::cupsEncryption) cupsEncryption = nullptr;
    decltype(&::httpConnect2) httpConnect2 = nullptr;
    decltype(&::httpClose) httpClose = nullptr;
    decltype(&::httpAssembleURIf) httpAssembleURIf = nullptr;
    decltype(&::ippNewRequest) ippNewRequest = nullptr;
    decltype(&::ippAddString) ippAddString = nullptr;
    decltype(&::ippAddStrings) ippAddStrings = nullptr;
    decltype(&::cupsDoRequest) cupsDoRequest = nullptr;
    decltype(&::ippGetStatusCode) ippGetStatusCode = nullptr;
    decltype(&::ippFindAttribute) ippFindAttribute = nullptr;
    decltype(&::ippGetBoolean) ippGetBoolean = nullptr;
    decltype(&::ippGetInteger) ippGetInteger = nullptr;
    decltype(&::ippGetString) ippGetString = nullptr;
    decltype(&::ippDelete) ippDelete = nullptr;
    decltype(&::cupsGetNamedDest) cupsGetNamedDest = nullptr;
    decltype(&::cupsFreeDests) cupsFreeDests = nullptr;
    decltype(&::cupsLastError) cupsLastError = nullptr;
    decltype(&::cupsLastErrorString) cupsLastErrorString = nullptr;
    decltype(&::pwgMediaForPWG) pwgMediaForPWG = nullptr;
    decltype(&::pwgMediaForPPD) pwgMediaForPPD = nullptr;

    // libcups, loaded on the first call and kept for the whole run. Throws
    // SurfaceError saying what is missing when it cannot be loaded.
    static const CupsLibrary &get();

    // Loads the library `name` (as QLibrary takes it) of major version
    // `version` and resolves every function above. Throws SurfaceError
    // saying what is missing.
    static CupsLibrary load(const QString &name, int version);
};
