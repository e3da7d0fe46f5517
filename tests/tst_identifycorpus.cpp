// identify's judgement calibrated on real fonts and on noise of many kinds: every real font,
// written in the layouts identify knows, must come out of candidate 1 exactly, and nothing of
// the noise may be called a font. The fonts are the tables of real projects (tests/data/
// realworld, each with the dots its project draws) and the small X11 fonts Debian ships.

#include "cli/reasonwording.h"
#include "fontimport/fontimport.h"
#include "fontimport/fontmagic.h"
#include "fontimport/importchoice.h"
#include "model/fontreading.h"
#include "sourcetext/sourcetree.h"
#include "tables/referencefont.h"
#include "tables/tablecoding.h"
#include "tables/tableidentify.h"
#include "tables/tablereading.h"
#include "tables/tablewriter.h"
#include "tests/support/clirun.h"
#include "tests/support/noise.h"
#include "tests/support/realworld.h"
#include "tests/support/systemfonts.h"

#include <QDir>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <random>

#include <bit>
#include <cmath>
#include <functional>

using namespace kelvane;
using namespace kelvane::test;
using namespace Qt::StringLiterals;

namespace {

// Under the sanitizers every CorpusStep-th case runs, so that the test keeps to its time.
#ifndef KELVANE_CORPUS_STEP
#define KELVANE_CORPUS_STEP 1
#endif
// The least case counts the tests ask for are divided by this step as well: with a step of 10, 200
// cases are enough where 2000 are needed otherwise.
constexpr int CorpusStep = KELVANE_CORPUS_STEP;

// A font to write and find again. The name is "project/table" or the X11 file's name; the failure
// summary groups by the text before the first comma, so a name must not contain one.
struct RealFont
{
    QString name;
    FontDots dots{};
};

// Every real table with digits and letters, in its 5 x 7 window (where either will do, the one
// that leaves out fewer dots).
QList<RealFont> realWorldFonts()
{
    QList<RealFont> fonts;
    for (const Manifest &line : manifest()) {
        const QList<int> tops = windowTops(line.windowTop);
        // Where the manifest allows both windows, the comparison itself is the top row: 12 dots
        // left out at top 0 and 3 at top 1 give true, that is 1. A tie gives 0.
        const int top = tops.size() == 1 ? tops.first() : line.outsideTop1 < line.outsideTop0;
        const FontDots dots =
            windowOf(readGlyphs(RealWorld + line.project + u'/' + line.glyphsFile), top);
        if (dots[u'A'] != 0 && dots[u'a'] != 0 && dots[u'0'] != 0)
            fonts.append({line.project + u'/' + line.table, dots});
    }
    return fonts;
}

// Debian's small X11 fonts (xfonts-base), each code page of them, read by the font importer.
QList<RealFont> x11Fonts()
{
    QList<RealFont> fonts;
    // Sorted by name, so that each font keeps its index from run to run; writeFont picks the
    // layouts by that index.
    const QStringList files = QDir(XMisc).entryList(
        {"4x6*.pcf.gz", "5x7*.pcf.gz", "5x8*.pcf.gz"}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        FontImportOptions options;
        options.crop = true;
        fonts.append({file, importFont(XMisc + file, options).dots});
    }
    return fonts;
}

// The layouts the real fonts are written in: rows and columns, each first bit, records of
// 5..16 bytes, top rows 0 and 1, headers and first codes.
QList<TableLayout> corpusLayouts()
{
    // The part of a layout that says which codes the table holds and how many header bytes come
    // first. An empty firstCode or count is passed on empty, and encodedSpan then settles the
    // codes.
    struct Span
    {
        int skip;
        std::optional<int> firstCode;
        std::optional<int> count;
    };
    // For example {4, 0x20, 96} is a 4-byte header and then the codes 0x20 to 0x7F, and {6, 0x20,
    // 95} stops one code earlier, at 0x7E.
    const QList<Span> spans = {{0, {}, {}},   {4, 0x20, 96}, {2, 0, {}},   {0, 0x10, {}},
                               {0, 0x20, {}}, {6, 0x20, 95}, {16, 0x10, {}}, {1, 0, 128}};
    QList<TableLayout> layouts;
    for (RawLayout kind : {RawLayout::Rows, RawLayout::Columns})
        for (int firstBit : kind == RawLayout::Rows ? QList<int>{4, 0, 7, 6, 5} : QList<int>{0, 7, 6})
            for (int bytes : {5, 6, 7, 8, 9, 12, 16})
                for (int topRow : {0, 1})
                    for (const Span &span : spans) {
                        // At most 8 choices of kind and first bit x 7 record sizes x 2 top rows x
                        // 8 spans = 896 layouts; those that layoutProblem objects to are dropped.
                        // The order matters, as writeFont steps through the list by index.
                        TableLayout layout;
                        layout.layout = kind;
                        layout.firstBit = firstBit;
                        layout.bytesPerGlyph = bytes;
                        layout.topRow = topRow;
                        layout.skip = span.skip;
                        layout.firstCode = span.firstCode;
                        layout.count = span.count;
                        if (!layoutProblem(layout))
                            layouts.append(layout);
                    }
    return layouts;
}

// The font's dots in the codes a table of that layout covers; blank elsewhere.
FontDots coveredDots(const FontDots &dots, const TableLayout &layout)
{
    // A table can't give back glyphs it does not hold: with first code 0x20 everything below must
    // be expected blank. The check against GlyphCount keeps a span that runs past the last code
    // inside the array.
    const TableSpan span = encodedSpan(layout);
    FontDots covered{};
    for (int code = span.firstCode; code < span.firstCode + span.count && code < GlyphCount; ++code)
        covered[code] = dots[code];
    return covered;
}

// The result of one group of cases. The extremes start at the wrong ends of the range 0..1, so the
// first score replaces them; with no score at all, lowest stays 1 and highest stays 0.
struct Tally
{
    int cases = 0;
    int passed = 0;
    double lowest = 1;
    double highest = 0;
    QStringList failures;

