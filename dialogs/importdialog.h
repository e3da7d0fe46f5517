#pragma once

#include "dialogs/importedtable.h"
#include "fontimport/fontimport.h"
#include "render/fontpreview.h"
#include "tables/tableidentify.h"
#include "tables/tablenumbers.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QSpinBox;

namespace kelvane {

class FontPreviewView;
class TableLayoutBox;

// True for the names the import reads as fonts (BDF, PCF, FON/FNT, TrueType/OpenType) and for
// a name that is no file, which fontconfig may resolve; anything else is read as a table.
[[nodiscard]] bool importsAsFont(const QString &path);

// "インポート: NAME": a table, a file of the five source formats or a font shown as the 256 glyphs
// OK would give over the current font, redrawn on every change of an option. A font or table
// that reads opens the dialog even when its first import fails: the reason stands on the
// message line beside the options that fix it, and where one choice of them does, it is chosen.
// Opening throws FileError when the file can't be read, so that nothing is shown and nothing
// changes.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(const QString &path, const FontDots &current, QWidget *parent = nullptr);

    // The font after the import: the imported codes' glyphs over the current ones.
    [[nodiscard]] const FontDots &importedDots() const { return mImported; }
    // The preview as a picture, drawn when asked for.
    [[nodiscard]] QImage previewImage() const;
    // The table imported, as read: nullopt for a font or a file of the five source formats.
    [[nodiscard]] std::optional<ImportedTable> importedTable() const;
    // Counts the previews drawn, so that a caller can tell whether an action redrew.
    [[nodiscard]] quint64 redraws() const { return mRedraws; }

    // Tables.
    TableLayoutBox *layoutBox = nullptr;
    QListWidget *candidateList = nullptr;
    QComboBox *tableChoice = nullptr; // the tables of the file, the best one chosen
    // Fonts.
    QComboBox *charsetChoice = nullptr;
    QComboBox *strikeChoice = nullptr; // bitmap fonts FreeType reads
    QSpinBox *topRow = nullptr;
    QCheckBox *cropBox = nullptr; // bitmap fonts
    QSpinBox *pixelSize = nullptr;
    QSpinBox *baseline = nullptr;
    QSpinBox *shiftX = nullptr;
    QSpinBox *shiftY = nullptr;
    QComboBox *hintingChoice = nullptr;

    FontPreviewView *previewView = nullptr;
    QLabel *lossLine = nullptr;
    QDialogButtonBox *buttons = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *createTableOptions();
    QWidget *createFontOptions();
    void addStrikeOptions(QFormLayout *form);
    void addOutlineOptions(QFormLayout *form);
    void layOut(QWidget *options);
    void watchFields();
    bool applyField(QObject *field);
    void showSource(const FontDots &dots);
    void findTables();
    [[nodiscard]] int bestTable() const;
    void showTable(int index);
    void listCandidates();
    void pickCandidate(int row);
    void updateTable();
    void openFont();
    void setFontOptions(const FontImportOptions &options);
    void updateFont();
    void showFont(const FontImportResult &result);
    FontImportOptions fontOptions() const;
    void showReading(const FontReading &reading, const QString &loss, const CodeMarks &kept = {});

    QString mPath;
    FontFile mFont; // read once; each option change imports it again
    FontKind mFontKind;
    bool mSettingFont = false;
    QByteArray mBytes;
    // One table of the file (an array of source text, or the whole binary), read and identified
    // once.
    struct FoundTable
    {
        QString name;
        TableNumbersReading numbers;
        QList<TableCandidate> candidates;
    };
    QList<FoundTable> mTables;
    TableNumbersReading mNumbers; // of the table shown
    FontDots mCurrent;
    FontDots mImported;
    QList<TableCandidate> mCandidates;
    quint64 mRedraws = 0;
    QObject *mSteppedField = nullptr; // stepped by its arrows since its last Return
};

} // namespace kelvane
