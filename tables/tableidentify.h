#pragma once

#include "model/fontreading.h"
#include "tables/tablelayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace kelvane {

// One way to read an unknown table, with how much its digits and letters look like a font:
// 0 (noise) to 1 (the reference font's own dots).
struct TableCandidate
{
    TableLayout layout;
    double score = 0;
    FontDots dots{};
};

// Below this a candidate is noise rather than a font (the score is FontJudge's, see
// export/fontlikeness.h). tests/tst_identifycorpus.cpp measures it: real fonts in every layout
// score 0.71 and more, noise of every kind (random bytes, text, code, compressed data,
// firmware's other tables) 0.40 at most; the cut-off sits in the middle.
inline constexpr double PlausibleScore = 0.55;

// The layouts to try: records of minBytes..maxBytes, headers of 0..maxSkip, and whether the
// table holds the codes in order from a first code (else it holds the 256 codes, placed).
struct IdentifyScope
{
    int minBytes = 5;
    int maxBytes = 16;
    int minSkip = 0;
    int maxSkip = 64;
    bool placed = false;
};

// The best candidates, best first, over rows and columns, top or bottom row first, every first
// bit and direction, records of 5..16 bytes, headers of 0..64 bytes (or numbers), first codes
// 0, 0x10 and 0x20 and top rows 0 and 1. Each layout reads the whole table as import-raw would
// (crop set when some dot falls outside the window, count when data is left over).
[[nodiscard]] QList<TableCandidate> identifyTable(QByteArrayView bytes, const FontDots &reference,
                                                  int keep = 3, const IdentifyScope &scope = {});

// A candidate of a file: the table it reads (--array, when the file holds several), the list
// that gives its codes (--codes) and the character set of its keys (--charset).
struct FileCandidate
{
    TableCandidate candidate;
    QString array;
    QString codes;
    QString charset;
};

// Every table of the file (and, for a table of records, each list of characters as long as
// it), every layout of each, ranked together, best first. array limits it to that table. Runs
// of dots (bit strings) are split at each record size they split at; records of lists are also
// read one number a dot (--dots), and a flat table whose records start with rising codes by
// those codes (--code-bytes).
[[nodiscard]] QList<FileCandidate> identifyFile(QByteArrayView input, const FontDots &reference,
                                                const QString &array = {}, int keep = 3);
// "--layout", "rows", ..., "--array", "font", "--codes", "lookup": the options of its line.
[[nodiscard]] QStringList candidateArguments(const FileCandidate &candidate);

// The options that import the table so: "--layout rows --first-bit 4 --bytes 8 --crop".
[[nodiscard]] QString layoutArguments(const TableLayout &layout);

// Glyphs side by side as '#'/'.' art, 7 lines, a blank column between glyphs.
[[nodiscard]] QByteArray glyphPreview(const FontDots &dots, const QList<int> &codes);

} // namespace kelvane