    void score(double value)
    {
        lowest = qMin(lowest, value);
        highest = qMax(highest, value);
    }
};


// Bytes of a smooth curve, sampled size times over one period, as firmware keeps them.
QByteArray curve(int size, int bits, const std::function<double(double)> &f)
{
    QByteArray bytes;
    // The largest value the width can hold, 255 or 65535, stands for 1.0.
    const double top = std::pow(2.0, bits) - 1;
    for (int i = 0; i < size; ++i) {
        // The position i / size never reaches 1. For the triangle with 64 samples of 8 bits, i =
        // 16 gives t = 0.25, f = 0.5 and 127.5, which is rounded to 128.
        const quint32 v = quint32(std::lround(qBound(0.0, f(double(i) / size), 1.0) * top));
        // The low byte goes first, so a 16-bit 0x1234 is stored as 34 12.
        for (int b = 0; b < bits; b += 8)
            bytes += char((v >> b) & 0xFF);
    }
    return bytes;
}

// The lookup table of a CRC that takes the top bit first: entry n is what the byte n leaves after
// eight shifts.
QByteArray crcTable(int bits, quint32 poly)
{
    QByteArray bytes;
    for (quint32 n = 0; n < 256; ++n) {
        // The byte starts in the top eight bits of the register. With 8 bits, polynomial 0x07 and
        // n = 1, seven shifts bring the 1 to bit 7, and the eighth shifts it out and applies the
        // polynomial, which leaves 0x07.
        quint32 c = bits == 8 ? n : n << (bits - 8);
        const quint32 top = 1u << (bits - 1);
        for (int k = 0; k < 8; ++k)
            c = (c & top) ? (c << 1) ^ poly : c << 1;
        // For widths below 32 the bits shifted out are still above the register and are cut off
        // here. Width 32 needs its own mask, because shifting a 32-bit value by 32 is undefined.
        c &= bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        for (int b = 0; b < bits; b += 8)
            bytes += char((c >> b) & 0xFF);
    }
    return bytes;
}

QByteArray noteTable(int bits, int notes)
{
    QByteArray bytes;
    for (int n = 0; n < notes; ++n) {
        // Twelve notes double the frequency, and note 69 is 440 Hz. In tables wider than 8 bits it
        // is stored in tenths: 4400 = 0x1130, with the bytes 30 11 first.
        const quint32 f = quint32(std::lround(440.0 * std::pow(2.0, (n - 69) / 12.0) *
                                              (bits == 8 ? 0.5 : 10.0)));
        for (int b = 0; b < bits; b += 8)
            bytes += char((f >> b) & 0xFF);
    }
    return bytes;
}

// The digits 0-9 and A-F of a 7-segment display, segment a in bit 0, lit or inverted.
QByteArray sevenSegments(bool inverted, int repeat)
{
    // The length is passed explicitly, so the array holds 16 bytes whatever their values; a repeat
    // of 64 then makes 1024 bytes.
    const QByteArray digits("\x3f\x06\x5b\x4f\x66\x6d\x7d\x07\x7f\x6f\x77\x7c\x39\x5e\x79\x71", 16);
    QByteArray bytes;
    for (int i = 0; i < repeat; ++i)
        for (char d : digits)
            bytes += inverted ? char(~d) : d;
    return bytes;
}

// Bayer dither matrices of side 2..16, as thresholds 0..255.
QByteArray bayer(int side)
{
    // The number of bits in a coordinate. Counting trailing zeros gives it only because the sides
    // are powers of two.
    const int k = std::countr_zero(unsigned(side));
    QByteArray bytes;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int v = 0;
            for (int i = 0; i < k; ++i) {
                const int bx = (x >> i) & 1, by = (y >> i) & 1;
                // The lowest bits of x and y land in the highest bits of the threshold, which
                // keeps neighbours far apart. Side 2 gives 0 2 in the first row and 3 1 in the
                // second, and the scaling by 256 / 4 makes them 0 128 and 192 64.
                v |= (((bx ^ by) << 1) | by) << (2 * (k - 1 - i));
            }
            bytes += char(v * 256 / (side * side));
        }
    return bytes;
}

