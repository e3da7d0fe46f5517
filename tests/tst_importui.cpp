/*
 * Drives the editor's font import and table export dialogs as a user would, with real widgets, key
 * presses and files, and compares the outcome with what the library or the command line gives for
 * the same input. Many import tests go through importThrough, which triggers the menu item,
 * answers the file dialog with a path and hands the next modal to a callback that has to close it.
 * Other tests build an import dialog, an export dialog or a layout box directly and read its
 * widgets. A slot ending in _data supplies the rows for the slot named without that ending. The
 * tests share one temporary folder, which also holds the settings file; settings are cleared
 * before each test, but written files stay.
 */
#include "charsets/codepage.h"
#include "cli/reasonwording.h"
#include "dialogs/fontpreviewview.h"
#include "dialogs/importdialog.h"
#include "dialogs/reasonwording.h"
#include "dialogs/tableexportdialog.h"
#include "dialogs/tablelayoutbox.h"
#include "fontimport/fontimport.h"
#include "fontimport/fontsuffixes.h"
#include "formats/exportfilters.h"
#include "model/fileerror.h"
#include "model/sugfile.h"
#include "render/fontpreview.h"
#include "tables/referencefont.h"
#include "tables/tablecoding.h"
#include "tables/tableform.h"
#include "tables/tableoptions.h"
#include "tables/tablereading.h"
#include "tables/tablesuffixes.h"
#include "tables/tablewriter.h"
#include "tests/support/clirun.h"
#include "tests/support/consolefonts.h"
#include "tests/support/dropfiles.h"
#include "tests/support/fifounblocker.h"
#include "tests/support/filedialog.h"
#include "tests/support/glyphart.h"
#include "tests/support/modal.h"
#include "tests/support/systemfonts.h"
#include "ui/mainform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <cstring>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kelvane;
using namespace kelvane::test;

// Lets QTest::addColumn and QFETCH carry a TableLayout in a test row. The macro specialises a
// template, so it has to stand at global scope, ahead of the first use.
Q_DECLARE_METATYPE(kelvane::TableLayout)

namespace {

// A graphics library's classic table: columns, top dot in bit 0, five bytes, from the space on.
TableLayout classicLayout()
{
    // 96 records from 0x20 end at 0x7F, so the tests that check this table loop over 0x20 up to,
    // but not including, 0x80. At 5 bytes a record the binary form holds 96 x 5 = 480 bytes.
    TableLayout layout;
    layout.layout = RawLayout::Columns;
    layout.firstBit = 0;
    layout.bytesPerGlyph = 5;
    layout.firstCode = 0x20;
    layout.count = 96;
    return layout;
}

// The reference letters with an F of our own drawing, so that a changed option shows on it.
FontDots classicFont()
{
    // The reference letters go in first and the F is drawn over them. In the other order
    // setFontDots would overwrite the drawn F.
    PlainFont font;
    setFontDots(font.table(), referenceFont());
    drawGlyph(font.table().glyph('F'), LetterF);
    return fontDots(font.table());
}

QByteArray classicTable(TableForm form)
{
    // The file is made by the library's own encoder from the classic font, so an import of it
    // should give back classicFont() for the codes 0x20 to 0x7F. The array name is what
    // tableDropDown later expects to see in the list of tables.
    PlainFont font;
    setFontDots(font.table(), classicFont());
    return encodeTableText(font.table(), classicLayout(), form, QStringLiteral("font5x7"));
}

QString art(const TMainForm &form, int code)
{
    // Glyphs are compared as text drawings, so a failing QCOMPARE shows the two shapes instead of
    // two numbers.
    return glyphToArt(form.fontTable().glyph(code));
}

// Every modal in turn: the file dialog gets path, then the import dialog is handed to act.
void importThrough(TMainForm &form, const QString &path, const std::function<void(QDialog *)> &act)
{
    // The callback runs once for each modal that opens. chooseFile answers the file dialog and
    // returns true; for another modal it returns false, and that one goes to act. act must close
    // its dialog, because the menu trigger below returns only when the modals are gone.
    ModalAction action([&](QWidget *modal) {
        if (!chooseFile(modal, path))
            act(qobject_cast<QDialog *>(modal));
    });
    form.FileImportItem->trigger();
    // Two modals are the file dialog and whatever followed it. Without this count a test whose
    // second dialog did not open would go on with its callback not run. A failing check here
    // returns from this helper alone; the calling test runs on but is already marked as failed.
    QCOMPARE(action.seen(), 2);
}

// The text of the box an import of path ends in instead of the import dialog.
QString importRefusal(TMainForm &form, const QString &path)
{
    // Filled from inside the callback while the menu trigger is still running, and returned once
    // the box is closed. It stays empty if the second modal is no message box, which then shows up
    // in the caller's comparison as well.
    QString reported;
    importThrough(form, path, [&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        reported = box->text();
        box->accept();
    });
    return reported;
}

// Has the signature importThrough wants for its callback, so it can be passed as it is when a test
// needs nothing but the defaults. The cast makes sure that Return goes to the import dialog and
// not to an error box, which Return would close just as well.
void pressReturn(QDialog *dialog)
{
    QVERIFY(qobject_cast<ImportDialog *>(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
}

// 8 rows (ascent 7, descent 1): the comma's tail lies in the row below the 5 x 7 cell.
// clang-format off
const char EightRowBdf[] =
    "STARTFONT 2.1\nFONT -Test-Eight-Medium-R-Normal--8-80-75-75-C-50-ISO8859-1\n"
    "SIZE 8 75 75\nFONTBOUNDINGBOX 5 8 0 -1\n"
    "STARTPROPERTIES 2\nFONT_ASCENT 7\nFONT_DESCENT 1\nENDPROPERTIES\nCHARS 2\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 600 0\nDWIDTH 5 0\nBBX 5 7 0 0\nBITMAP\n"
    "70\n88\n88\nF8\n88\n88\n88\nENDCHAR\n"
    "STARTCHAR comma\nENCODING 44\nSWIDTH 600 0\nDWIDTH 5 0\nBBX 2 3 1 -1\nBITMAP\n"
    "C0\n40\n80\nENDCHAR\nENDFONT\n";
// clang-format on

// Two arrays, so that a name must be chosen.
QByteArray twoArrays(const QByteArray &first, const QByteArray &second)
{
    // The newline keeps the end of the first text and the start of the second on separate lines,
    // even if the first has no line end of its own.
    return first + "\n" + second;
}

// The kinds of non-regular file that specialFileRefused puts in the editor's way. makeSpecialFile
// creates one of each.
enum class SpecialFile
{
    Fifo,
    Socket,
    DeviceLink // a symbolic link to a character device
};

// Leaves a socket file at path and returns whether that worked. The path has to fit sun_path, so a
// very long temporary folder makes this return false.
bool makeSocket(const QString &path)
{
    // The braces zero the whole structure. The copy below brings no terminator along, so the zero
    // after the name comes from here.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name as long as the array is refused too, since it would leave no room for the terminating
    // zero.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // It is bind that creates the file in the file system. Closing the descriptor afterwards does
    // not remove it, so the path remains as a socket that nobody listens on.
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool makeSpecialFile(SpecialFile kind, const QString &path)
{
    // The FIFO and the socket are made in place, while the device is reached through a symbolic
    // link, because creating a device node needs privileges a test run seldom has. Each branch
    // fails if something already exists at path.
    switch (kind) {
    case SpecialFile::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case SpecialFile::Socket:
        return makeSocket(path);
    case SpecialFile::DeviceLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    }
    // Reached only by a value outside the enumeration; the cases above all return.
    return false;
}

// The options for the expected results of the bitmap font tests: crop on, a top row, and a strike
// height only if one is given. An empty strike leaves the choice to the library, as 自動 does in the
// dialog.
FontImportOptions cropped(int topRow = 0, std::optional<int> strike = {})
{
    FontImportOptions options;
    options.crop = true;
    options.topRow = topRow;
    options.strikeHeight = strike;
    return options;
}

} // namespace

// Needed for the column of this type in specialFileRefused_data. It stands after the unnamed
// namespace closes because the macro must be used at global scope.
Q_DECLARE_METATYPE(SpecialFile)

class TestImportUi : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    // Writes the classic table under a name that fits its form and returns the path. Repeated
    // calls overwrite the file with the same bytes, so tests can share it. A failed write ends the
    // run with qFatal, as QVERIFY can't be used in a function that returns a value.
    QString tableFile(TableForm form)
    {
        const QString path = mDir.filePath(form == TableForm::C ? "font5x7.c" : "font5x7.bin");
        if (!writeBytes(path, classicTable(form)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // The dialogs' remembered settings go to a file of this run only.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        // A default-constructed QSettings finds its file from the default format, this path and
        // the two names set below. All of them must be in place before the first such object is
        // made, which init() does ahead of each test; otherwise init() would clear some other
        // file.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mDir.filePath("settings"));
        QCoreApplication::setOrganizationName("kelvane-test");
        QCoreApplication::setApplicationName("tst_importui");
    }

    // Each test starts as a first run: no dialog remembers another test's settings.
    void init() { QSettings().clear(); }

    void menuOrder()
    {
        // The captions are read from a window that is not shown. Hidden actions are left out and a
        // separator counts as "-", so the list is what a user sees in the menu.
        TMainForm form;
        QStringList captions;
        for (const QAction *action : form.FileMenu->actions())
            if (action->isVisible())
                captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // Only the first six entries are fixed: five commands and the separator that closes their
        // group. What follows in the menu may change without failing this test.
        QCOMPARE(captions.mid(0, 6),
                 QStringList({"開く(&O)...", "名前をつけて保存(&A)...", "ソース出力(&S)",
                              "インポート(&I)...", "テーブル出力(&T)...", "-"}));
        QCOMPARE(form.ImportFileDialog()->windowTitle(), QString("インポート"));
        // Other tests look up child widgets of the file dialog, such as its name field and the
        // family list. A native dialog would have no such Qt children.
        QVERIFY(form.ImportFileDialog()->testOption(QFileDialog::DontUseNativeDialog));
    }

    void tableWithIdentifysChoice_data()
    {
        // The form travels as an int and is cast back in the test, so TableForm needs no metatype
        // declaration here.
        QTest::addColumn<int>("form");
        QTest::newRow("C text") << int(TableForm::C);
        QTest::newRow("binary") << int(TableForm::Binary);
    }

    // Return takes the best candidate; codes outside the table keep the current glyphs.
    void tableWithIdentifysChoice()
    {
        // The expected glyphs come from classicFont() and not from the file, so the check covers
        // the encoder, the guess of the layout and the import together.
        QFETCH(int, form);
        const QString path = tableFile(TableForm(form));
        TMainForm window;
        window.show();
        // Titles and messages are copied out in the callback and checked after importThrough
        // returns, because the dialog no longer exists by then and a failed check inside the
        // callback would leave it open.
        QString title;
        importThrough(window, path, [&](QDialog *dialog) {
            title = dialog->windowTitle();
            pressReturn(dialog);
        });
        QCOMPARE(title, "インポート: " + QFileInfo(path).fileName());
        const FontDots expected = classicFont();
        for (int code = 0x20; code < 0x80; ++code)
            QCOMPARE(art(window, code), glyphToArt(expected[code]));
        // 0x10 lies below the table's first code 0x20. A new window starts with its glyphs fully
        // lit, so an untouched code still shows the all-lit glyph.
        QCOMPARE(art(window, 0x10), glyphToArt(Glyph::AllLit));
        // The 96 changed glyphs make a single entry on the undo stack.
        QCOMPARE(window.undoStack()->count(), 1);
    }

    void sourceFormats_data()
    {
        QTest::addColumn<int>("filterIndex");
        // Filter indices start at 1, as the loop shows, and run up to and including
        // ExportFilterCount. A filter added there gets its row without a change here.
        for (int index = 1; index <= ExportFilterCount; ++index)
            QTest::addRow("%d", index) << index;
    }

    // What ソース出力 writes comes back whole, with no option to set.
    void sourceFormats()
    {
        QFETCH(int, filterIndex);
        PlainFont font;
        // The whole font is filled, and sameDots at the end compares the whole font too, so codes
        // outside the 96 of the classic table count here as well.
        setFontDots(font.table(), classicFont());
        const QString path = mDir.filePath(QStringLiteral("source%1.txt").arg(filterIndex));
        QVERIFY(writeBytes(path, encodeSource(font.table(), filterIndex)));
        TMainForm window;
        window.show();
        importThrough(window, path, [](QDialog *dialog) {
            // A null layoutBox means that the dialog offers no layout to set: a file the editor
            // wrote itself already says how its glyphs are stored.
            QVERIFY(!qobject_cast<ImportDialog *>(dialog)->layoutBox);
            pressReturn(dialog);
        });
        QVERIFY(sameDots(window.fontTable(), font.table()));
    }

    void tableWithAChangedOption()
    {
        // With top row 1 the cell takes rows 1 to 7 of each record, so a letter moves up by one.
        // The F loses its top bar, its middle bar goes from row 3 to row 2, and the last row
        // becomes blank, since row 7 of the record holds no dots.
        const QString path = tableFile(TableForm::C);
        TMainForm window;
        window.show();
        QString loss;
        importThrough(window, path, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import);
            // The best candidate is already chosen when the dialog opens, so the changes below
            // start from the right layout.
            QCOMPARE(import->candidateList->currentRow(), 0);
            import->layoutBox->numberBox(TableOption::TopRow)->setValue(1);
            // Dots would now fall out at the top, and without the crop option the dialog does not
            // import a table that loses dots. Ticking the box next makes the loss permitted and OK
            // available again.
            QVERIFY(!import->buttons->button(QDialogButtonBox::Ok)->isEnabled());
            import->layoutBox->checkBox(TableOption::Crop)->setChecked(true);
            // Read after both changes, so this is the message for the cropped reading. It starts
            // its list at 0x21, because the space has no dot to lose, and ends in ほか ("and
            // others") where the list is shortened.
            loss = import->lossLine->text();
            pressReturn(dialog);
        });
        // The codes whose top row falls out are named, the space's empty one not.
        QVERIFY2(loss.contains(" (0x21 0x22 ") && loss.contains("ほか"), qPrintable(loss));
        // clang-format off
        QCOMPARE(art(window, 'F'), QString("#....\n"
                                           "#....\n"
                                           "####.\n"
                                           "#....\n"
                                           "#....\n"
                                           "#....\n"
                                           ".....\n"));
        // clang-format on
    }

    void cancelAndEscapeChangeNothing_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Esc") << true;
    }

    void cancelAndEscapeChangeNothing()
    {
        // Both ways out of the dialog share one body. Esc is sent as a key and Cancel is clicked,
        // since they reach the dialog by different paths.
        QFETCH(bool, escape);
        TMainForm window;
        window.show();
        const FontDots before = fontDots(window.fontTable());
        importThrough(window, tableFile(TableForm::Binary), [&](QDialog *dialog) {
            if (escape)
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                qobject_cast<ImportDialog *>(dialog)
                    ->buttons->button(QDialogButtonBox::Cancel)
                    ->click();
        });
        // The font is compared as well as the undo count: an import that was applied and then
        // taken back would leave the dots right but might leave an entry behind.
        QVERIFY(fontDots(window.fontTable()) == before);
        QCOMPARE(window.undoStack()->count(), 0);
    }

    void undoRestoresTheFontInOneStep()
    {
        TMainForm window;
        window.show();
        // The blank F makes this font differ from a fresh one. An undo that restored the default
        // glyphs instead of the user's would therefore be noticed.
        drawGlyph(window.fontTable().glyph('F'), Empty);
        const FontDots before = fontDots(window.fontTable());
        importThrough(window, tableFile(TableForm::Binary), pressReturn);
        QVERIFY(fontDots(window.fontTable()) != before);
        // One trigger has to bring back all the codes the import changed. The redo after it shows
        // that the step can be repeated, again in one go.
        window.EditUndoItem->trigger();
        QVERIFY(fontDots(window.fontTable()) == before);
        window.EditRedoItem->trigger();
        QCOMPARE(art(window, 'F'), glyphToArt(classicFont()['F']));
    }

    // The changed codes on a tint, lit dots black, each a square of 2 pixels.
    void previewImage()
    {
        // The current font equals the table except for a blank F, so F is the one code the import
        // would change and its neighbour G serves as the unchanged control.
        FontDots current = classicFont();
        current['F'] = 0;
        ImportDialog dialog(tableFile(TableForm::Binary), current);
        dialog.layoutBox->setTableLayout(classicLayout());
        const QImage image = dialog.previewImage();
        QCOMPARE(image.size(), fontPreviewSize(2));
        const QRect f = fontPreviewCell('F', 2);
        const QRect g = fontPreviewCell('G', 2);
        // 0x46 has the high digit 4 and the low digit 6, which pick column 4 and row 6 of the
        // sheet. At 2 pixels a dot the cells repeat every 17 pixels across and 23 down, after a
        // margin of 1, so the corner is at (69, 139).
        QCOMPARE(f.topLeft(), QPoint(1 + 4 * 17, 1 + 6 * 23));
        const QRgb white = qRgb(255, 255, 255);
        QVERIFY(image.pixel(f.topLeft()) != white); // marked
        QCOMPARE(image.pixel(g.topLeft()), white);  // the same as before
        // Dots are 2 pixels wide at a distance of 3, and the first starts 1 pixel inside the cell.
        // The five dots of the bar are therefore sampled at 1, 4, 7, 10 and 13 from the cell's
        // left edge.
        for (int x = 0; x < 5; ++x)                 // the top bar of our F
            QCOMPARE(image.pixel(f.left() + 1 + 3 * x, f.top() + 1), qRgb(0, 0, 0));
        // The middle bar of F in row 3 is four dots long, so column 4 of that row is unlit. It
        // must show the same tint as the cell's corner, not white.
        QCOMPARE(image.pixel(f.left() + 1 + 3 * 4, f.top() + 1 + 3 * 3), image.pixel(f.topLeft()));
        // The pixel checks above fix the look in a few places; this one ties the whole image to
        // the shared drawing function, fed with the codes that differ.
        QCOMPARE(image, drawFontPreview(classicFont(), changedCodes(current, classicFont()), 2));
    }

    void bdfFont()
    {
        TMainForm window;
        window.show();
        importThrough(window, QStringLiteral(KELVANE_TEST_DATA "/small.bdf"), [](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            // Controls that do not apply to a kind of font are null pointers, so these checks tell
            // both which options exist and that they may be used below.
            QVERIFY(import && import->cropBox && import->charsetChoice);
            QVERIFY(!import->charsetChoice->isEnabled()); // a BDF font gives its own codes
            QVERIFY(!import->charsetChoice->toolTip().isEmpty());
            // A bitmap font can't be scaled, and a BDF file holds a single strike, so there is
            // neither a size nor a strike to choose.
            QVERIFY(!import->pixelSize && !import->strikeChoice);
            pressReturn(dialog);
        });
        Glyph letterA;
        drawGlyph(letterA, LetterA);
        QCOMPARE(art(window, 'A'), glyphToArt(letterA));
        QCOMPARE(art(window, 'B'), glyphToArt(Glyph::AllLit)); // not in the font: kept
    }

    void outlineFont()
    {
        // Without the font this test fails instead of being skipped, unlike
        // fontOpensAsIdentifySays.
        if (!QFile::exists(DejaVuSansMono))
            QFAIL("fonts-dejavu-core is not installed");
        TMainForm window;
        window.show();
        QString loss;
        importThrough(window, DejaVuSansMono, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            // These three belong to outline fonts: the size to draw at, where the baseline lies
            // and how the outline is fitted to the pixels.
            QVERIFY(import && import->pixelSize && import->baseline && import->hintingChoice);
            import->charsetChoice->setCurrentIndex(import->charsetChoice->findData("cp437"));
            loss = import->lossLine->text();
            pressReturn(dialog);
        });
        FontImportOptions options;
        options.codePage = CodePage::Cp437;
        // The expected dots come from the library with the same code page and otherwise default
        // options. The test shows that the dialog passes its choice on, not what the letters look
        // like.
        const FontImportResult expected = importFont(DejaVuSansMono, options);
        QCOMPARE(art(window, 'A'), glyphToArt(expected.dots['A']));
        QCOMPARE(art(window, 0xB0),
                 glyphToArt(expected.dots[0xB0])); // a shade block of code page 437
        QVERIFY2(loss.contains("切り捨てる点"), qPrintable(loss));
    }

