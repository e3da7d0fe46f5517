#pragma once

// The real tables of tests/data/realworld and realworld2: MANIFEST.tsv's lines and the .glyphs
// files of the dots each project draws, in the 5 x 7 window a font holds.

#include "model/fontreading.h"
#include "model/glyph.h"
#include "tests/support/clirun.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

namespace kelvane::test {

inline const QString RealWorld = QStringLiteral(KELVANE_TEST_DATA "/realworld/");
inline const QString RealWorld2 = QStringLiteral(KELVANE_TEST_DATA "/realworld2/");

// One line of MANIFEST.tsv.
struct Manifest
{
    QString project;
    QString fixture;
    QString table;
    QString glyphsFile;
    QString windowTop; // "0", "1" or "0 or 1"
    int outsideTop0 = 0;
    int outsideTop1 = 0;
    QString set = RealWorld; // the folder of the set the line comes from

    QString fixturePath() const { return set + project + u'/' + fixture; }
    QString glyphsPath() const { return set + project + u'/' + glyphsFile; }
};

// The lines of one set's MANIFEST.tsv.
inline QList<Manifest> manifest(const QString &set = RealWorld)
{
    QList<Manifest> lines;
    const QList<QByteArray> rows = fileBytes(set + QStringLiteral("MANIFEST.tsv")).split('\n');
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> f = rows[i].split('\t');
        if (f.size() < 10)
            continue;
        lines.append({QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), QString::fromUtf8(f[2]),
                      QString::fromUtf8(f[3]), QString::fromUtf8(f[7]), f[8].toInt(), f[9].toInt(),
                      set});
    }
    return lines;
}

// Every table of both sets.
inline QList<Manifest> allManifests()
{
    return manifest(RealWorld) + manifest(RealWorld2);
}

// The manifest's line of a project's table; an empty one when there is none.
inline Manifest manifestLine(const QString &project, const QString &table)
{
    for (const Manifest &line : manifest())
        if (line.project == project && line.table == table)
            return line;
    return {};
}

// The glyphs of a .glyphs file: each code's rows of '#'/'.'.
using GlyphRows = QMap<int, QList<QByteArray>>;

inline GlyphRows readGlyphs(const QString &path)
{
    GlyphRows glyphs;
    int code = -1;
    for (const QByteArray &line : fileBytes(path).split('\n')) {
        if (line.startsWith("0x"))
            code = line.mid(2, 2).toInt(nullptr, 16);
        else if (!line.isEmpty() && code >= 0)
            glyphs[code].append(line);
    }
    return glyphs;
}

inline GlyphRows readGlyphs(const Manifest &line)
{
    return readGlyphs(line.glyphsPath());
}

// The 5 x 7 window of each defined code, rows top..top+6, columns 0..4.
inline FontDots windowOf(const GlyphRows &glyphs, int top)
{
    FontDots dots{};
    for (auto it = glyphs.begin(); it != glyphs.end(); ++it)
        for (quint8 y = 0; y < Glyph::Rows && top + y < it->size(); ++y)
            for (quint8 x = 0; x < Glyph::Columns && x < it->at(top + y).size(); ++x)
                if (it->at(top + y)[x] == '#')
                    dots[it.key()] |= Glyph::dotBit(x, y);
    return dots;
}

// The window tops the manifest allows: "0 or 1" is either.
inline QList<int> windowTops(const QString &windowTop)
{
    return windowTop == QStringLiteral("1")   ? QList<int>{1}
           : windowTop == QStringLiteral("0") ? QList<int>{0}
                                              : QList<int>{0, 1};
}

// True when dots hold every glyph of the .glyphs file exactly (and nothing else at its
// codes) in one of the windows the manifest allows.
inline bool holdsGlyphs(const FontDots &dots, const GlyphRows &glyphs, const QString &windowTop)
{
    for (int top : windowTops(windowTop)) {
        const FontDots window = windowOf(glyphs, top);
        bool same = true;
        for (auto it = glyphs.begin(); it != glyphs.end(); ++it)
            same &= dots[it.key()] == window[it.key()];
        if (same)
            return true;
    }
    return false;
}

} // namespace kelvane::test

Q_DECLARE_METATYPE(kelvane::test::Manifest)