// The bytes as a C array, as firmware's source holds such tables.
QByteArray cArray(const QByteArray &bytes)
{
    QByteArray text = "static const unsigned char table[] = {\n";
    // Twelve bytes to a line, with no comma after the last. The cast to quint8 keeps bytes from
    // 0x80 up from being printed as negative numbers, and the padding writes 5 as 0x05.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text += (i % 12 == 0 ? "    " : " ") + QByteArray("0x") +
                QByteArray::number(quint8(bytes[i]), 16).rightJustified(2, '0') +
                (i + 1 < bytes.size() ? "," : "") + (i % 12 == 11 ? "\n" : "");
    return text + "\n};\n";
}

// Icons as firmware keeps them beside a font: geometric 8 x 8 shapes as row bytes.
QByteArray icons(quint32 seed, int count)
{
    // The seed fixes the whole picture sequence, so a case named by its seed can be made again.
    QRandomGenerator random(seed);
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // The kinds in order: disc, filled square, outlined diamond, outlined square, triangle
        // widening downwards, and for 5 a diagonal cross that ignores centre and radius. The
        // centre lies in 2..5 and the radius in 1..3, as the upper bound is exclusive.
        const int kind = int(random.bounded(6));
        const int cx = int(random.bounded(2, 6)), cy = int(random.bounded(2, 6));
        const int r = int(random.bounded(1, 4));
        for (int y = 0; y < 8; ++y) {
            quint8 row = 0;
            for (int x = 0; x < 8; ++x) {
                const int dx = x - cx, dy = y - cy;
                const bool lit = kind == 0   ? dx * dx + dy * dy <= r * r
                                 : kind == 1 ? std::abs(dx) <= r && std::abs(dy) <= r
                                 : kind == 2 ? std::abs(dx) + std::abs(dy) == r
                                 : kind == 3 ? (std::abs(dx) == r || std::abs(dy) == r) &&
                                                   std::abs(dx) <= r && std::abs(dy) <= r
                                 : kind == 4 ? y >= cy && std::abs(dx) <= y - cy
                                             : x == y || x == 7 - y;
                // The leftmost pixel goes to bit 7 of the row byte.
                row |= lit ? quint8(0x80 >> x) : 0;
            }
            bytes += char(row);
        }
    }
    return bytes;
}

// Any start will do, as it is wrapped to a place where a full slice fits: 1000 bytes, size 256 and
// start 7919 give 7919 % 744 = 479. A file no longer than the slice comes back whole, which also
// keeps the divisor from being 0.
QByteArray slice(const QByteArray &bytes, qsizetype start, qsizetype size)
{
    return bytes.size() <= size ? bytes : bytes.mid(start % (bytes.size() - size), size);
}

// Text, compiled code and compressed data that Debian installs everywhere.
QList<QByteArray> systemFiles(const QStringList &paths)
{
    // A path that does not exist is skipped without a word. If that empties a whole group, the
    // count of kinds at the end of noise() fails.
    QList<QByteArray> files;
    for (const QString &path : paths)
        if (QFileInfo(path).isFile())
            files.append(fileBytes(path));
    return files;
}

// One input that must not be taken for a font. The kind may be left empty when the case is made
// and filled in by label() once its group is complete.
struct NoiseCase
{
    NoiseCase(const QString &name, const QByteArray &bytes, const QString &kind = {})
        : name(name), bytes(bytes), kind(kind)
    {
    }
    QString name;
    QByteArray bytes;
    QString kind;
};

// Names the kind of the cases added since from.
void label(QList<NoiseCase> &cases, qsizetype from, const QString &kind)
{
    // A case that already has a kind keeps it, so only the unnamed ones of the range are filled
    // in.
    for (qsizetype i = from; i < cases.size(); ++i)
        if (cases[i].kind.isEmpty())
            cases[i].kind = kind;
}

