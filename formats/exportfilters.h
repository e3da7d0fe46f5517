#pragma once

#include "formats/sourcewriters.h"

#include <QString>
#include <QStringView>

namespace kelvane {

// The translation context of the file dialogs' filter labels: the labels here are the
// editor's source texts, which a front end translates to the language it shows.
inline constexpr char FileFilterContext[] = "FileFilter";

// The export formats as the save dialog offers them, counted 1..5 like its FilterIndex.
struct ExportFilter
{
    const char *label; // UTF-8

    QStringView pattern;
    QStringView extension; // given to a file name that has none
    SourceEncoder encoder;
    SourceWriter writer;
};

inline constexpr int ExportFilterCount = 5;

// filterIndex is 1..5.
const ExportFilter &exportFilter(int filterIndex);
// "label|pattern|label|pattern|...", the save dialog's filter, the labels untranslated.
QString exportFilterString();

// From the last '.' to the end, unless a folder separator follows that point: '\', ':' and,
// on this system, '/'. Empty when there is none.
//   "font.c" -> ".c"    "font." -> "."    "/home/me/my.dir/font" -> ""
QStringView fileExtension(QStringView fileName);
// The name unchanged when it has any extension, else with the filter's extension appended.
QString completedFileName(const QString &fileName, int filterIndex);

// The whole file the filter's format makes of the font; filterIndex is 1..5.
[[nodiscard]] QByteArray encodeSource(const FontTable &font, int filterIndex);
// Writes the font with the filter's writer. The format follows from the index alone, never
// from the name's extension. Throws FileError.
void exportSource(const FontTable &font, const QString &path, int filterIndex);

} // namespace kelvane
