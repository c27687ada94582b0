#pragma once
// Shared by the fuzz targets: a failed check prints what went wrong and
// aborts, which libFuzzer records as a crash (keeping the input) and which
// fails the replay test in the ordinary build.

#include <QtGlobal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void fuzzFail(const char *format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

[[noreturn]] inline void fuzzFail(const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("fuzz check failed: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    std::fflush(stderr);
    std::abort();
}