void addSlices(QList<NoiseCase> &cases, const QString &kind, const QList<QByteArray> &files,
               int perFile)
{
    for (qsizetype f = 0; f < files.size(); ++f)
        for (int i = 0; i < perFile; ++i) {
            // The sizes take turns, so 50 slices of a file use each of the seven at least seven
            // times. The start depends on both the slice and the file number, which spreads the
            // slices over each file.
            const int size = QList<int>{256, 480, 1024, 1280, 2048, 2560, 4096}[i % 7];
            cases.append({u"%1 %2, %3 bytes at %4"_s.arg(kind).arg(f).arg(size).arg(i * 7919),
                          slice(files[f], qsizetype(i) * 7919 * (f + 1), size)});
        }
}

// Firmware's other tables, each also as C source text, so that both readers see them.
void addFirmwareTables(QList<NoiseCase> &cases)
{
    // Collected on their own first, because each table goes into the corpus twice, as bytes and as
    // C text, under two different kinds.
    QList<NoiseCase> tables;
    for (int size : {64, 128, 256, 360, 512, 1024})
        for (int bits : {8, 16}) {
            tables.append({u"sine %1 x %2 bits"_s.arg(size).arg(bits),
                           curve(size, bits, [](double t) { return 0.5 + 0.5 * std::sin(2 * M_PI * t); })});
            tables.append({u"quarter sine %1 x %2 bits"_s.arg(size).arg(bits),
                           curve(size, bits, [](double t) { return std::sin(M_PI / 2 * t); })});
            tables.append({u"triangle %1 x %2 bits"_s.arg(size).arg(bits),
                           curve(size, bits, [](double t) { return 1 - std::abs(2 * t - 1); })});
            for (double gamma : {1.8, 2.2, 2.5, 2.8})
                tables.append({u"gamma %1, %2 x %3 bits"_s.arg(gamma).arg(size).arg(bits),
                               curve(size, bits, [gamma](double t) { return std::pow(t, gamma); })});
            // This is log10(1 + 9t), which rises from 0 at t = 0 towards 1 at t = 1 and so fills
            // the range without clipping.
            tables.append({u"log %1 x %2 bits"_s.arg(size).arg(bits),
                           curve(size, bits, [](double t) { return std::log1p(9 * t) / std::log(10.0); })});
        }
    for (auto [bits, poly] : QList<std::pair<int, quint32>>{
             {8, 0x07}, {8, 0x31}, {8, 0x1D}, {16, 0x1021}, {16, 0x8005}, {32, 0x04C11DB7}})
        tables.append({u"CRC-%1 0x%2"_s.arg(bits).arg(poly, 0, 16), crcTable(bits, poly)});
    for (int bits : {8, 16, 32})
        for (int notes : {88, 128})
            tables.append({u"notes %1 x %2 bits"_s.arg(notes).arg(bits), noteTable(bits, notes)});
    for (int repeat : {1, 4, 16, 64})
        for (bool inverted : {false, true})
            tables.append({u"7-segment digits x%1%2"_s.arg(repeat).arg(inverted ? " inverted" : ""),
                           sevenSegments(inverted, repeat)});
    for (int side : {2, 4, 8, 16})
        tables.append({u"Bayer %1x%1"_s.arg(side), bayer(side)});
    // Seeds 1 to 24 give 16 to 200 icons, that is 128 to 1600 bytes, sizes a real font table could
    // have as well.
    for (quint32 seed = 1; seed <= 24; ++seed)
        tables.append({u"icons, seed %1"_s.arg(seed), icons(seed, int(8 + seed * 8))});
    for (const NoiseCase &table : tables) {
        cases.append({table.name, table.bytes, u"firmware table"_s});
        cases.append({table.name + u" as C"_s, cArray(table.bytes), u"firmware table as C"_s});
    }
}

// Real fonts with their glyphs put at other codes: glyph shapes, but no font.
void addShuffledFonts(QList<NoiseCase> &cases)
{
    // One generator serves all the fonts, so each gets an order of its own, and the fixed seed
    // repeats the same orders on the next run.
    QRandomGenerator random(11);
    for (const RealFont &font : realWorldFonts()) {
        QList<int> codes;
        for (int code = 0; code < GlyphCount; ++code)
            codes.append(code);
        std::shuffle(codes.begin(), codes.end(), random);
        FontDots shuffled{};
        // The codes are a permutation, so every glyph is still there exactly once and only its
        // place is wrong. This checks that the judgement looks at which glyph stands at which
        // code, not just at letter-like shapes.
        for (int code = 0; code < GlyphCount; ++code)
            shuffled[code] = font.dots[codes[code]];
        PlainFont plain;
        setFontDots(plain.table(), shuffled);
        // Fields the preset does not set keep the defaults of TableLayout.
        for (const TablePreset &preset : tablePresets()) {
            TableLayout layout;
            layout.layout = preset.layout;
            layout.firstBit = preset.firstBit;
            layout.bytesPerGlyph = preset.bytesPerGlyph;
            cases.append({font.name + u" shuffled, "_s + QLatin1StringView(preset.name),
                          encodeTable(plain.table(), layout)});
        }
    }
}

