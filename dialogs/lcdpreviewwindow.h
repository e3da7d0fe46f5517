#pragma once

#include "lcd/lcdscreen.h"
#include "model/fonttable.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class QSpinBox;

namespace kelvane {

// "LCD プレビュー": the typed lines on a character display, drawn with the editor's font as
// kelvane-cli preview draws them. Its text, size, colours and scale are kept between runs. It
// stays open beside the main window, so a switch of language words its texts again.
class LcdPreviewWindow : public QWidget
{
    Q_OBJECT

public:
    LcdPreviewWindow(const FontTable &font, QWidget *parent);
    ~LcdPreviewWindow() override;

    // The picture shown, as drawn at the last redraw.
    const QImage &image() const { return mImage; }
    // The display's codes, as the lines give them; empty, with the problem told, while a line
    // is wrong.
    QList<QByteArray> screen(QString *problem = nullptr) const;
    LcdSize lcdSize() const;
    QString styleName() const;
    int scale() const;

    // The picture as a PNG file; a wait for another program's lock shows, and may be
    // cancelled, as the font's save. Throws FileError.
    void savePng(const QString &path);
    // Made at the first save; kept for the next.
    QFileDialog *saveDialog();

    QList<QLineEdit *> lineEdits;
    QComboBox *sizeChoice = nullptr;
    QComboBox *styleChoice = nullptr;
    QSpinBox *scaleBox = nullptr;
    QLabel *pictureLabel = nullptr;
    QLabel *messageLine = nullptr;
    QPushButton *saveButton = nullptr;

    // While the glyph edit dialog is open, the glyph being drawn stands for its code, so that
    // each dot shows as it is clicked; nullptr gives the font's own glyph back. Redraws.
    void showEditedGlyph(int code, Glyph *glyph);

public slots:
    // Draws the display again; while the window is hidden, at its next show.
    void redraw();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createOptions();
    QWidget *createLines();
    void wordTexts();
    void wordSaveDialog();
    void restoreSettings();
    void optionsChanged();
    void storeSettings();
    void showLineCount();
    void saveClicked();

    const FontTable &mFont;
    FontTable mShown; // mFont's glyphs, but the edited one
    int mEditedCode = -1;
    Glyph *mEdited = nullptr;
    std::unique_ptr<QSettings> mSettings;
    QFileDialog *mSaveDialog = nullptr;
    QList<QLabel *> mLineLabels;
    QLabel *mSizeLabel = nullptr;
    QLabel *mStyleLabel = nullptr;
    QLabel *mScaleLabel = nullptr;
    QImage mImage;
    bool mStale = true;
};

} // namespace kelvane
