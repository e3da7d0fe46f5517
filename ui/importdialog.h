#pragma once

#include "export/tableidentify.h"
#include "export/tabletext.h"
#include "fontimport/fontimport.h"
#include "render/fontpreview.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace kelvane {

class TableLayoutBox;

// True for the names the import reads as fonts (BDF, PCF, FON/FNT, TrueType/OpenType) and for
// a name that is no file, which fontconfig may resolve; anything else is read as a table.
[[nodiscard]] bool importsAsFont(const QString &path);

// "インポート: NAME": a table, a file of the five source formats or a font shown as the 256 glyphs
// OK would give over the current font, redrawn on every change of an option. Opening throws
// FileError when the file can't be read, so that nothing is shown and nothing changes.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(const QString &path, const FontDots &current, QWidget *parent = nullptr);

    // The font after the import: the imported codes' glyphs over the current ones.
    [[nodiscard]] const FontDots &importedDots() const { return mImported; }
    [[nodiscard]] const QImage &previewImage() const { return mPreview; }

    // Tables.
    TableLayoutBox *layoutBox = nullptr;
    QListWidget *candidateList = nullptr;
    QLineEdit *arrayEdit = nullptr;
    // Fonts.
    QComboBox *charsetChoice = nullptr;
    QSpinBox *strikeSize = nullptr;
    QSpinBox *pixelSize = nullptr;
    QSpinBox *baseline = nullptr;
    QComboBox *hintingChoice = nullptr;

    QLabel *previewLabel = nullptr;
    QLabel *lossLine = nullptr;
    QDialogButtonBox *buttons = nullptr;

private:
    QWidget *createTableOptions();
    QWidget *createFontOptions(bool strike);
    void layOut(QWidget *options);
    void showSource(const FontDots &dots);
    void identify();
    void pickCandidate(int row);
    void updateTable();
    void updateFont();
    void showFont(const FontImportResult &result);
    FontImportOptions fontOptions() const;
    void showReading(const FontReading &reading, const QString &loss);

    FontFile mFont; // read once; each option change imports it again
    QByteArray mBytes;
    TableNumbersReading mNumbers; // of the array named, read again only when the name changes
    FontDots mCurrent;
    FontDots mImported;
    QList<TableCandidate> mCandidates;
    QImage mPreview;
};

} // namespace kelvane