QList<NoiseCase> noiseCorpus()
{
    QList<NoiseCase> cases;
    // 6 seeds x 8 sizes x (9 ranges + 10 densities) = 912 cases, all repeatable from the seed in
    // their names.
    for (quint32 seed = 1; seed <= 6; ++seed)
        for (int size : {96, 480, 1024, 1280, 1536, 2048, 2560, 4096}) {
            for (int limit : {2, 3, 4, 8, 16, 32, 64, 128, 256})
                cases.append({u"bytes 0..%1, %2 bytes, seed %3"_s.arg(limit - 1).arg(size).arg(seed),
                              randomBytes(seed, size, limit), u"random bytes of a range"_s});
            for (int percent : {3, 10, 20, 30, 40, 50, 60, 75, 90, 97})
                cases.append({u"%1% of bits, %2 bytes, seed %3"_s.arg(percent).arg(size).arg(seed),
                              randomDots(seed, size, percent), u"random bits of a density"_s});
        }
    for (int size : {480, 1280, 2048})
        for (char byte : {'\0', '\xFF', '\x55', '\xAA', '\x0F', '\x7F', '\x80', '\x01'})
            cases.append({u"%1 bytes of 0x%2"_s.arg(size).arg(quint8(byte), 2, 16, QChar(u'0')),
                          QByteArray(size, byte), u"one byte repeated"_s});
    const QList<QByteArray> text = systemFiles(
        {"/usr/share/common-licenses/GPL-3", "/usr/share/common-licenses/Apache-2.0",
         "/usr/share/common-licenses/LGPL-2.1", "/usr/share/common-licenses/Artistic",
         "/usr/share/common-licenses/MPL-2.0"});
    // Marks where the group begins; label() names everything added after it. It has to be taken
    // again before each group that is labelled this way.
    qsizetype from = cases.size();
    addSlices(cases, u"text"_s, text, 50);
    label(cases, from, u"text"_s);
    const QString libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
    const QList<QByteArray> code =
        systemFiles({"/usr/bin/bash", "/usr/bin/ls", "/usr/bin/tar", libraries + "/libQt6Core.so.6",
                     libraries + "/libz.so.1"});
    from = cases.size();
    addSlices(cases, u"compiled code"_s, code, 60);
    label(cases, from, u"compiled code"_s);
    // The texts are compressed here too, so this group does not rest on the installed changelogs
    // alone.
    QList<QByteArray> compressed;
    for (const QByteArray &file : text)
        compressed.append(qCompress(file, 9));
    compressed += systemFiles({"/usr/share/doc/bash/changelog.Debian.gz",
                               "/usr/share/doc/tar/changelog.Debian.gz",
                               "/usr/share/doc/coreutils/changelog.Debian.gz"});
    from = cases.size();
    addSlices(cases, u"compressed"_s, compressed, 40);
    label(cases, from, u"compressed"_s);
    // These cases bring their kinds along, so they need no label().
    addFirmwareTables(cases);
    from = cases.size();
    addShuffledFonts(cases);
    label(cases, from, u"real font, records shuffled"_s);
    return cases;
}

} // namespace

// The array of source text that holds the manifest's table (the reader names a member of an
// object as "_eu.font"); none for a binary or where the reader names no such array.
QString arrayOf(const QByteArray &input, const QString &table)
{
    if (!looksLikeSourceText(input))
        return {};
    const SourceTreeReading tree = readSourceTree(sourceTextBytes(input));
    // The dot is part of the prefix, so a table "font" matches "font.data" but not "font2". The
    // first match in the reader's order wins.
    for (const SourceTable &found : tree.tables)
        if (const QString name = found.name.text(); name == table || name.startsWith(table + u'.'))
            return name;
    return {};
}

// The test functions share the tallies and depend on their order: Qt Test runs them as declared,
// realFonts, shippedTables and noise each fill one tally, and margin() compares them at the end.
// Run alone, margin() fails, because no shipped table has been found yet.
class TestIdentifyCorpus : public QObject
{
    Q_OBJECT

private:
    Tally mReal;
    Tally mShipped;
    Tally mNoise;
    QMap<QString, int> mNoiseKinds;
    // The "project/table" names that came out exactly. shippedTables checks its rows against this
    // list and margin() looks for its four named tables in it.
    QStringList mShippedFound;

