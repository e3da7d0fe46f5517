// The dialog's frame: what it opens, its layout and the message line. The table options are in
// importtables.cpp, the font options in importfonts.cpp.
#include "dialogs/importdialog.h"

#include "dialogs/fontpreviewview.h"
#include "dialogs/importcounts.h"
#include "dialogs/reasonwording.h"
#include "dialogs/screenfit.h"
#include "fontimport/fontsuffixes.h"
#include "formats/sourcereaders.h"
#include "model/filebytes.h"
#include "model/fileerror.h"
#include "tables/tableoptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace kelvane {

namespace {

constexpr int PreviewDotPixels = 2;
constexpr int MessageLines = 3;

// A table is read whole up to the limit; a byte more refuses it, whatever its size said before
// the read (it may grow meanwhile). The size is told as it is.
QByteArray readTableFile(const QString &path)
{
    QByteArray bytes = readRegularFile(path, qint64(MaxTableBytes) + 1);
    if (bytes.size() > MaxTableBytes)
        throw FileError(path,
                        {ReasonCode::TableTooLarge,
                         {QString::number(std::max(QFileInfo(path).size(), qint64(bytes.size()))),
                          QString::number(MaxTableBytes / (1024 * 1024))}});
    if (bytes.isEmpty())
        throw FileError(path, Reason{ReasonCode::FileEmpty});
    return bytes;
}

// Arrow, page and wheel steps change a number field's value at once, without a Return.
bool changesByStep(const QEvent *event)
{
    if (event->type() == QEvent::Wheel)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
           key == Qt::Key_PageDown;
}

bool isReturn(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Asked before any open, whatever the name says the file holds: a FIFO would wait for a
// writer, a socket does not open, a device may never end.
void requireRegularFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir())
        throw FileError(path, Reason{ReasonCode::NotRegularFile});
}

} // namespace

bool importsAsFont(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    return hasFontSuffix(info.fileName());
}

ImportDialog::ImportDialog(const QString &path, const FontDots &current, QWidget *parent)
    : QDialog(parent), mPath(path), mCurrent(current), mImported(current)
{
    setWindowTitle(tr("インポート: %1").arg(QFileInfo(path).fileName()));
    setSizeGripEnabled(true);
    requireRegularFile(path);
    if (importsAsFont(path)) {
        mFont = readFont(path, FontInput::RegularFile); // throws when unreadable
        mFontKind = fontKind(mFont);
        layOut(createFontOptions());
        openFont();
        return;
    }
    mBytes = readTableFile(path);
    if (const FontReading source = sourceToFont(mBytes); source.dots) {
        showSource(*source.dots);
        return;
    }
    findTables();
    layOut(createTableOptions());
    tableChoice->setCurrentIndex(-1); // the choice below shows it
    showTable(bestTable());
}

// A file of the five source formats holds the whole font in a layout of its own: nothing to set.
void ImportDialog::showSource(const FontDots &dots)
{
    auto *note =
        new QLabel(tr("ソース出力の形式のファイルです。\n256 文字をそのまま読みます。"), this);
    note->setAlignment(Qt::AlignTop);
    layOut(note);
    showReading(FontReading{dots, {}}, tr("点灯しないコード: %1 個").arg(unlitCodes(dots)));
}

void ImportDialog::layOut(QWidget *options)
{
    previewView = new FontPreviewView(this);
    lossLine = new QLabel(this);
    lossLine->setWordWrap(true);
    lossLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As high for one line as for a wrapped message, so that the layout does not jump.
    lossLine->setFixedHeight(lossLine->fontMetrics().lineSpacing() * MessageLines);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *top = new QHBoxLayout;
    top->addWidget(options, 0, Qt::AlignTop);
    top->addWidget(previewView, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addWidget(lossLine);
    page->addWidget(buttons);
    watchFields();
    fitToScreen(*this, *page, top);
}

// A typed value applies when the field is left or Return is pressed in it; that Return only
// applies it, so that what OK takes is always what the preview shows.
void ImportDialog::watchFields()
{
    for (QAbstractSpinBox *box : findChildren<QAbstractSpinBox *>()) {
        box->setKeyboardTracking(false);
        box->installEventFilter(this);
    }
}

bool ImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (isReturn(event)) {
        // A field changed by its arrows shows in the preview already; its Return still only
        // applies, as a typed one's does, and the next Return imports.
        const bool stepped = mSteppedField == watched;
        mSteppedField = nullptr;
        if (applyField(watched) || stepped)
            return true;
    } else if (changesByStep(event)) {
        mSteppedField = watched;
    }
    return QDialog::eventFilter(watched, event);
}

// True when the field held a value the preview did not show yet, now applied.
bool ImportDialog::applyField(QObject *field)
{
    const quint64 before = mRedraws;
    if (auto *box = qobject_cast<QAbstractSpinBox *>(field))
        box->interpretText();
    return mRedraws != before;
}

QImage ImportDialog::previewImage() const
{
    return drawFontPreview(mImported, changedCodes(mCurrent, mImported), PreviewDotPixels);
}

// A reading that failed shows the current font and why (loss, else the reading's error), and OK
// is off until an option fixes it.
void ImportDialog::showReading(const FontReading &reading, const QString &loss,
                               const CodeMarks &kept)
{
    mImported = reading.dots.value_or(mCurrent);
    const CodeMarks changed = changedCodes(mCurrent, mImported);
    previewView->showFont(mImported, changed, reading.dots ? kept : CodeMarks());
    lossLine->setText(reading.dots || !loss.isEmpty() ? loss : editorMessage(reading.error));
    lossLine->setToolTip(lossLine->text()); // whole, should it be longer than the line's room
    buttons->button(QDialogButtonBox::Ok)->setEnabled(reading.dots.has_value());
    ++mRedraws;
}

} // namespace kelvane
