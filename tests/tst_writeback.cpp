#include "controls/segdot.h"
#include "dialogs/importdialog.h"
#include "dialogs/tableexportdialog.h"
#include "dialogs/tablelayoutbox.h"
#include "render/fonts.h"
#include "sourcetext/sourcetree.h"
#include "sourcetext/textbytes.h"
#include "tables/tablewriter.h"
#include "tests/support/filedialog.h"
#include "tests/support/mainformclicks.h"
#include "tests/support/modal.h"
#include "tests/support/realworld.h"
#include "ui/mainform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace kelvane::test;

namespace {

// The numbers of the file's table named name, as the reader reads them.
QByteArray tableValues(const QByteArray &text, const QString &name)
{
    for (const SourceTable &table : readSourceTree(sourceTextBytes(text)).tables)
        if (table.name.text().section(u'.', -1) == name)
            return table.values;
    return {};
}

// A table of a real font's glyphs, 0x20..0x7F, written as export-raw writes one.
void writtenTable(const QString &path, const QString &name, int firstCode)
{
    PlainFont font;
    setFontDots(
        font.table(),
        windowOf(readGlyphs(RealWorld + QStringLiteral("adafruit-gfx/glcdfont.c.font.glyphs")), 0));
    TableLayout layout;
    layout.layout = RawLayout::Columns;
    layout.firstBit = 0;
    layout.bytesPerGlyph = 5;
    layout.firstCode = firstCode;
    layout.count = 0x60;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(encodeTableText(font.table(), layout, TableForm::C, name));
}

} // namespace

// "Import a table, fix it, write it back": テーブル出力 offers the table just imported in its
// own layout, form and name, and the save goes back to its file.
class TestWriteBack : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.filePath("settings"));
        installFontSubstitutions();
    }

    void importFixWriteBack_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytesPerGlyph");
        QTest::addColumn<int>("firstCode");
        QTest::addColumn<bool>("rewritable");
        // The library's own file holds more than the table: it is not offered to be replaced.
        QTest::newRow("C, graphics library's 5 columns, 8 rows")
            << RealWorld + "adafruit-gfx/glcdfont.c"
            << "font" << 5 << 0 << false;
        // The same table as export-raw writes it is the table alone: it is written back over.
        QTest::newRow("C as the writer writes it") << QString() << "glcd_font" << 5 << 0x20 << true;
    }

    void importFixWriteBack()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(int, bytesPerGlyph);
        QFETCH(int, firstCode);
        QFETCH(bool, rewritable);
        const QString path = mDir.filePath(fixture.isEmpty() ? QStringLiteral("written.c")
                                                             : QFileInfo(fixture).fileName());
        QFile::remove(path);
        if (fixture.isEmpty())
            writtenTable(path, name, firstCode);
        else
            QVERIFY(QFile::copy(fixture, path));
        const QString saved = rewritable ? path : mDir.filePath(QStringLiteral("fixed.c"));
        const QByteArray text = fileBytes(path);
        const QByteArray before = tableValues(text, name);
        QVERIFY(!before.isEmpty());

        TMainForm form;
        form.show();
        {
            ModalAction accept([](QWidget *modal) {
                QVERIFY(qobject_cast<ImportDialog *>(modal));
                static_cast<QDialog *>(modal)->accept();
            });
            form.importFile(path);
            QVERIFY(accept.wasSeen());
        }
        selectByClick(form, 'A');
        form.glyphToolItems().at(0)->trigger(); // 反転 of 'A'

        QString offeredName;
        QString offeredFolder;
        QStringList offeredFile;
        {
            ModalAction save([&](QWidget *modal) {
                if (auto *dialog = qobject_cast<TableExportDialog *>(modal)) {
                    offeredName = dialog->nameEdit->text();
                    dialog->saveButton->click();
                } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                    offeredFolder = files->directory().absolutePath();
                    offeredFile = files->selectedFiles();
                    QVERIFY(chooseFile(modal, saved));
                } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    box->button(QMessageBox::Yes)->click(); // yes, replace it
                }
            });
            form.FileTableExport();
        }
        QCOMPARE(offeredName, name);
        QCOMPARE(offeredFolder, mDir.path());
        QCOMPARE(offeredFile.contains(path), rewritable);

        // Only the record of 'A' changed, and it holds the glyph as the editor shows it.
        const QByteArray after = tableValues(fileBytes(saved), name);
        QCOMPARE(after.size(), before.size());
        const qsizetype record = qsizetype('A' - firstCode) * bytesPerGlyph;
        QCOMPARE(after.left(record), before.left(record));
        QCOMPARE(after.sliced(record + bytesPerGlyph), before.sliced(record + bytesPerGlyph));
        QVERIFY(after.sliced(record, bytesPerGlyph) != before.sliced(record, bytesPerGlyph));
        if (rewritable) { // the text too, but for the line of 'A'
            const QList<QByteArray> was = text.split('\n');
            const QList<QByteArray> is = fileBytes(saved).split('\n');
            QCOMPARE(is.size(), was.size());
            QStringList changed;
            for (qsizetype i = 0; i < was.size(); ++i)
                if (is[i] != was[i])
                    changed << QString::fromLatin1(is[i]);
            QCOMPARE(changed.size(), 1);
            QVERIFY2(changed[0].contains(QStringLiteral("0x41")), qPrintable(changed[0]));
        }
    }
};

QTEST_MAIN(TestWriteBack)
#include "tst_writeback.moc"