    // Candidate 1 of identify on input, and whether it gives exactly expected.
    void judgeReal(const QString &name, const QByteArray &input, const FontDots &expected)
    {
        ++mReal.cases;
        const QList<FileCandidate> found = identifyFile(input, referenceFont());
        // Finding nothing scores 0 and so sets the lowest real score to 0. realFonts tolerates a
        // few misses, but margin() then fails, as 0 can't be above the noise.
        if (found.isEmpty()) {
            mReal.failures << name + u": no candidate"_s;
            mReal.score(0);
            return;
        }
        const TableCandidate &best = found.first().candidate;
        mReal.score(best.score);
        // Both are needed: the exact dots, and a score that identify would call plausible. The
        // score was recorded above in either case, so inexact finds count towards the lowest score
        // too.
        if (best.dots == expected && best.score >= PlausibleScore)
            ++mReal.passed;
        else
            mReal.failures << u"%1: %2 (score %3)"_s.arg(name, layoutArguments(best.layout))
                                  .arg(best.score, 0, 'f', 3);
    }

    void writeFont(const RealFont &font, int fontIndex, int &caseIndex)
    {
        PlainFont plain;
        setFontDots(plain.table(), font.dots);
        const QList<TableLayout> layouts = corpusLayouts();
        // Each font is written in every 26th layout only, at most 35 of them. The start moves by 7
        // per font (0, 7, 14, 21, 2, ...), and as 7 and 26 share no factor, 26 fonts in a row
        // cover all the layouts.
        constexpr int Stride = 26;
        for (qsizetype i = (fontIndex * 7) % Stride; i < layouts.size(); i += Stride) {
            const TableLayout &layout = layouts[i];
            const FontDots expected = coveredDots(font.dots, layout);
            // The index runs on over all fonts and over both binary and text cases, so a larger
            // CorpusStep thins them evenly instead of dropping whole fonts.
            if (caseIndex++ % CorpusStep == 0)
                judgeReal(font.name + u", "_s + layoutArguments(layout),
                          encodeTable(plain.table(), layout), expected);
            // Every third also as source text, through the table writers.
            if ((i / Stride) % 3 == 0 && caseIndex++ % CorpusStep == 0) {
                // The text form changes with every text case and with the font: font 1 at its
                // fourth layout has i / Stride = 3, so (3 / 3 + 1) % 4 = 2 selects Asm.
                const TableForm form = QList<TableForm>{TableForm::C, TableForm::Python,
                                                        TableForm::Asm, TableForm::GnuAsm}
                    [(i / Stride / 3 + fontIndex) % 4];
                judgeReal(font.name + u", as text %1, "_s.arg(int(form)) + layoutArguments(layout),
                          encodeTableText(plain.table(), layout, form, u"font"_s), expected);
            }
        }
    }

    // Identify on a table as its project ships it; counted in mShipped.
    void shipped(const Manifest &line)
    {
        const QByteArray input = fileBytes(line.fixturePath());
        const GlyphRows glyphs = readGlyphs(line);
        const FontDots top = windowOf(glyphs, windowTops(line.windowTop).first());
        // Capitals and digits are enough to judge by: some real fonts have no lower case.
        const bool letters = top[u'A'] != 0 && top[u'0'] != 0;
        const QString name = line.project + u'/' + line.table;
        // A file with the clear mark of a font format holds no bare table to identify, so it goes
        // the way of the font importer.
        if (fontMagic(input) == FontMagic::Strong)
            return shippedFont(name, input, glyphs, line.windowTop);
        QList<FileCandidate> found;
        try {
            found = identifyFile(input, referenceFont(), arrayOf(input, line.table));
        } catch (const FormatError &error) {
            // The failure is noted but not counted as a case, so such a table changes neither the
            // share of passes nor the scores.
            mShipped.failures << name + u": not read: "_s + cli::englishMessage(error);
            return;
        }
        // Without a capital A and a 0 there is nothing to compare with the reference font. The
        // table is left out of cases and failures alike, and its row then reports "not judged".
        if (!letters) {
            qInfo("no digits and letters to judge by");
            return;
        }
        ++mShipped.cases;
        if (found.isEmpty()) {
            mShipped.failures << name + u": no candidate"_s;
            return;
        }
        const FileCandidate &best = found.first();
        // A candidate without a charset is read as Latin-1, and the decoder wants the name spelled
        // out.
        const QString charset = best.charset.isEmpty() ? u"latin1"_s : best.charset;
        // Decodes the input anew from the candidate's own layout, array, codes and charset, so the
        // check covers what an import with those arguments yields, not just the dots identify had
        // in hand. The base is blank, so codes the table lacks stay empty.
        const FontReading reading = decodeTableInput(input, best.candidate.layout, FontDots{},
                                                     {best.array, best.codes, charset});
        QVERIFY(reading.dots);
        const bool exact = holdsGlyphs(*reading.dots, glyphs, line.windowTop);
        const QString text = u"%1 (score %2)"_s.arg(candidateArguments(best).join(u' '))
                                 .arg(best.candidate.score, 0, 'f', 3);
        qInfo("%s %s", exact ? "exact" : "NOT EXACT", qPrintable(text));
        // Only exact finds are scored, which makes the lowest score that of the tables found. One
        // that is exact but below the cut-off still enters here, yet counts as a failure below.
        if (exact)
            mShipped.score(best.candidate.score);
        if (exact && best.candidate.score >= PlausibleScore) {
            ++mShipped.passed;
            mShippedFound << name;
        } else
            mShipped.failures << name + u": "_s + text;
    }

