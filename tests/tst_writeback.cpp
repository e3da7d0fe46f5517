#include "controls/segdot.h"
#include "dialogs/importdialog.h"
#include "dialogs/tableexportdialog.h"
#include "dialogs/tablelayoutbox.h"
#include "render/fonts.h"
#include "sourcetext/sourcetree.h"
#include "sourcetext/textbytes.h"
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
        QTest::newRow("C, graphics library's 5 columns")
            << "adafruit-gfx/glcdfont.c" << "font" << 5 << 0;
    }

    void importFixWriteBack()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(int, bytesPerGlyph);
        QFETCH(int, firstCode);
        const QString path = mDir.filePath(QFileInfo(fixture).fileName());
        QFile::remove(path);
        QVERIFY(QFile::copy(RealWorld + fixture, path));
        const QByteArray before = tableValues(fileBytes(path), name);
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
        QStringList offeredFile;
        {
            ModalAction save([&](QWidget *modal) {
                if (auto *dialog = qobject_cast<TableExportDialog *>(modal)) {
                    offeredName = dialog->nameEdit->text();
                    dialog->saveButton->click();
                } else if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                    offeredFile = files->selectedFiles();
                    QVERIFY(chooseFile(modal, path));
                } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    box->button(QMessageBox::Yes)->click(); // yes, replace it
                }
            });
            form.FileTableExport();
        }
        QCOMPARE(offeredName, name);
        QCOMPARE(offeredFile, QStringList{path});

        // Only the record of 'A' changed, and it holds the glyph as the editor shows it.
        const QByteArray after = tableValues(fileBytes(path), name);
        QCOMPARE(after.size(), before.size());
        const qsizetype record = qsizetype('A' - firstCode) * bytesPerGlyph;
        QCOMPARE(after.left(record), before.left(record));
        QCOMPARE(after.sliced(record + bytesPerGlyph), before.sliced(record + bytesPerGlyph));
        QVERIFY(after.sliced(record, bytesPerGlyph) != before.sliced(record, bytesPerGlyph));
    }
};

QTEST_MAIN(TestWriteBack)
#include "tst_writeback.moc"