    // A family chosen beside the file list is imported as fontconfig finds it.
    void fontByFamily()
    {
        if (!QFile::exists(DejaVuSansMono))
            QFAIL("fonts-dejavu-core is not installed");
        TMainForm window;
        window.show();
        int seen = 0;
        // This test needs its own handler in place of importThrough, because it has to work the
        // file dialog's family list instead of giving it a path. The two modals are told apart by
        // their type.
        ModalAction action([&](QWidget *modal) {
            ++seen;
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                auto *families = files->findChild<QComboBox *>("fontFamilyChoice");
                QVERIFY(families);
                const int index = families->findText("DejaVu Sans Mono");
                // The entry must not be the first, as the test selects the one before it and then
                // moves down.
                QVERIFY(index > 0);
                // As a user picks it: the list takes the focus from the name field (the file
                // dialog leaves a field with the focus as it is), then Down lands on the family.
                families->setFocus(Qt::TabFocusReason);
                QCOMPARE(files->focusWidget(), families);
                // Setting the index from code does not emit activated, which Qt sends only for a
                // user's choice. The key press that follows makes the choice count as one.
                families->setCurrentIndex(index - 1);
                QTest::keyClick(families, Qt::Key_Down);
                QCOMPARE(families->currentIndex(), index);
                auto *nameEdit = files->findChild<QLineEdit *>("fileNameEdit");
                QVERIFY(nameEdit);
                // The family's name stands where a path would. The dialog is accepted with it, and
                // importFont below takes the same name instead of a file.
                QCOMPARE(nameEdit->text(), QString("DejaVu Sans Mono"));
                // QFileDialog declares accept() as protected, but it is public in QDialog. Being
                // virtual, the call through the base class still runs the file dialog's own
                // version.
                static_cast<QDialog *>(files)->accept();
                return;
            }
            auto *import = qobject_cast<ImportDialog *>(modal);
            QVERIFY(import && import->pixelSize);
            // 自動 with a bracket after it shows that a size was fitted to the font found by its
            // family name.
            QVERIFY2(import->pixelSize->text().startsWith("自動 ("),
                     qPrintable(import->pixelSize->text()));
            pressReturn(import);
        });
        window.FileImportItem->trigger();
        QCOMPARE(seen, 2);
        const FontImportResult expected = importFont("DejaVu Sans Mono", {});
        QCOMPARE(art(window, 'A'), glyphToArt(expected.dots['A']));
    }

    void autoSizeSteps_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::newRow("Up") << int(Qt::Key_Up) << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << -1;
    }

    // 自動 names the size it fitted, and an arrow steps from that size, not from 1 px.
    void autoSizeSteps()
    {
        // The same body serves both arrows: step is +1 or -1 from the size that the automatic
        // choice arrived at.
        QFETCH(int, key);
        QFETCH(int, step);
        const QString path = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
        ImportDialog dialog(path, FontDots{});
        QVERIFY(dialog.pixelSize);
        // The value 0 stands for the automatic size, so an ordinary step up from it would give 1.
        QCOMPARE(dialog.pixelSize->value(), 0);
        const int fitted = importFont(path, {}).pixelSize;
        // With a fitted size above 2, one step down still gives at least 2. Neither arrow can then
        // end at 1, the value that stepping from 0 would produce, so the two behaviours can't be
        // confused.
        QVERIFY(fitted > 2);
        QVERIFY2(dialog.pixelSize->text().startsWith(QStringLiteral("自動 (%1 px").arg(fitted)),
                 qPrintable(dialog.pixelSize->text()));
        dialog.pixelSize->setFocus();
        QTest::keyClick(dialog.pixelSize, Qt::Key(key));
        QCOMPARE(dialog.pixelSize->value(), fitted + step);
        FontImportOptions sized;
        sized.pixelSize = fitted + step;
        // The new size must also reach the import, not just the field: the dialog's dots are
        // compared with a library import at that explicit size.
        QCOMPARE(dialog.importedDots(), importFont(path, sized).dots);
    }

    void unreadableFile()
    {
        // The name ends like a binary table, so the editor could take it for one. Opening a FIFO
        // for reading normally waits until somebody opens it for writing, and nobody does here.
        const QString fifo = mDir.filePath("pipe.bin");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        TMainForm window;
        window.show();
        const QString reported = importRefusal(window, fifo);
        QVERIFY2(reported.startsWith(fifo + ": "), qPrintable(reported));
        // A window that was not changed still has the dots of a new PlainFont, so no copy needs to
        // be taken beforehand.
        QVERIFY(sameDots(window.fontTable(), PlainFont().table()));
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // A FIFO waits for a writer and a device may never end: the editor refuses any file that is
    // not a regular one at once, whatever its name says it holds, however it comes.
    void specialFileRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SpecialFile>("kind");
        QTest::addColumn<bool>("dropped");
        // The suffixes lead to different readers: outline and bitmap fonts, gzipped fonts, tables
        // as text and as binary, and the editor's own format. The refusal must come before the
        // suffix is acted on.
        const std::pair<const char *, SpecialFile> files[] = {
            {"pipe.ttf", SpecialFile::Fifo},        {"pipe.bdf", SpecialFile::Fifo},
            {"pipe.psf.gz", SpecialFile::Fifo},     {"pipe.pcf.gz", SpecialFile::Fifo},
            {"pipe.fon", SpecialFile::Fifo},        {"pipe.c", SpecialFile::Fifo},
            {"socket.otf", SpecialFile::Socket},    {"socket.bin", SpecialFile::Socket},
            {"zero.psfu", SpecialFile::DeviceLink}, {"zero.rom", SpecialFile::DeviceLink},
            {"socket.SUG", SpecialFile::Socket},
        };
        // Every file is tried twice, once through the import menu and once dropped on the window:
        // 11 files give 22 rows.
        for (const bool dropped : {false, true})
            for (const auto &[name, kind] : files)
                QTest::addRow("%s %s", dropped ? "dropped" : "imported", name)
                    << QString::fromLatin1(name) << kind << dropped;
    }

    void specialFileRefused()
    {
        QFETCH(QString, name);
        QFETCH(SpecialFile, kind);
        QFETCH(bool, dropped);
        // Each row has its own folder because a FIFO, a socket or a link can't be created over an
        // existing file, and the same names come up again in the dropped rows.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(name);
        QVERIFY(makeSpecialFile(kind, path));
        // Made for a FIFO only, and only after the file exists. The optional keeps it alive until
        // the end of the test, beyond the import or drop that it accompanies.
        std::optional<FifoUnblocker> unblocker;
        if (kind == SpecialFile::Fifo)
            unblocker.emplace(path);
        TMainForm window;
        window.show();
        QString reported;
        // A dropped file brings no file dialog, so a single modal is expected here and
        // importRefusal, which counts two, can't be used.
        if (dropped) {
            ModalAction box([&](QWidget *modal) {
                auto *shown = qobject_cast<QMessageBox *>(modal);
                QVERIFY(shown);
                reported = shown->text();
                shown->accept();
            });
            QVERIFY(dropFiles(window, {path}));
            // The box may come up after the drop itself has returned, so the test lets events run
            // until it has been seen. The handler must stay in scope for that long.
            QTRY_COMPARE(box.seen(), 1);
        } else {
            reported = importRefusal(window, path);
        }
        // The whole text is compared, so an import and a drop are bound to the same words, with
        // the path in front.
        QCOMPARE(reported, path + QStringLiteral(": 通常のファイルではありません"));
        QVERIFY(sameDots(window.fontTable(), PlainFont().table()));
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // A file that reads but holds no table: the reason in the dialog, and Return does nothing.
    void noTableInTheFile()
    {
        // The six bytes are ordinary text, so the file can be read without an error. That is why
        // the import dialog opens here, where an unreadable file ends in a message box.
        const QString path = mDir.filePath("notes.txt");
        QVERIFY(writeBytes(path, "hello\n"));
        TMainForm window;
        window.show();
        QString reason;
        bool stayedOpen = false;
        importThrough(window, path, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import);
            QCOMPARE(import->candidateList->count(), 1); // why there is none
            // A row without flags can be neither selected nor activated, so the explanation in the
            // list can't be taken for a candidate.
            QCOMPARE(import->candidateList->item(0)->flags(), Qt::NoItemFlags);
            QVERIFY(import->candidateList->item(0)->text().startsWith("候補なし"));
            reason = import->lossLine->text();
            QTest::keyClick(dialog, Qt::Key_Return);
            // Stored now and checked after the import. A failed check at this place would return
            // before the Escape below, and the dialog would stay open with the menu trigger
            // waiting for it.
            stayedOpen = dialog->isVisible();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY2(reason.startsWith("1 行目: テキストに表がありません"), qPrintable(reason));
        // Two hyphens would mean that a command-line option had slipped into the editor's message.
        QVERIFY2(!reason.contains("--"), qPrintable(reason));
        QVERIFY(stayedOpen);
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // A bitmap font that the defaults can't import opens with the choice that can, so that
    // Return imports it; the message line names what stood in the way in the dialog's words.
    void bitmapFontOpensWithItsFix_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("strike"); // expected choice, 0 for 自動
        QTest::addColumn<int>("topRow"); // set in the dialog before Return
        QTest::newRow("5x8 PCF") << XMisc + "5x8.pcf.gz" << 0 << 0;
        QTest::newRow("5x8 PCF, top row 1") << XMisc + "5x8.pcf.gz" << 0 << 1;
        // The automatic choice looks for 7 or 8 rows, and this font has a single strike of 10. The
        // dialog therefore has to open with that strike chosen, whereas the 5x8 font can stay on
        // 自動 with the value 0.
        QTest::newRow("6x10 PCF, its one strike") << XMisc + "6x10.pcf.gz" << 10 << 0;
    }

    void bitmapFontOpensWithItsFix()
    {
        QFETCH(QString, font);
        QFETCH(int, strike);
        QFETCH(int, topRow);
        if (!QFile::exists(font))
            QFAIL("xfonts-base is not installed");
        TMainForm window;
        window.show();
        // Taken before the import, both as the base for the glyphs expected afterwards and as the
        // state that undo must restore.
        const FontDots before = fontDots(window.fontTable());
        QString uncropped;
        QString croppedLoss;
        importThrough(window, font, [&](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->strikeChoice && import->topRow && import->cropBox);
            QVERIFY(import->cropBox->isChecked());
            QCOMPARE(import->strikeChoice->currentData().toInt(), strike);
            QVERIFY(import->buttons->button(QDialogButtonBox::Ok)->isEnabled());
            // The message is read in the state the dialog opened with, then with the crop box
            // cleared, and the box is ticked again before going on. Both texts are compared after
            // the dialog has closed.
            croppedLoss = import->lossLine->text();
            import->cropBox->setChecked(false);
            uncropped = import->lossLine->text();
            import->cropBox->setChecked(true);
            // The top row is typed as a user would type it. The Return in the field applies the
            // number and leaves the dialog open; only the Return further down accepts.
            if (topRow) {
                import->topRow->setFocus();
                import->topRow->selectAll();
                QTest::keyClicks(import->topRow, QString::number(topRow));
                QTest::keyClick(import->topRow, Qt::Key_Return); // applies, stays open
                QVERIFY(dialog->isVisible());
            }
            pressReturn(dialog);
        });
        QVERIFY2(uncropped.contains("「5 x 7 の外の点を切り捨てる」"), qPrintable(uncropped));
        QVERIFY2(!uncropped.contains("--"), qPrintable(uncropped));
        // The library is asked for the same import with the options the dialog should have used. A
        // strike of 0 becomes an empty optional, since 0 means automatic here and is no height.
        const FontImportResult expected =
            importFont(font, cropped(topRow, strike ? std::optional(strike) : std::nullopt));
        const FontDots imported = importedOver(expected, before);
        // The loss line names the codes that lose dots.
        const QList<int> cutAtOpen =
            importFont(font, cropped(0, strike ? std::optional(strike) : std::nullopt)).cutCodes;
        // These codes are worked out with top row 0, because the message they are compared with
        // was read before the top row was typed.
        QVERIFY(!cutAtOpen.isEmpty());
        QVERIFY2(croppedLoss.contains(" (" + codeName(cutAtOpen.first())), qPrintable(croppedLoss));
        // A sample of the codes: g and the comma can reach below the baseline, where cropping and
        // the top row matter, and 0xE9 lies beyond ASCII.
        for (const int code : {int('A'), int('g'), int(','), 0xE9})
            QCOMPARE(art(window, code), glyphToArt(imported[code]));
        QCOMPARE(window.undoStack()->count(), 1);
        window.EditUndoItem->trigger();
        QVERIFY(fontDots(window.fontTable()) == before);
    }

    void eightRowBdfThroughTheDialog()
    {
        const QString path = mDir.filePath("eight.bdf");
        QVERIFY(writeBytes(path, EightRowBdf));
        TMainForm window;
        window.show();
        importThrough(window, path, [](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->cropBox && import->cropBox->isChecked());
            // The comma's box is 2 wide and 3 high, starting 1 to the right and 1 below the
            // baseline. With an ascent of 7 its rows land in 5, 6 and 7. The last one, 0x80,
            // lights column 1 of row 7, which is just outside the cell: one dot lost.
            QVERIFY2(import->lossLine->text().startsWith("切り捨てる点: 1 個 (0x2C)"),
                     qPrintable(import->lossLine->text()));
            QVERIFY(!import->strikeChoice && import->topRow); // one strike, ascent on top
            QCOMPARE(import->topRow->value(), 0);
            import->cropBox->setChecked(false);
            QCOMPARE(
                import->lossLine->text(),
                QString("字形「comma」(0x2C): セルの列 1、行 7 の点灯したピクセルが 5 x 7 の"
                        "セルの外にあります (「5 x 7 の外の点を切り捨てる」で切り捨てられます)"));
            // With the box cleared the lost dot is an error, so OK is disabled. The text above
            // names the box that would permit it, and ticking it again lets Return import the
            // font.
            QVERIFY(!import->buttons->button(QDialogButtonBox::Ok)->isEnabled());
            import->cropBox->setChecked(true);
            pressReturn(dialog);
        });
        // clang-format off
        QCOMPARE(art(window, ','), QString(".....\n"
                                           ".....\n"
                                           ".....\n"
                                           ".....\n"
                                           ".....\n"
                                           ".##..\n"
                                           "..#..\n"));
        // clang-format on
        Glyph letterA;
        // The A is 7 rows high on the baseline and fills the cell exactly, so cropping must leave
        // it whole.
        drawGlyph(letterA, LetterA);
        QCOMPARE(art(window, 'A'), glyphToArt(letterA));
    }

    // Its top row brings a row of descenders in, as a console font's does.
    void bdfTopRowBringsDescendersIn()
    {
        const QString path = mDir.filePath("descender.bdf");
        QVERIFY(writeBytes(path, EightRowBdf));
        TMainForm window;
        window.show();
        importThrough(window, path, [](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->topRow && import->cropBox);
            import->topRow->setValue(1);
            import->cropBox->setChecked(true);
            // Rows 1 to 7 are taken now. The comma moves up to rows 4, 5 and 6 and is complete,
            // while the A loses the dots of its row 0 and is the first code in the message.
            QVERIFY2(import->lossLine->text().contains("(0x41"),
                     qPrintable(import->lossLine->text())); // A's top row falls out now
            pressReturn(dialog);
        });
        // clang-format off
        QCOMPARE(art(window, ','), QString(".....\n"
                                           ".....\n"
                                           ".....\n"
                                           ".....\n"
                                           ".##..\n"
                                           "..#..\n"
                                           ".#...\n"));
        // clang-format on
        const CliResult cli = runCli(
            {"import-font", path, mDir.filePath("descender.SUG"), "--top-row", "1", "--crop"});
        // The same file and the same two options go through the command line, and the comma it
        // writes must equal the one the dialog imported.
        QCOMPARE(cli.exitCode, 0);
        PlainFont imported;
        QCOMPARE(readSugFile(imported.table(), mDir.filePath("descender.SUG")),
                 LoadOutcome::Loaded);
        QCOMPARE(fontDots(imported.table())[','], fontDots(window.fontTable())[',']);
    }

    // A console font of 8 rows: opened cropped, its codes its own; the top row brings in the
    // lower letters whole.
    void consoleFontThroughTheDialog()
    {
        const QString path = mDir.filePath("small.psf");
        // In this font the F occupies the lower seven of the eight rows. Opened at top row 0 it
        // loses its last row, which is why the message names 0x46; at top row 1 it fits.
        QVERIFY(writeBytes(path, smallPsf1()));
        TMainForm window;
        window.show();
        importThrough(window, path, [](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->cropBox && import->strikeChoice && import->topRow);
            QVERIFY(import->cropBox->isChecked());
            QVERIFY(!import->charsetChoice->isEnabled()); // no Unicode table: codes by position
            QVERIFY2(import->lossLine->text().contains("(0x46)"),
                     qPrintable(import->lossLine->text()));
            import->topRow->setValue(1);
            pressReturn(dialog);
        });
        Glyph letterF;
        drawGlyph(letterF, LetterF);
        QCOMPARE(art(window, 'F'), glyphToArt(letterF));
        QCOMPARE(window.undoStack()->count(), 1);
    }

    // A 16-row console font's letter sits low in its cell: the top row reaches it.
    void tallConsoleFontTopRow()
    {
        // The length is given because the header contains a zero byte, at which a plain string
        // would end.
        QByteArray font("\x36\x04\x00\x10", 4);
        // All 256 glyphs are blank except the F, which starts at row 9 of 16. Its seven rows are 9
        // to 15, so it ends exactly at the bottom of the glyph.
        for (int code = 0; code < 256; ++code)
            font += code == 0x46 ? psfRows(LetterF, 16, 9) : QByteArray(16, 0);
        const QString path = mDir.filePath("tall.psf");
        QVERIFY(writeBytes(path, font));
        ImportDialog dialog(path, FontDots{});
        QVERIFY(dialog.topRow);
        // The last of 16 rows has the number 15, and the box goes that far.
        QCOMPARE(dialog.topRow->maximum(), 15);
        // From row 9 the cell covers rows 9 to 15, the whole letter. One row higher or lower would
        // lose a bar or shift it.
        dialog.topRow->setValue(9);
        Glyph letterF;
        drawGlyph(letterF, LetterF);
        QCOMPARE(glyphToArt(dialog.importedDots()['F']), glyphToArt(letterF));
    }

    // Return in a field applies it and redraws; only a Return on an up-to-date preview accepts.
    void returnInAFieldOnlyApplies_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("typed"); // each followed by Return; "Up", "Down": arrows
        // Each list ends where the field began, at 0. The layout is then the identified one again,
        // and the F can be compared with the original at the end.
        QTest::newRow("header") << "header" << QStringList{"3", "0"};
        QTest::newRow("first bit") << "firstBit" << QStringList{"7", "0"};
        QTest::newRow("header by arrows") << "header" << QStringList{"Up", "Down"};
    }

    void returnInAFieldOnlyApplies()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, typed);
        ImportDialog dialog(tableFile(TableForm::C), FontDots{});
        dialog.show();
        // Key presses and focus need a window that is really on the screen, so the test waits for
        // it before it starts typing.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSpinBox *edit = field == "header" ? dialog.layoutBox->numberBox(TableOption::Skip)
                                           : dialog.layoutBox->numberBox(TableOption::FirstBit);
        edit->setFocus();
        for (const QString &text : typed) {
            // Both numbers are taken anew for each entry: the redraw count must rise with each
            // step, and an arrow is judged against the value just before it.
            const quint64 redraws = dialog.redraws();
            const int before = edit->value();
            if (text == "Up" || text == "Down") {
                QTest::keyClick(edit, text == "Up" ? Qt::Key_Up : Qt::Key_Down);
            } else {
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }
            QTest::keyClick(edit, Qt::Key_Return);
            // A result of 0 together with a visible dialog means that Return neither accepted nor
            // rejected it.
            QVERIFY2(dialog.isVisible() && dialog.result() == 0, qPrintable(text));
            QVERIFY2(dialog.redraws() > redraws, qPrintable(text));
            QCOMPARE(edit->value(), text == "Up"     ? before + 1
                                    : text == "Down" ? before - 1
                                                     : text.toInt());
        }
        // Nothing has changed since the last redraw, so this second Return accepts. The result is
        // checked on the dialog itself, which was shown without exec().
        QTest::keyClick(edit, Qt::Key_Return); // the preview shows it all now
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(glyphToArt(dialog.importedDots()['F']), glyphToArt(classicFont()['F']));
    }

    // The tables of a file in a drop-down, name and size, the best one chosen.
    void tableDropDown()
    {
        const QString path = mDir.filePath("pair.c");
        // A new PlainFont has its glyphs fully lit, which makes a table that can be read but looks
        // like no font. It comes first in the file, so the choice of the second shows that the
        // best table wins over the first.
        PlainFont other;
        QVERIFY(writeBytes(
            path, twoArrays(encodeTableText(other.table(), classicLayout(), TableForm::C, "other"),
                            classicTable(TableForm::C))));
        TMainForm window;
        window.show();
        importThrough(window, path, [](QDialog *dialog) {
            auto *import = qobject_cast<ImportDialog *>(dialog);
            QVERIFY(import && import->tableChoice);
            QCOMPARE(import->tableChoice->count(), 2);
            QVERIFY2(import->tableChoice->itemText(0).startsWith("other ("),
                     qPrintable(import->tableChoice->itemText(0)));
            QCOMPARE(import->tableChoice->itemText(1), QString("font5x7 (96 文字)"));
            // The index counts in file order, so 1 is font5x7.
            QCOMPARE(import->tableChoice->currentIndex(), 1);
            import->tableChoice->setFocus();
            QTest::keyClick(import->tableChoice, Qt::Key_Up);
            // An all-lit table is no font: its best readings are offered as doubtful, not chosen.
            QVERIFY2(import->candidateList->item(0)->text().startsWith("疑わしい 一致 "),
                     qPrintable(import->candidateList->item(0)->text()));
            // No row is current for the doubtful table, so nothing is imported from it until the
            // user picks a reading.
            QCOMPARE(import->candidateList->currentRow(), -1);
            // Going back to the real table must choose its best reading again, not keep the empty
            // selection. Return then imports that one.
            QTest::keyClick(import->tableChoice, Qt::Key_Down);
            QCOMPARE(import->candidateList->currentRow(), 0);
            pressReturn(dialog);
        });
        QCOMPARE(art(window, 'F'), glyphToArt(classicFont()['F']));
    }

    // Where no reading is plausible the best are still listed, as doubtful and unchosen; the
    // one the user picks is what the dialog imports.
    void doubtfulCandidateImportsWhenPicked()
    {
        const QString path = mDir.filePath("lit.bin");
        // Every byte has its lowest seven bits lit, 480 bytes in all. The length would suit 96
        // glyphs of 5 bytes, but a table without a single unlit dot in its columns gives no letter
        // to recognise.
        QVERIFY(writeBytes(path, QByteArray(96 * 5, '\x7F')));
        ImportDialog dialog(path, FontDots{});
        dialog.show();
        QVERIFY(dialog.candidateList->count() >= 1);
        QVERIFY(dialog.candidateList->item(0)->text().startsWith("疑わしい "));
        QCOMPARE(dialog.candidateList->currentRow(), -1);
        const TableLayout before = dialog.layoutBox->tableLayout();
        // The rectangle of an item is given in the coordinates of the list's viewport, so the
        // click has to go there and not to the list widget.
        QTest::mouseClick(
            dialog.candidateList->viewport(), Qt::LeftButton, {},
            dialog.candidateList->visualItemRect(dialog.candidateList->item(0)).center());
        const TableLayout picked = dialog.layoutBox->tableLayout();
        // Layouts are compared by the arguments that describe them. The click must have changed
        // the layout in the box, not just the highlighted row.
        QVERIFY(layoutArguments(picked) != layoutArguments(before));
        // The same bytes are decoded with the picked layout but without the dialog, which gives an
        // independent result for its dots.
        const FontReading expected =
            decodeTableInput(QByteArray(96 * 5, '\x7F'), picked, FontDots{});
        QVERIFY(expected.dots);
        QCOMPARE(dialog.importedDots(), *expected.dots);
    }

    // Any row applies when clicked, the one already chosen too.
    void candidateClickedTwice()
    {
        ImportDialog dialog(tableFile(TableForm::Binary), FontDots{});
        dialog.show();
        QVERIFY(dialog.candidateList->count() >= 1);
        const QString row = dialog.candidateList->item(0)->text();
        QVERIFY2(row.startsWith("一致 ") && row.contains("列ごと") && !row.contains("--"),
                 qPrintable(row));
        const TableLayout chosen = dialog.layoutBox->tableLayout();
        const FontDots chosenDots = dialog.importedDots();
        for (int click = 0; click < 2; ++click) {
            // The layout is moved away from the candidate while its row stays current. A click on
            // it is then no change of selection, so the dialog has to react to the click itself;
            // the second round proves that this works more than once.
            dialog.layoutBox->numberBox(TableOption::FirstBit)->setValue(7);
            QVERIFY(dialog.layoutBox->tableLayout().firstBit != chosen.firstBit);
            const QRect at = dialog.candidateList->visualItemRect(dialog.candidateList->item(0));
            QTest::mouseClick(dialog.candidateList->viewport(), Qt::LeftButton, {}, at.center());
            QCOMPARE(dialog.layoutBox->tableLayout().firstBit, chosen.firstBit);
            QVERIFY(dialog.importedDots() == chosenDots);
        }
    }

    void oddInputs_data()
    {
        // A size of -1 means that the file is not created at all; 0 creates it empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty table") << "empty.bin" << qint64(0) << "ファイルが空です";
        QTest::newRow("empty font") << "empty.pcf" << qint64(0) << "ファイルが空です";
        QTest::newRow("20 MB table")
            << "big.bin" << qint64(20'000'000) << "ファイルが大きすぎます: 20,000,000 バイト";
        QTest::newRow("missing font")
            << "gone.ttf" << qint64(-1) << "という名前のフォントもありません";
    }

    // Told in the error box, in Japanese, and nothing changes.
    void oddInputs()
    {
        QFETCH(QString, name);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        const QString path = mDir.filePath(name);
        if (size >= 0) {
            // Opening creates the file and resize sets its length without writing 20,000,000
            // bytes. The import is refused over the size, so the contents do not matter.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        }
        TMainForm window;
        window.show();
        const QString reported = importRefusal(window, path);
        // Only a part of the message is compared, as the box also names the path. For the missing
        // font the part says that no font has that name either, since the text is tried as a
        // font's name too.
        QVERIFY2(reported.contains(message), qPrintable(reported));
        QCOMPARE(window.undoStack()->count(), 0);
    }

    void damagedGzipInJapanese_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The expected Japanese is picked by the English reason that comes with each damaged
        // sample: data cut short, extra data after the end, or, for the rest, broken data.
        const QString cut = "gzip のデータが途中で切れています";
        for (const DamagedGzip &damaged : damagedGzips(fileBytes(DebianConsoleFont)))
            QTest::newRow(damaged.name)
                << damaged.bytes
                << (damaged.reason.startsWith("the gzip data is cut short") ? cut
                    : damaged.reason.contains("follow") ? "gzip のデータの後ろに余分な"
                                                        : "gzip のデータが壊れています");
    }

    // A cut or damaged gzipped font is told in Japanese, and nothing changes.
    void damagedGzipInJapanese()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = mDir.filePath("damaged.psf.gz");
        QVERIFY(writeBytes(path, bytes));
        TMainForm window;
        window.show();
        const QString reported = importRefusal(window, path);
        // The second condition catches an English reason that was passed through untranslated and
        // merely has the word gzip in common.
        QVERIFY2(reported.contains(message) && !reported.contains("gzip data"),
                 qPrintable(reported));
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // A font's reason in each front end's words: the option that fixes it as the command line
    // spells it and by the editor's label, and no option at all when the reason gives none.
    void fontReasonsInBothFrontEnds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // a BDF font for a .pcf name, converted
        QTest::addColumn<int>("strike");       // 0: none asked for
        QTest::addColumn<bool>("withFix");     // false: the reason's fix taken out
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        // One strike of 13 px: none fits the cell.
        const QByteArray tallBdf =
            "STARTFONT 2.1\nFONT tall\nSIZE 13 75 75\nFONTBOUNDINGBOX 1 13 0 0\n"
            "STARTPROPERTIES 2\nFONT_ASCENT 13\nFONT_DESCENT 0\nENDPROPERTIES\n"
            "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 823 0\nDWIDTH 6 0\nBBX 1 1 0 0\nBITMAP\n"
            "80\nENDCHAR\nENDFONT\n";
        // The two wordings without a fix. The first row adds each front end's own hint to them and
        // the second expects them bare, so both rows rest on the same base text.
        const QString cut = "the glyph for 0x46 has lit pixels outside the 5 x 7 cell";
        const QString cutJa = "0x46 の字形には 5 x 7 の外に点があります";
        QTest::newRow("cut glyph, crop not given")
            << "tall.psf" << smallPsf1() << 0 << true << cut + "; --crop drops them"
            << cutJa + "。「5 x 7 の外の点を切り捨てる」で切り捨てられます";
        QTest::newRow("cut glyph, no fix")
            << "tall.psf" << smallPsf1() << 0 << false << cut << cutJa;
        // The strike asked for is 7 px and the font has only 8 px. The editor's text points to its
        // drop-down, while the command line's text lists the strikes and names no option.
        QTest::newRow("console font, no such strike")
            << "tall.psf" << smallPsf1() << 7 << true
            << "no strike of 7 px; the font's strikes: 8 px"
            << "7 px のストライクはありません。「ストライク」で選んでください "
               "(フォントのストライク: "
               "8 px)";
        QTest::newRow("no strike fits") << "tall.pcf" << tallBdf << 0 << true
                                        << "no strike fits 7 or 8 rows; the font's strikes: 13 px"
                                        << "7 行か 8 行のストライクがありません。「ストライク」で"
                                           "選んでください (フォントのストライク: 13 px)";
        QTest::newRow("no strike fits, no fix")
            << "tall.pcf" << tallBdf << 0 << false
            << "no strike fits 7 or 8 rows; the font's strikes: 13 px"
            << "7 行か 8 行のストライクがありません (フォントのストライク: 13 px)";
        // 100 bytes are the 4 of the header and 12 glyphs of 8 bytes. Glyphs 0 to 11 are complete,
        // so the file ends before glyph 12, counted from 0.
        QTest::newRow("console font cut short")
            << "cut.psf" << smallPsf1().left(100) << 0 << true
            << "damaged console font: the file ends before glyph 12 of 256"
            << "コンソールフォントが壊れています: 字形 256 個のうち 12 個でファイルが終わって"
               "います";
        // Four bytes of 0xFF take the place of the glyph width. Read as an unsigned number they
        // make 4294967295, and the message must show that and not -1.
        QTest::newRow("console font glyphs too wide")
            << "wide.psfu" << psf2WithTable().replace(28, 4, "\xff\xff\xff\xff") << 0 << true
            << "damaged console font: glyphs of 4294967295 x 7 pixels"
            << "コンソールフォントが壊れています: 字形が 4294967295 x 7 ピクセルです";
        // Even the strike's true height of 13 is refused: a BDF font has nothing to choose from,
        // so asking for a strike is itself the error.
        QTest::newRow("BDF font, strike asked")
            << "tall.bdf" << tallBdf << 13 << true
            << "a BDF font has one strike: no other strike to take"
            << "BDF フォントのストライクは 1 つです。ほかのストライクは選べません";
    }

    void fontReasonsInBothFrontEnds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, strike);
        QFETCH(bool, withFix);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        // A .pcf row carries BDF text that is converted first. An empty path from pcfOf counts as
        // a failed conversion; the other rows are written as they are.
        const QString path =
            name.endsWith(".pcf") ? pcfOf(mDir, bytes, "tall") : mDir.filePath(name);
        QVERIFY(name.endsWith(".pcf") ? !path.isEmpty() : writeBytes(path, bytes));
        FontImportOptions options;
        if (strike)
            options.strikeHeight = strike;
        // The import has to fail here, so reaching the line after the call is itself a failure.
        // What is compared is the reason inside the exception, not an exception text.
        try {
            (void)importFont(path, options);
            QFAIL("imported");
        } catch (const FileError &error) {
            // A copy, so that its fix can be removed before both front ends put the same reason
            // into words.
            Reason reason = error.reason();
            if (!withFix)
                reason.fix.clear();
            QCOMPARE(cli::englishReason(reason), english);
            QCOMPARE(editorReason(reason), japanese);
        }
    }

    // A font file opens in the dialog with the top row, crop and strike identify prints for
    // it: one library choice behind both.
    void fontOpensAsIdentifySays_data()
    {
        QTest::addColumn<QString>("font");
        for (const char *name :
             {"Uni2-Terminus16.psf.gz", "Uni2-Terminus12x6.psf.gz", "Lat15-Fixed16.psf.gz"})
            QTest::newRow(name) << QStringLiteral("/usr/share/consolefonts/") +
                                       QLatin1StringView(name);
        QTest::newRow("5x8 PCF") << QStringLiteral("/usr/share/fonts/X11/misc/5x8.pcf.gz");
    }

    void fontOpensAsIdentifySays()
    {
        QFETCH(QString, font);
        // These fonts may be absent, and a missing one skips its row without failing the run.
        if (!QFileInfo::exists(font))
            QSKIP("the Debian font is not installed");
        const CliResult identified = runCli({"identify", font});
        QCOMPARE(identified.exitCode, 0);
        // The second line of the output holds the arguments. Runs of spaces are reduced to one
        // before the split, so each option and each value is a word of its own.
        const QStringList line =
            QString::fromUtf8(identified.out.split('\n').value(1)).simplified().split(u' ');
        // Finds the word after an option. When identify does not print the option, the fallback
        // applies, which below is the dialog's default: 0 for the top row and 0 for the automatic
        // strike.
        const auto valueOf = [&line](const char *option, const QString &fallback) {
            const qsizetype at = line.indexOf(QLatin1StringView(option));
            return at < 0 ? fallback : line.value(at + 1);
        };
        ImportDialog dialog(font, FontDots{});
        QVERIFY(dialog.cropBox);
        QCOMPARE(dialog.cropBox->isChecked(), line.contains(QStringLiteral("--crop")));
        // The dialog leaves out controls that a font has no use for, so the top row and the strike
        // are compared only where they exist.
        if (dialog.topRow)
            QCOMPARE(QString::number(dialog.topRow->value()),
                     valueOf("--top-row", QStringLiteral("0")));
        if (dialog.strikeChoice)
            QCOMPARE(QString::number(dialog.strikeChoice->currentData().toInt()),
                     valueOf("--strike", QStringLiteral("0")));
    }

    // The preview grows with the dialog, names the codes and tells them apart by pointer.
    void previewGrowsAndNamesCodes()
    {
        // A blank F in the current font makes F the changed code, G an unchanged one and 0x05,
        // below the table's first code, one that the table does not contain.
        FontDots current = classicFont();
        current['F'] = 0;
        ImportDialog dialog(tableFile(TableForm::Binary), current);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const int small = dialog.previewView->dotPixels();
        dialog.resize(dialog.size() + QSize(400, 400));
        // The resize takes effect as events are handled, so the larger dots are waited for. The
        // cell rectangles are read after that, because they move as the preview grows.
        QTRY_VERIFY(dialog.previewView->dotPixels() > small);
        const QRect f = dialog.previewView->cellRect('F');
        QCOMPARE(dialog.previewView->codeAt(f.center()), int('F'));
        QCOMPARE(dialog.previewView->codeDescription('F'), QString("0x46: 変わる"));
        QCOMPARE(dialog.previewView->codeDescription('G'), QString("0x47: 変わらない"));
        QCOMPARE(dialog.previewView->codeDescription(0x05),
                 QString("0x05: ソースにないため、いまの字形のまま"));
        const QImage shown = dialog.previewView->grab().toImage();
        const QColor changed = shown.pixelColor(f.topLeft() + QPoint(1, 1));
        const QColor same = shown.pixelColor(dialog.previewView->cellRect('G').topLeft());
        const QColor kept = shown.pixelColor(dialog.previewView->cellRect(0x05).topLeft());
        // All three states must differ from each other in colour, as the tint is what tells them
        // apart at a glance.
        QVERIFY(changed != same && kept != same && kept != changed);
        // A long message on the line moves nothing.
        const QRect previewAt = dialog.previewView->geometry();
        const QString before = dialog.lossLine->text();
        dialog.layoutBox->numberBox(TableOption::TopRow)->setValue(2);
        // Top row 2 gives a message at least 41 characters longer than before. That is the load
        // for the check below that the line does not push the preview around.
        QVERIFY(dialog.lossLine->text().size() > before.size() + 40);
        // Lets a layout change that is still waiting take place; without it the geometry might be
        // compared too early and pass by mistake.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.previewView->geometry(), previewAt);
    }

    // A dict places each record at its key, and a short record is read padded with zeros: the
    // tint and the loss line follow the keys, not the records' order in the file.
    void keyedTableMarksItsKeys()
    {
        // clang-format off
        const QByteArray text("FONT = {\n"
                              "    0x41: [0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11],\n"
                              "    0x42: [0x80],\n"
                              "}\n");
        // clang-format on
        const QString path = mDir.filePath("keyed.py");
        QVERIFY(writeBytes(path, text));
        // The current font is the classic one, so a code missing from the file has a real glyph to
        // keep.
        ImportDialog dialog(path, classicFont());
        TableLayout layout;
        layout.layout = RawLayout::Rows;
        layout.firstBit = 4;
        layout.bytesPerGlyph = 7;
        // With the first dot in bit 4, a row uses bits 4 to 0. The byte 0x80 is bit 7, outside of
        // them, so code 0x42 loses one dot and needs the crop option to be readable.
        layout.crop = true;
        dialog.layoutBox->setTableLayout(layout);
        const QString kept = QStringLiteral("ソースにないため、いまの字形のまま");
        // 0x00 and 0x01 would be marked if the two records were counted from the start of the
        // table. 0x40 and 0x43 are the neighbours of the real keys.
        for (const int code : {0x00, 0x01, 0x40, 0x43})
            QVERIFY2(dialog.previewView->codeDescription(code).endsWith(kept),
                     qPrintable(QString::number(code)));
        for (const int code : {0x41, 0x42})
            QVERIFY2(!dialog.previewView->codeDescription(code).endsWith(kept),
                     qPrintable(QString::number(code)));
        QVERIFY2(dialog.lossLine->text().startsWith("切り捨てる点: 1 個 (0x42)"),
                 qPrintable(dialog.lossLine->text()));
    }

    void editorHelpAndVersion_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("start");
        QTest::newRow("--help") << "--help"
                                << "使い方: ";
        QTest::newRow("--help-all") << "--help-all"
                                    << "使い方: ";
        QTest::newRow("--version") << "--version"
                                   << "kelvane " KELVANE_VERSION "\n";
    }

    // They print and exit, display or not, and open no window.
    void editorHelpAndVersion()
    {
        QFETCH(QString, argument);
        QFETCH(QString, start);
        QProcess editor;
        // With these two variables gone, the editor can rely neither on an X display nor on the
        // platform chosen for this test run.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        editor.setProcessEnvironment(environment);
        editor.start(KELVANE_EDITOR_PATH, {argument});
        QVERIFY(editor.waitForFinished(10000));
        QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
        QCOMPARE(editor.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(editor.readAllStandardOutput());
        QVERIFY2(out.startsWith(start), qPrintable(out));
        // Matches a word of three or more letters followed by a space and another of three or more
        // small letters, as in an English phrase. A lone Latin word between Japanese ones does not
        // match.
        static const QRegularExpression EnglishWords(QStringLiteral("[A-Za-z]{3,} [a-z]{3,}"));
        QVERIFY2(!out.contains(EnglishWords), qPrintable(out)); // Japanese, as the window speaks
        // Nothing may appear on the error output either, such as a complaint about the missing
        // display.
        QVERIFY(editor.readAllStandardError().isEmpty());
    }

    // What the message line says of a table names the dialog's own labels.
    void tableMessagesInTheDialogsWords_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("firstBit");
        QTest::addColumn<int>("bytes");
        // Starting from bit 2 there are only bits 2, 1 and 0, three places for a row of five dots.
        // The next row has a usable first bit but 3 bytes, too few for seven rows.
        QTest::newRow("a first bit rows can't have") << "「先頭ビット」" << 2 << 8;
        QTest::newRow("records too short for rows") << "「1文字のバイト数」" << 4 << 3;
    }

    void tableMessagesInTheDialogsWords()
    {
        QFETCH(QString, label);
        QFETCH(int, firstBit);
        QFETCH(int, bytes);
        ImportDialog dialog(tableFile(TableForm::C), FontDots{});
        TableLayout layout;
        layout.firstBit = firstBit;
        layout.bytesPerGlyph = bytes;
        dialog.layoutBox->setTableLayout(layout);
        const QString message = dialog.lossLine->text();
        // The label in its Japanese brackets must be there, and no command-line spelling.
        QVERIFY2(message.contains(label) && !message.contains("--"), qPrintable(message));
        QVERIFY(!dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // A table the chosen layout cannot read says why in Japanese, naming the dialog's boxes.
    void tableErrorsInJapanese_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<TableLayout>("layout");
        QTest::addColumn<QString>("message");
        const QByteArray seven = "const unsigned char t[] = {\n"
                                 "    0x20, 0, 0, 0, 0, 0, 0,\n"
                                 "    0, 0, 0, 0, 0, 0, 0,\n"
                                 "};\n";
        // One record at 0x41. Its first byte 0x20 lights bit 5, which lies outside the five dots
        // that the default layout reads. The layouts below are copies of this one with a change
        // each.
        TableLayout one;
        one.bytesPerGlyph = 7;
        one.firstCode = 0x41;
        one.count = 1;
        QTest::newRow("a dot outside the window")
            << "seven.c" << seven << one
            << "2 行目: 0x41 の字形: バイト 0x20 が 5 x 7 の外の点を点灯させます。「先頭ビット」"
               "でバイトの最初の点の位置を指定するか、「5 x 7 の外の点を切り捨てる」で外の点を"
               "切り捨ててください";
        TableLayout last = one;
        last.firstCode = 0xFF;
        // Without a count, as many records as the table holds are taken. There are two, but from
        // 0xFF on only one code is left.
        last.count.reset();
        QTest::newRow("more records than codes")
            << "seven.c" << seven << last
            << "3 行目: 表には 2 文字ありますが、0xFF からのコードは 1 個です: 「文字数」を"
               "指定してください";
        TableLayout three = one;
        three.firstCode = 0;
        // Three records of 7 bytes need 21 numbers, and the table has 14.
        three.count = 3;
        QTest::newRow("a count past the table")
            << "seven.c" << seven << three
            << "3 行目: 「文字数」が 3 なので、飛ばした 0 個の数の後に 21 個の数が要りますが、表"
               "には 14 個の数しかありません";
        TableLayout header = one;
        // In a keyed table each glyph is placed by its key, so a header to skip contradicts it,
        // even one of a single number.
        header.skip = 1;
        QTest::newRow("a header beside keys")
            << "keyed.py" << QByteArray("GLYPHS = {\n    'A': (1, 2, 3, 4, 5, 6, 7),\n}\n")
            << header
            << "1 行目: 字形はキーか「コードの一覧」で置かれ、ヘッダもわかっています: 「ヘッダ」は"
               " 0 にしてください";
        // At the default 8 bytes a glyph, 100 bytes make 12 glyphs and 4 bytes over, where a full
        // table of 256 would have 2048 bytes. The message gives all of these numbers.
        QTest::newRow("a binary table of no font's length")
            << "rom.bin" << QByteArray(100, '\0') << TableLayout()
            << "オフセット 100: 1 文字 8 バイトの 256 文字の表は 2048 バイトですが、この表は 12 "
               "文字と 4 バイトです: コードの少ない表なら「先頭コード」と「文字数」を指定し、"
               "「1文字のバイト数」と「ヘッダ」を確かめてください (テキストではないので、"
               "バイナリの表として読みました)";
    }

    void tableErrorsInJapanese()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(TableLayout, layout);
        QFETCH(QString, message);
        const QString path = mDir.filePath(name);
        QVERIFY(writeBytes(path, bytes));
        ImportDialog dialog(path, FontDots{});
        dialog.layoutBox->setTableLayout(layout);
        // Compared in full, so the position, the numbers and the box names in these messages are
        // all fixed here.
        QCOMPARE(dialog.lossLine->text(), message);
        QVERIFY(!dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    }

    // The first filter lists fonts and tables together; the dialog starts where the last
    // import was chosen, also in a new window.
    void importFileDialogFilterAndFolder()
    {
        // The file lies in a subfolder, so that the remembered folder can't be mistaken for the
        // temporary folder itself.
        QDir(mDir.path()).mkpath("fonts");
        const QString bdf = mDir.filePath("fonts/eight.bdf");
        QVERIFY(writeBytes(bdf, EightRowBdf));
        {
            TMainForm window;
            window.show();
            const QString first = window.ImportFileDialog()->nameFilters().value(0);
            for (const char *pattern : {"*.bdf", "*.pcf.gz", "*.ttf", "*.bin", "*.c", "*.py",
                                        "*.rs", "*.go", "*.cs", "*.java", "*.v", "*.ts"})
                QVERIFY2(first.contains(pattern), qPrintable(first));
            // Every suffix the readers take, as their own lists give them.
            const QStringList patterns = first.section(u'(', -1).chopped(1).split(u' ');
            for (const QString &suffix : fontFileSuffixes() + tableFileSuffixes())
                QVERIFY2(patterns.contains(QStringLiteral("*.") + suffix), qPrintable(suffix));
            // The import dialog is cancelled, yet the folder must be kept: it counts from the
            // choice of the file, not from a finished import.
            importThrough(window, bdf, [](QDialog *dialog) { dialog->reject(); });
        }
        // The first window is gone by now, so the folder has to come from somewhere that outlives
        // it.
        TMainForm later;
        QCOMPARE(later.ImportFileDialog()->directory().absolutePath(), mDir.filePath("fonts"));
    }

    // Tab reaches every control, and every label names its control's access key.
    void everyControlTakesTheKeyboard_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("table") << "table";
        QTest::newRow("outline font") << DejaVuSansMono;
        QTest::newRow("bitmap font") << QStringLiteral(KELVANE_TEST_DATA "/small.bdf");
        QTest::newRow("table export") << QString();
    }

    void everyControlTakesTheKeyboard()
    {
        QFETCH(QString, file);
        PlainFont font;
        std::unique_ptr<QDialog> dialog;
        // The row without a file is the export dialog, and the word "table" stands for the written
        // classic table. What follows treats all of them as plain dialogs.
        if (file.isEmpty())
            dialog = std::make_unique<TableExportDialog>(font.table());
        else
            dialog = std::make_unique<ImportDialog>(
                file == "table" ? tableFile(TableForm::C) : file, fontDots(font.table()));
        dialog->show();
        QVERIFY(dialog->minimumSizeHint().isValid());
        QSet<QWidget *> chain;
        // The focus chain is a ring that leads back to the dialog, which ends the loop. Widgets
        // that Tab does not stop at are passed over.
        for (QWidget *at = dialog->nextInFocusChain(); at != dialog.get();
             at = at->nextInFocusChain())
            if (at->focusPolicy() & Qt::TabFocus)
                chain << at;
        const QList<QWidget *> controls = dialog->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            // The kinds of widget a user enters something into. Hidden ones are not required to be
            // in the chain, which also leaves out parts such as the list of a closed drop-down.
            const bool input =
                qobject_cast<QAbstractSpinBox *>(control) || qobject_cast<QComboBox *>(control) ||
                qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control) ||
                qobject_cast<QAbstractItemView *>(control);
            // A spin box takes the focus for its own line edit.
            if (input && control->isVisible() &&
                !qobject_cast<QAbstractSpinBox *>(control->parent()))
                QVERIFY2(chain.contains(control), qPrintable(control->metaObject()->className()));
        }
        // An access key marked by & in a label works only through the label's buddy, the control
        // that receives the focus.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->text().contains('&'))
                QVERIFY2(label->buddy(), qPrintable(label->text()));
    }

    // What the last save used comes back in a new dialog, and from the file a new run reads.
    void exportSettingsAfterARestart()
    {
        PlainFont font;
        {
            TableExportDialog dialog(font.table());
            dialog.layoutBox->setTableLayout(classicLayout());
            dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::Asm)));
            dialog.nameEdit->setText("glcd_5x7");
            dialog.savePreset("mine");
            // The save stores the settings for the next dialog. The scope ends here, so the dialog
            // is destroyed before another one reads them.
            dialog.saveButton->click();
        }
        // Writes pending changes to the file, which is then checked to exist inside the temporary
        // folder.
        QSettings().sync();
        const QString file = QSettings().fileName();
        QVERIFY2(file.startsWith(mDir.path()) && QFile::exists(file), qPrintable(file));
        TableExportDialog again(font.table());
        QCOMPARE(layoutArguments(again.layoutBox->tableLayout()), layoutArguments(classicLayout()));
        QCOMPARE(again.tableForm(), TableForm::Asm);
        QCOMPARE(again.nameEdit->text(), QString("glcd_5x7"));
        // A preset of export-raw's own, then the user's: each chosen from the keyboard.
        again.show();
        again.presetChoice->setFocus();
        const int lcd = again.presetChoice->findData("builtin:lcd");
        const int mine = again.presetChoice->findData("user:mine");
        // Built-in presets come before the user's own, and neither of the two is the first entry.
        // The key presses below count on that order.
        QVERIFY(lcd > 0 && mine > lcd);
        // The entry selected at the start is not a preset of the user, so there is nothing to
        // delete.
        QVERIFY(!again.deletePresetButton->isEnabled());
        // One key press for each place down to the preset. It changes the layout to rows of 8
        // bytes, so the match with the classic layout after the next presses can't be left over
        // from the saved settings.
        for (int i = 0; i < lcd; ++i)
            QTest::keyClick(again.presetChoice, Qt::Key_Down);
        QCOMPARE(again.layoutBox->tableLayout().layout, RawLayout::Rows);
        QCOMPARE(again.layoutBox->tableLayout().bytesPerGlyph, 8);
        for (int i = lcd; i < mine; ++i)
            QTest::keyClick(again.presetChoice, Qt::Key_Down);
        QCOMPARE(layoutArguments(again.layoutBox->tableLayout()), layoutArguments(classicLayout()));
        QVERIFY(again.deletePresetButton->isEnabled());
        again.deletePresetButton->click();
        QCOMPARE(again.presetChoice->findData("user:mine"), -1);
    }

    // A table stored bottom row first: identify's best candidate in the import dialog says so
    // and ticks the layout box's option, which the decode follows; the export dialog writes the
    // bytes of export-raw --bottom-first and keeps the option in its settings and presets.
    void bottomFirstInBothDialogs()
    {
        PlainFont font;
        setFontDots(font.table(), classicFont());
        TableLayout upsideDown; // rows: a column's dots the other way up are another first bit
        upsideDown.firstCode = 0x20;
        upsideDown.count = 96;
        upsideDown.bottomFirst = true;
        const QString table = mDir.filePath("upside.bin");
        QVERIFY(
            writeBytes(table, encodeTableText(font.table(), upsideDown, TableForm::Binary, {})));
        // The dialog gets only the bytes. That the rows are stored in reverse has to be found by
        // the identification.
        ImportDialog import(table, FontDots{});
        import.show();
        QVERIFY(import.candidateList->count() >= 1);
        const QString row = import.candidateList->item(0)->text();
        QVERIFY2(row.contains(plainWord(TableOption::BottomFirst)), qPrintable(row));
        QVERIFY(import.layoutBox->checkBox(TableOption::BottomFirst)->isChecked());
        QCOMPARE(glyphToArt(import.importedDots()['F']), glyphToArt(classicFont()['F']));
        import.layoutBox->checkBox(TableOption::BottomFirst)->setChecked(false);
        // With the option cleared the same bytes are read from the other end, so the F must come
        // out exactly as the flip tool would make it.
        QCOMPARE(glyphToArt(import.importedDots()['F']),
                 glyphToArt(applyGlyphTool(GlyphTool::Flip, classicFont()['F'])));

        const QString sug = mDir.filePath("upside.SUG");
        writeSugFile(font.table(), sug);
        // The lcd preset stands for rows of 8 bytes, as exportSettingsAfterARestart shows, and the
        // further options bring it to the layout set above.
        const CliResult cli =
            runCli({"export-raw", "--preset", "lcd", "--first-code", "0x20", "--count", "96",
                    "--bottom-first", sug, mDir.filePath("upside-cli.bin")});
        QCOMPARE(cli.exitCode, 0);
        {
            TableExportDialog dialog(font.table());
            dialog.layoutBox->setTableLayout(upsideDown);
            dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::Binary)));
            // The preview side of the dialog and the command line must agree byte for byte, before
            // anything is saved.
            QCOMPARE(dialog.tableBytes(), fileBytes(mDir.filePath("upside-cli.bin")));
            dialog.savePreset("upside down");
            dialog.saveButton->click();
        }
        TableExportDialog again(font.table());
        QVERIFY(again.layoutBox->checkBox(TableOption::BottomFirst)->isChecked());
        QCOMPARE(layoutArguments(again.layoutBox->tableLayout()), layoutArguments(upsideDown));
        // Back to the defaults first. The restored settings equal the preset, so without this step
        // applying the preset would change nothing and prove nothing.
        again.layoutBox->setTableLayout(TableLayout{});
        QVERIFY(!again.layoutBox->checkBox(TableOption::BottomFirst)->isChecked());
        again.presetChoice->setCurrentIndex(again.presetChoice->findData("user:upside down"));
        QVERIFY(again.presetChoice->currentIndex() > 0);
        // Selecting an entry from code does not emit activated, so the signal for a user's choice
        // is sent by hand.
        emit again.presetChoice->activated(again.presetChoice->currentIndex());
        QCOMPARE(layoutArguments(again.layoutBox->tableLayout()), layoutArguments(upsideDown));
    }

    // A damaged settings file with a preset name of 10 MiB: the list shows the name's start,
    // cut between characters (a pair of surrogates stays whole), and the preset still applies,
    // offers its whole name to save again, and is deleted by it.
    void exportPresetWithHugeName()
    {
        // The character is a surrogate pair, two units of 16 bits. 5 x 512 x 1024 = 2,621,440 of
        // them at 4 bytes each make 10 MiB.
        const QString huge = QString(QStringLiteral("😀")).repeated(5 * 512 * 1024);
        PlainFont font;
        {
            TableExportDialog dialog(font.table());
            dialog.layoutBox->setTableLayout(classicLayout());
            dialog.savePreset(huge);
        }
        QSettings().sync();
        TableExportDialog again(font.table());
        const int index = again.presetChoice->findData("user:" + huge);
        QVERIFY(index > 0);
        const QString shown = again.presetChoice->itemText(index);
        QVERIFY2(shown.size() < 100, qPrintable(QString::number(shown.size())));
        // The last character is an ellipsis. Without it, the text shown must be a true beginning
        // of the name, as the next check has it.
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(huge.startsWith(shown.chopped(1)));
        // Half a surrogate pair can't be written as UTF-8 and would come back as a replacement
        // character. An unchanged round trip therefore shows that the cut fell between two
        // characters.
        QCOMPARE(QString::fromUtf8(shown.toUtf8()), shown);
        // A drop-down sized by the full name would stretch the dialog far beyond a screen.
        QVERIFY(again.presetChoice->sizeHint().width() < 1000);
        again.show();
        again.presetChoice->setFocus();
        // Selects the entry before it from code, so that the Down key makes the real choice and
        // applies the preset.
        again.presetChoice->setCurrentIndex(index - 1);
        QTest::keyClick(again.presetChoice, Qt::Key_Down);
        QCOMPARE(layoutArguments(again.layoutBox->tableLayout()), layoutArguments(classicLayout()));
        QString offered;
        {
            ModalAction ask([&](QWidget *modal) {
                auto *input = qobject_cast<QInputDialog *>(modal);
                QVERIFY(input);
                offered = input->textValue();
                input->reject();
            });
            again.savePresetButton->click();
            QCOMPARE(ask.seen(), 1);
        }
        // Passes for a shortened beginning of the name as well as for the whole; an empty proposal
        // fails.
        QVERIFY2(!offered.isEmpty() && huge.startsWith(offered), qPrintable(offered.left(50)));
        QVERIFY(again.deletePresetButton->isEnabled());
        again.deletePresetButton->click();
        QCOMPARE(again.presetChoice->findData("user:" + huge), -1);
        // init() cleared the settings and this was the only preset saved since, so nothing may be
        // left in the stored map.
        QVERIFY(QSettings().value("tableExport/presets").toMap().isEmpty());
    }

    void exportPreviewSaysWhenCutShort_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("cut");
        QTest::newRow("C, 256 codes") << int(TableForm::C) << 256 << true;
        QTest::newRow("bin, 256 codes") << int(TableForm::Binary) << 256 << true;
        QTest::newRow("bin, 2 codes") << int(TableForm::Binary) << 2 << false;
    }

    void exportPreviewSaysWhenCutShort()
    {
        QFETCH(int, form);
        QFETCH(int, count);
        QFETCH(bool, cut);
        PlainFont font;
        TableExportDialog dialog(font.table());
        TableLayout layout;
        // The count decides how long the output is: 256 glyphs run past the lines the preview
        // shows, 2 glyphs do not.
        layout.count = count;
        dialog.layoutBox->setTableLayout(layout);
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(form));
        // The note must be empty when the preview is complete, so both directions are checked by
        // this one comparison.
        QCOMPARE(!dialog.previewNote->text().isEmpty(), cut);
        if (cut)
            QVERIFY(dialog.previewNote->text().contains("先頭の 24 行"));
    }

    // A layout both front ends refuse, each in its own words from the same option rows.
    void refusedInBothFrontEndsWords_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("editorWords");
        QTest::newRow("bytes") << "bytes" << 3
                               << "「1文字のバイト数」が 3 です: 行ごとの並びでは 1 文字 7..16 "
                                  "バイトです";
        QTest::newRow("first bit") << "first-bit" << 2
                                   << "「先頭ビット」が 2 です: ビット 2 から下には点が 3 つしか"
                                      "入らず、1 行には 5 つ要ります (0 か 4..7 にしてください)";
        // A cell that starts at row 2 ends at row 8, the ninth row, and needs 9 bytes where the
        // default record has 8.
        QTest::newRow("top row") << "top-row" << 2
                                 << "「上端の行」が 2 です: 2..8 行目には 1 文字 9 バイトが"
                                    "要りますが、「1文字のバイト数」は 8 です";
    }

    void refusedInBothFrontEndsWords()
    {
        QFETCH(QString, option);
        QFETCH(int, value);
        QFETCH(QString, editorWords);
        PlainFont font;
        TableExportDialog dialog(font.table());
        // Connects the option's command-line name with its box in the editor, so that one row of
        // data drives both front ends.
        const QMap<QString, QSpinBox *> boxes = {
            {"bytes", dialog.layoutBox->numberBox(TableOption::Bytes)},
            {"first-bit", dialog.layoutBox->numberBox(TableOption::FirstBit)},
            {"top-row", dialog.layoutBox->numberBox(TableOption::TopRow)}};
        boxes[option]->setValue(value);
        QCOMPARE(dialog.problemLine->text(), editorWords);
        QVERIFY(!dialog.problemLine->text().contains("--"));
        QVERIFY(!dialog.saveButton->isEnabled());

        QTemporaryDir dir;
        const QString sug = dir.filePath("font.SUG");
        writeSugFile(font.table(), sug);
        const CliResult cli = runCli(
            {"export-raw", "--" + option, QString::number(value), sug, dir.filePath("out.bin")});
        // Exit code 2, and the error text names the option with its value, where the editor gave
        // the label of its box.
        QCOMPARE(cli.exitCode, 2);
        QVERIFY2(
            cli.err.contains(": --" + option.toUtf8() + ' ' + QByteArray::number(value) + ": "),
            cli.err.constData());
    }

    // Each layout option at a value other than its default, one row per option row with a
    // layout field: a new row without a case here fails.
    void everyOptionRoundTrips_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<TableLayout>("layout");
        QSet<TableOption> covered;
        // Starts from a default layout, applies one change and notes the option as covered. The
        // row is named after the option.
        const auto row = [&covered](TableOption option, auto change) {
            TableLayout layout;
            change(layout);
            covered << option;
            QTest::newRow(tableOptionRow(option).name) << int(option) << layout;
        };
        // The first bit and the byte count change along with the arrangement, because columns need
        // values that fit them.
        row(TableOption::Layout, [](TableLayout &l) {
            l.layout = RawLayout::Columns;
            l.firstBit = 0;
            l.bytesPerGlyph = 5;
        });
        row(TableOption::FirstBit, [](TableLayout &l) { l.firstBit = 7; });
        row(TableOption::Bytes, [](TableLayout &l) { l.bytesPerGlyph = 9; });
        row(TableOption::TopRow, [](TableLayout &l) { l.topRow = 1; });
        row(TableOption::BottomFirst, [](TableLayout &l) { l.bottomFirst = true; });
        row(TableOption::Skip, [](TableLayout &l) { l.skip = 3; });
        row(TableOption::FirstCode, [](TableLayout &l) { l.firstCode = 0x20; });
        row(TableOption::Count, [](TableLayout &l) { l.count = 96; });
        row(TableOption::Crop, [](TableLayout &l) { l.crop = true; });
        row(TableOption::Dots, [](TableLayout &l) { l.dotWidth = 5; });
        row(TableOption::CodeBytes, [](TableLayout &l) { l.codeBytes = 2; });
        // Compares the cases with the library's own list of layout fields, so an option added
        // there is missed here by name.
        for (const TableOptionRow *field : layoutFieldRows())
            QVERIFY2(covered.contains(field->option), field->name);
    }

    // Through identify's line and import-raw, through the layout box, and through the export
    // dialog's saved settings, each option keeps its value.
    void everyOptionRoundTrips()
    {
        QFETCH(int, option);
        QFETCH(TableLayout, layout);
        const TableOptionRow &row = tableOptionRow(TableOption(option));
        const QString line = layoutArguments(layout);
        // A value that equals the default might be left out of the line. Finding the option in it
        // shows that the case really tests something.
        QVERIFY2(line.contains(QStringLiteral("--") + QLatin1StringView(row.name)),
                 qPrintable(line));
        PlainFont font;
        setFontDots(font.table(), classicFont());
        const QString table = mDir.filePath("option.bin");
        QVERIFY(writeBytes(table, encodeTable(font.table(), layout)));
        QStringList args{"import-raw"};
        // The printed arguments are used unchanged as the options of import-raw, ahead of the
        // input and output files.
        args << line.split(u' ') << table << mDir.filePath("option.SUG");
        const CliResult imported = runCli(args);
        QVERIFY2(imported.exitCode == 0, imported.err.constData());
        PlainFont back;
        QCOMPARE(int(readSugFile(back.table(), mDir.filePath("option.SUG"))),
                 int(LoadOutcome::Loaded));
        // Gives the codes that the encoded table covers, also where the layout sets no count.
        // Codes outside it were not written, so they are not compared.
        const TableSpan span = encodedSpan(layout);
        for (int code = span.firstCode; code < span.firstCode + span.count; ++code)
            QCOMPARE(glyphToArt(back.table().glyph(code)), glyphToArt(classicFont()[code]));

        TableLayoutBox box;
        box.setTableLayout(layout);
        QCOMPARE(layoutArguments(box.tableLayout()), line);

        // An option without a settings key is not stored by the export dialog, so the last part of
        // the test does not apply to it.
        if (!row.settingsKey)
            return; // crop is no choice of the export
        {
            TableExportDialog dialog(font.table());
            dialog.layoutBox->setTableLayout(layout);
            dialog.saveButton->click();
        }
        TableExportDialog again(font.table());
        QCOMPARE(layoutArguments(again.layoutBox->tableLayout()), line);
    }

    // Every box takes the range its option takes on the command line; a choice is found by
    // what it stands for, never by its place in the box.
    void boxesTakeTheOptionsRanges()
    {
        TableLayoutBox box;
        for (const TableOptionRow *row : layoutFieldRows()) {
            // Options that are no numbers have no spin box; the null pointer passes them over.
            if (QSpinBox *spin = box.numberBox(row->option)) {
                QCOMPARE(spin->minimum(), row->minimum);
                QCOMPARE(spin->maximum(), row->maximum);
            }
        }
        QCOMPARE(box.numberBox(TableOption::Skip)->maximum(), MaxTableBytes);
        // Columns are set with a matching first bit and byte count. The box has to show the right
        // words and give back the right value, whatever place the entry has in the list.
        TableLayout columns;
        columns.layout = RawLayout::Columns;
        columns.firstBit = 0;
        columns.bytesPerGlyph = 5;
        box.setTableLayout(columns);
        QCOMPARE(box.choiceBox(TableOption::Layout)->currentText(), QString("列ごと"));
        QCOMPARE(box.tableLayout().layout, RawLayout::Columns);
    }

    // The drop-downs speak the editor's words, never a command-line value ("rows", "latin1").
    void choicesInTheEditorsWords()
    {
        // Collects the words that belong to the command line: code pages, values of choice
        // options, table forms and presets. The lists come from the library, so new names are
        // included.
        QStringList commandLine = codePageNames();
        for (const TableOptionRow &row : tableOptionRows())
            if (row.kind == OptionKind::Choice)
                commandLine << choiceWords(row);
        for (const TableFormRow &row : tableFormRows())
            commandLine << QString::fromLatin1(row.name);
        for (const TablePreset &preset : tablePresets())
            commandLine << QString::fromLatin1(preset.name);
        // Two import dialogs are needed, one for a table and one for a font, since they show
        // different drop-downs. The export dialog adds its own.
        const QString bdf = mDir.filePath("choices.bdf");
        QVERIFY(writeBytes(bdf, EightRowBdf));
        ImportDialog table(tableFile(TableForm::C), FontDots{});
        ImportDialog font(bdf, FontDots{});
        TableExportDialog exported(PlainFont().table());
        // Each entry of each drop-down is tested against each word. The pattern is bounded by \b,
        // so a short name is found only as a word by itself and not inside a longer one.
        for (const QWidget *dialog : {static_cast<QWidget *>(&table), static_cast<QWidget *>(&font),
                                      static_cast<QWidget *>(&exported)})
            for (const QComboBox *box : dialog->findChildren<QComboBox *>())
                for (int i = 0; i < box->count(); ++i)
                    for (const QString &word : commandLine)
                        QVERIFY2(!box->itemText(i).contains(QRegularExpression(
                                     QStringLiteral("\\b") + QRegularExpression::escape(word) +
                                     QStringLiteral("\\b"))),
                                 qPrintable(box->itemText(i)));
        // A preset says what it is for: the 5-column font of graphics-display drivers.
        QVERIFY(exported.presetChoice->findText(QStringLiteral("グラフィック表示器"),
                                                Qt::MatchStartsWith) > 0);
    }

    // A write that fails is told, and the dialog comes back with its settings to try again.
    void failedExportReopensTheDialog()
    {
        QTemporaryDir dir;
        TMainForm window;
        window.show();
        setFontDots(window.fontTable(), classicFont());
        QStringList seen;
        int exports = 0;
        {
            // Handles a sequence of five modals: the export dialog, the file dialog, the error
            // box, the export dialog again and the file dialog again. exports counts the export
            // dialogs and so tells the two rounds apart.
            ModalAction action([&](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                    seen << box->text();
                    box->accept();
                    return;
                }
                // After the first export dialog the target lies in a folder that does not exist,
                // so the write fails. The second time it is a path that can be written.
                const QString target =
                    exports == 1 ? dir.filePath("no/such/folder/table") : dir.filePath("table");
                if (chooseFile(modal, target))
                    return;
                auto *dialog = qobject_cast<TableExportDialog *>(modal);
                QVERIFY(dialog);
                if (++exports == 1)
                    dialog->nameEdit->setText("kept_name");
                else
                    seen << dialog->nameEdit->text(); // as the user left it
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            window.FileTableItem->trigger();
            QCOMPARE(action.seen(), 5);
        }
        QCOMPARE(exports, 2);
        // The error text comes first and the name found in the reopened dialog second, which also
        // fixes their order.
        QCOMPARE(seen.size(), 2);
        QVERIFY2(seen[0].contains("ファイルまたはフォルダがありません"), qPrintable(seen[0]));
        QCOMPARE(seen[1], QString("kept_name"));
        // One file starting with "table" exists: the second attempt wrote it, and the first left
        // nothing behind.
        QCOMPARE(QDir(dir.path()).entryList({"table*"}, QDir::Files).size(), 1);
    }

    void exportEqualsTheCli_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("as");
        QTest::addColumn<QString>("suffix"); // given to a name typed without one
        // One row for each table form the library knows, with the first of its suffixes as the one
        // to be added.
        for (const TableFormRow &row : tableFormRows())
            QTest::newRow(row.name) << int(row.form) << QString::fromLatin1(row.name)
                                    << QString::fromLatin1(row.suffixes.first());
    }

    // A name the form reserves is refused in the editor as export-raw refuses it.
    void reservedName()
    {
        PlainFont font;
        TableExportDialog dialog(font.table());
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::Python)));
        // def is reserved in Python but an ordinary name in C. The same text therefore blocks
        // saving under one form and, after the switch below, no longer under the other.
        dialog.nameEdit->setText("def");
        QCOMPARE(dialog.problemLine->text(),
                 QString("「def」はPythonの予約語なので配列名にできません"));
        QVERIFY(!dialog.saveButton->isEnabled());
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::C)));
        QVERIFY(dialog.saveButton->isEnabled());
    }

    // A form that keeps each glyph under its code has no place for a header: the editor says
    // so by its labels, as export-raw refuses --skip.
    void keyedFormRefusesAHeader()
    {
        PlainFont font;
        TableExportDialog dialog(font.table());
        // The header of 2 is fine for the layout itself. Only the dictionary form refuses it, and
        // choosing the plain Python form makes the same layout valid again.
        TableLayout layout = classicLayout();
        layout.skip = 2;
        dialog.layoutBox->setTableLayout(layout);
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::PythonDict)));
        QCOMPARE(dialog.problemLine->text(),
                 QString("「Python (辞書)」は字形をコードごとに持ち、ヘッダを置けません: "
                         "「ヘッダ」は 0 にしてください"));
        QVERIFY(!dialog.saveButton->isEnabled());
        dialog.formChoice->setCurrentIndex(dialog.formChoice->findData(int(TableForm::Python)));
        QVERIFY(dialog.saveButton->isEnabled());
    }

    void exportEqualsTheCli()
    {
        QFETCH(int, form);
        QFETCH(QString, as);
        QFETCH(QString, suffix);
        QTemporaryDir dir;
        TMainForm window;
        window.show();
        setFontDots(window.fontTable(), classicFont());
        // The file dialog is given "table" without a suffix, so the file can only be at this path
        // if the editor added the one of the chosen form.
        const QString written = dir.filePath("table." + suffix);
        QString preview;
        {
            ModalAction action([&](QWidget *modal) {
                if (chooseFile(modal, dir.filePath("table")))
                    return;
                auto *dialog = qobject_cast<TableExportDialog *>(modal);
                QVERIFY(dialog);
                dialog->layoutBox->setTableLayout(classicLayout());
                dialog->formChoice->setCurrentIndex(dialog->formChoice->findData(form));
                dialog->nameEdit->setText("glcd_5x7");
                preview = dialog->preview->toPlainText();
                QTest::keyClick(dialog, Qt::Key_Return);
            });
            window.FileTableItem->trigger();
            QCOMPARE(action.seen(), 2);
        }
        const QString sug = dir.filePath("font.SUG");
        // The command line exports from a saved copy of the window's font, so both sides start
        // from the same dots.
        writeSugFile(window.fontTable(), sug);
        // The options spell out classicLayout(): 32 is 0x20, and the count of 96 ends at 0x7F.
        const CliResult cli = runCli({"export-raw", sug, dir.filePath("cli.out"), "--layout",
                                      "columns", "--first-bit", "0", "--bytes", "5", "--first-code",
                                      "32", "--count", "96", "--as", as, "--name", "glcd_5x7"});
        QCOMPARE(cli.exitCode, 0);
        QCOMPARE(fileBytes(written), fileBytes(dir.filePath("cli.out")));
        QVERIFY(!preview.isEmpty());
        // The binary preview is a dump that starts with the offset. The first record belongs to
        // the space, which has no dots, so its five bytes are zero.
        if (TableForm(form) == TableForm::Binary)
            QVERIFY2(preview.startsWith("000000: 00 00 00 00 00"), qPrintable(preview));
    }

    // A range typed as the first code, as a user writes one, sets the count too; one the
    // other way round sets no count.
    void firstCodeTakesARange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::optional<int>>("firstCode");
        QTest::addColumn<std::optional<int>>("count");
        // Both ends count: 0x7F - 0x20 + 1 = 0x60. In the next row the numbers have no prefix and
        // are still read as hexadecimal: 0x7E - 0x20 + 1 = 0x5F.
        QTest::newRow("0x20..0x7F") << "0x20..0x7F" << std::optional(0x20) << std::optional(0x60);
        QTest::newRow("20-7e") << "20-7e" << std::optional(0x20) << std::optional(0x5F);
        QTest::newRow("one code") << "0x41" << std::optional(0x41) << std::optional<int>();
        QTest::newRow("the wrong way round")
            << "0x7F..0x20" << std::optional(0x7F) << std::optional<int>();
    }

    void firstCodeTakesARange()
    {
        QFETCH(QString, typed);
        QFETCH(std::optional<int>, firstCode);
        QFETCH(std::optional<int>, count);
        TableLayoutBox box;
        // The qualified name calls the show() of QWidget itself, whatever TableLayoutBox declares
        // under that name.
        box.QWidget::show();
        // The first code is optional, and its check box has to be on before the number beside it
        // counts.
        box.checkBox(TableOption::FirstCode)->click();
        // The text goes into the spin box's inner line edit. Return then commits it, and only
        // after that are the first code and the count read.
        QLineEdit *edit = box.numberBox(TableOption::FirstCode)->findChild<QLineEdit *>();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(box.tableLayout().firstCode, firstCode);
        QCOMPARE(box.tableLayout().count, count);
    }
};

// Supplies main() with an application object and runs the slots. The class is declared in a source
// file, so its generated moc code has to be included below it.
QTEST_MAIN(TestImportUi)
#include "tst_importui.moc"