    // A font file, as identify and the import dialog take one: its import-font line is the
    // choice chooseImport makes.
    void shippedFont(const QString &name, const QByteArray &input, const GlyphRows &glyphs,
                     const QString &windowTop)
    {
        ++mShipped.cases;
        // The importer decides on strike, top row and cropping itself; the text below only writes
        // its decision out as a command line for the log.
        const ImportChoice choice = chooseImport(FontFile{input, name, 0});
        const FontImportOptions &options = choice.options;
        const QString text = u"import-font%1%2%3 (%4)"_s.arg(
            options.strikeHeight ? u" --strike %1"_s.arg(*options.strikeHeight) : QString(),
            options.topRow > 0 ? u" --top-row %1"_s.arg(options.topRow) : QString(),
            options.crop ? u" --crop"_s : QString(), choice.description);
        const bool exact = holdsGlyphs(choice.result.dots, glyphs, windowTop);
        qInfo("%s %s", exact ? "exact" : "NOT EXACT", qPrintable(text));
        if (exact)
            mShippedFound << name;
        else
            mShipped.failures << name + u": "_s + text;
        // Adds 1 for an exact import. No score is recorded, as this way has none, so font files
        // don't affect the margin.
        mShipped.passed += exact;
    }

private slots:
    // Real fonts written in every layout identify knows come out of candidate 1 exactly.
    void realFonts()
    {
        QList<RealFont> fonts = realWorldFonts();
        // The least font counts keep the test from passing on a missing data folder or without the
        // X11 fonts.
        QVERIFY(fonts.size() >= 20);
        const QList<RealFont> x11 = x11Fonts();
        QVERIFY(x11.size() >= 40);
        fonts += x11;
        int caseIndex = 0;
        for (qsizetype f = 0; f < fonts.size(); ++f)
            writeFont(fonts[f], int(f), caseIndex);
        qInfo("real cases: %d of %d fonts (%lld real-world tables, %lld X11 fonts), %d exact",
              mReal.cases, int(fonts.size()), fonts.size() - x11.size(), x11.size(), mReal.passed);
        // Groups the failures by font: their text starts with the font's name, and the layout
        // follows after the first comma.
        QMap<QString, int> byFont;
        for (const QString &failure : mReal.failures)
            ++byFont[failure.section(u',', 0, 0)];
        for (auto it = byFont.begin(); it != byFont.end(); ++it)
            qInfo("  %s: %d not exact", qPrintable(it.key()), it.value());
        for (const QString &failure : mReal.failures.mid(0, 30))
            qInfo("  not exact: %s", qPrintable(failure));
        QVERIFY(mReal.cases >= 2000 / CorpusStep);
        // Half a percent may miss, which is 10 of 2000 cases. The first failure is shown as the
        // message.
        QVERIFY2(mReal.passed >= 0.995 * mReal.cases, qPrintable(mReal.failures.value(0)));
    }

    // The real tables of both sets as their projects ship them: candidate 1's line imports
    // every glyph the project draws, in either 5 x 7 window where the manifest allows both.
    // Each row pins today's state: the tables listed below are not found yet, each for the
    // reason given; a reader that learns the form flips its row.
    void shippedTables_data()
    {
        QTest::addColumn<Manifest>("line");
        QTest::addColumn<QString>("notFoundWhy"); // empty where the table is found
        // clang-format off
        const QMap<QString, QString> notFound = {
            {"spleen/table",              "a gzipped PSF console font"},
            {"zeptoforth/char-data",      "picture rows, '%% ..#..', in Forth"},
            {"canopyeda/glyph_rows",      "each glyph's code in a field (.c = 'A') beside its picture rows"},
            {"sparkfun8x7/char_table",    "an array per glyph, width byte first, through pointers"},
            {"silabsglib/GLIB_FontNarrow6x8PixMap", "rows stored plane by plane, 100 bytes apart"},
            {"smartmatrix/__apple5x7_bitmap__", "rows as picture names (X_X_X___) defined in another file"},
        };
        // clang-format on
        QStringList names;
        for (const Manifest &line : allManifests()) {
            names << line.project + u'/' + line.table;
            QTest::newRow(qPrintable(names.last())) << line << notFound.value(names.last());
        }
        // A key that matches no manifest line, after a renaming or a typing error, would go
        // unnoticed otherwise, so it fails here.
        for (auto it = notFound.begin(); it != notFound.end(); ++it)
            QVERIFY2(names.contains(it.key()), qPrintable(it.key() + u": no such table"_s));
    }

