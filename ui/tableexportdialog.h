#pragma once

#include "export/tabletext.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvane {

class TableLayoutBox;

// "テーブル出力": the font as a table in any layout and form, its first lines shown (a hex view
// for bin) as the options change. The bytes are encodeTableText's, as export-raw writes them.
class TableExportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TableExportDialog(const FontTable &font, QWidget *parent = nullptr);

    [[nodiscard]] const QByteArray &tableBytes() const { return mBytes; }
    [[nodiscard]] TableForm tableForm() const;

    TableLayoutBox *layoutBox;
    QComboBox *formChoice;
    QLineEdit *nameEdit;
    QPlainTextEdit *preview;
    QLabel *problemLine;
    QDialogButtonBox *buttons;
    QPushButton *saveButton;

private:
    void createControls();
    void layOut();
    void update();
    [[nodiscard]] QString problem() const;

    const FontTable &mFont;
    QByteArray mBytes;
};

// The first lines of bytes as a program shows them: text as it is, binary as offset and 16
// bytes a line.
[[nodiscard]] QString tablePreviewText(const QByteArray &bytes, TableForm form, int lines);

} // namespace kelvane
