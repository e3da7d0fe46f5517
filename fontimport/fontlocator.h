#pragma once

#include <QString>
#include <QStringList>

namespace kelvane {

struct FontLocation
{
    QString path;
    int faceIndex = 0; // the font's number in a collection
};

// A file when one exists under that name (or the name holds a '/'), else the font fontconfig
// matches to the pattern. fontconfig always answers with some font: when the family it
// answers with is not the one asked for (a generic family aside), that is a FileError naming
// both.
[[nodiscard]] FontLocation locateFont(const QString &fileOrPattern);

// The families fontconfig knows, sorted, each once: what a font can be named by.
[[nodiscard]] QStringList fontFamilies();

} // namespace kelvane