    void shippedTables()
    {
        QFETCH(Manifest, line);
        QFETCH(QString, notFoundWhy);
        // The place where this row's own failure would be added. If nothing was added there, the
        // message falls back to "not judged".
        const qsizetype failuresBefore = mShipped.failures.size();
        shipped(line);
        const QString name = line.project + u'/' + line.table;
        // Both directions are checked: a table that should be found must be, and one listed as not
        // found must not be, so an outdated entry in the list fails too.
        if (notFoundWhy.isEmpty())
            QVERIFY2(mShippedFound.contains(name),
                     qPrintable(mShipped.failures.value(failuresBefore, u"not judged"_s)));
        else
            QVERIFY2(
                !mShippedFound.contains(name),
                qPrintable(u"found now, no longer \"%1\": expect it found"_s.arg(notFoundWhy)));
    }

    // Nothing that holds no font is called one: random bytes, text, code, compressed data and
    // firmware's other tables.
    void noise()
    {
        const QList<NoiseCase> cases = noiseCorpus();
        // An unnamed kind would mean a group was added without label(), and would spoil the count
        // of kinds below.
        QVERIFY(std::all_of(cases.begin(), cases.end(),
                            [](const NoiseCase &c) { return !c.kind.isEmpty(); }));
        QString worst;
        for (qsizetype i = 0; i < cases.size(); i += CorpusStep) {
            ++mNoise.cases;
            ++mNoiseKinds[cases[i].kind];
            QList<FileCandidate> found;
            try {
                found = identifyFile(cases[i].bytes, referenceFont());
            } catch (const FormatError &) {
                // Input the reader rejects counts as a case passed, but records no score.
                continue; // no table at all
            }
            const double score = found.isEmpty() ? 0 : found.first().candidate.score;
            // Has to come before mNoise.score() raises the maximum, or no case could ever be above
            // it. Of equal scores the first one keeps the name.
            if (score > mNoise.highest)
                worst = cases[i].name;
            mNoise.score(score);
            if (score >= PlausibleScore)
                mNoise.failures << cases[i].name;
        }
        qInfo("noise cases: %d, highest score %.3f (%s)", mNoise.cases, mNoise.highest,
              qPrintable(worst));
        for (auto it = mNoiseKinds.begin(); it != mNoiseKinds.end(); ++it)
            qInfo("  %s: %d", qPrintable(it.key()), it.value());
        QVERIFY(mNoise.cases >= 2000 / CorpusStep);
        QSet<QString> kinds; // every kind, the system's text, code and compressed files read
        // Goes over all the cases, not only those the step selects, so the count holds for any
        // CorpusStep.
        for (const NoiseCase &c : cases)
            kinds.insert(c.kind);
        // Random bytes, random bits, one byte repeated, text, compiled code, compressed data,
        // firmware tables, the same as C, and shuffled fonts. A lower count means that a whole
        // group of system files was not there to read.
        QCOMPARE(kinds.size(), 9);
        QVERIFY2(mNoise.failures.isEmpty(), qPrintable(mNoise.failures.join(u", "_s)));
    }

    // The three tables identify used to miss; and the margin the judgement keeps.
    void margin()
    {
        for (const QString &failure : mShipped.failures)
            qInfo("  shipped, not found exactly: %s", qPrintable(failure));
        // The margin is taken from the lower of the two real minimums. qMax keeps the percentage
        // from dividing by 0 when no real case has run.
        qInfo("real minimum %.3f (tables as shipped, those found: %.3f), noise maximum %.3f, "
              "margin %.3f; "
              "cut-off %.2f; real cases exact %.2f %%, shipped %d of %d",
              mReal.lowest, mShipped.lowest, mNoise.highest,
              qMin(mReal.lowest, mShipped.lowest) - mNoise.highest, PlausibleScore,
              100.0 * mReal.passed / qMax(1, mReal.cases), mShipped.passed, mShipped.cases);
        for (const QString &named : {u"adafruit-gfx/font"_s, u"adafruit-framebuf/table"_s,
                                     u"wokwi/fontA00"_s, u"vremulcd/fontA00"_s})
            QVERIFY2(mShippedFound.contains(named), qPrintable(named));
        // Two separate demands: the noise stays below the cut-off, and even the lowest real score,
        // inexact finds included, lies above the highest noise. The first alone would still allow
        // real fonts to score lower than noise.
        QVERIFY(mNoise.highest < PlausibleScore);
        QVERIFY(mReal.lowest > mNoise.highest);
    }
};

// identify and the importers are used without any window here, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TestIdentifyCorpus)
#include "tst_identifycorpus.moc"
