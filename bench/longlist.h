#pragma once
// A long buzzword list for the benchmarks: office jargon, some of it with
// accents, in whatever case its author typed it. The same phrases come out
// in the same order every time, so runs can be compared.

#include <QStringList>

// 32,767 lines (the largest signed 16-bit count) stands for the longest list
// anyone is likely to keep.
inline constexpr int LongListLines = 32767;

// `LongListLines` different phrases, in the order they were made up.
QStringList longListEntries();
