#pragma once

#include "dialogs/importedtable.h"
#include "tables/tableform.h"
#include "tables/tablewriter.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSettings;

namespace kelvane {

class TableLayoutBox;

// "テーブル出力": the font as a table in any layout and form, its first lines shown (a hex view
// for bin) as the options change. The bytes are encodeTableText's, as export-raw writes them.
// The settings of the last save come back at the next use, also after a restart, and layouts
// can be kept as named presets beside export-raw's own.
class TableExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TableExportDialog(const FontTable &font, QWidget *parent = nullptr);

    [[nodiscard]] const QByteArray &tableBytes() const { return mBytes; }
    [[nodiscard]] TableForm tableForm() const;

    TableLayoutBox *layoutBox;
    QComboBox *presetChoice;
    QPushButton *savePresetButton;
    QPushButton *deletePresetButton;
    QComboBox *formChoice;
    QLineEdit *nameEdit;
    QPlainTextEdit *preview;
    QLabel *previewNote; // says when the preview shows only the first lines
    QLabel *problemLine;
    QDialogButtonBox *buttons;
    QPushButton *saveButton;

    // The table just imported, as it was read: its layout, form and name over the last save's,
    // so that writing it back changes only the glyphs changed since.
    void startFrom(const ImportedTable &table);
    // Keeps layout as the user's preset name (replacing one of that name) and chooses it.
    void savePreset(const QString &name);

private:
    void createControls();
    void createPresetControls();
    void layOut();
    void update();
    void listPresets();
    void applyPreset(int index);
    void askPresetName();
    void deletePreset();
    void restoreSettings();
    void storeSettings() const;
    [[nodiscard]] QString problem() const;

    const FontTable &mFont;
    QByteArray mBytes;
    // The table startFrom was given: in its layout, what the font cannot hold is written as
    // it was read.
    std::optional<ImportedTable> mImported;
};

// The first lines of bytes as a program shows them: text as it is, binary as offset and 16
// bytes a line.
[[nodiscard]] QString tablePreviewText(const QByteArray &bytes, TableForm form, int lines);
// How many lines tablePreviewText would give with no limit.
[[nodiscard]] int tablePreviewLineCount(const QByteArray &bytes, TableForm form);

} // namespace kelvane
