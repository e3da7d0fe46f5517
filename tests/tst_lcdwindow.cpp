// The LCD preview window: opened from the Edit menu, redrawn on every glyph change, its
// options kept between runs, its PNG the same as kelvane-cli preview's.
#include "controls/segdot.h"
#include "dialogs/lcdpreviewwindow.h"
#include "model/sugfile.h"
#include "render/fonts.h"
#include "render/lcdimage.h"
#include "tests/support/clirun.h"
#include "tests/support/filedialog.h"
#include "tests/support/glyphart.h"
#include "tests/support/mainformclicks.h"
#include "tests/support/modal.h"
#include "ui/fselect.h"
#include "ui/mainform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using namespace kelvane;
using namespace Qt::Literals::StringLiterals;
using namespace kelvane::test;

namespace {

// The picture the drawing library makes of these lines, as preview draws it.
QImage expected(const TMainForm &form, const QList<QByteArray> &lines, LcdSize size,
                const QString &style = "green", int scale = DefaultLcdScale)
{
    // The glyphs come from the form's live font table at the moment of the call, so a picture
    // meant as "before" has to be taken before the edit. The lines are display codes as bytes, not
    // typed text, so no \xNN is decoded here. The style is dereferenced unchecked and must be a
    // name lcdStyleNamed knows.
    return drawLcd(form.fontTable(), screenLines(lines, size), LcdGeometry{size, scale},
                   *lcdStyleNamed(style));
}

LcdPreviewWindow *openPreview(TMainForm &form)
{
    // Goes through the menu action, which has made and shown the window by the time trigger()
    // returns, so the pointer can be used at once.
    form.lcdPreviewItem()->trigger();
    return form.lcdPreviewWindow();
}

void choose(QComboBox *box, const QString &data)
{
    // Items are picked by their data, not by the text shown. findData gives -1 for unknown data,
    // which would leave the box with no selection, so callers pass values the window really
    // offers.
    box->setCurrentIndex(box->findData(data));
}

} // namespace

class TestLcdWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        // Has to come before the first QSettings object, since a later change of path does not
        // reach existing ones. It keeps the tests out of the user's own settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mDir.filePath("config"));
        installFontSubstitutions();
    }

    // Runs before each test and each data row, so a window starts from its defaults ("Hello",
    // 16x2) and not from what an earlier test left in the settings.
    void init() { QSettings().clear(); }

    // Made at the first opening only, non-modal, and showing "Hello" on a 16x2 display at first.
    void openedOnFirstUse()
    {
        TMainForm form;
        form.show();
        QVERIFY(!form.lcdPreviewWindow());
        LcdPreviewWindow *window = openPreview(form);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QString("LCD プレビュー"));
        QCOMPARE(window->lineEdits.at(0)->text(), QString("Hello"));
        QCOMPARE(window->image(), expected(form, {"Hello"}, LcdSize{16, 2}));
        // QImage comparison also compares the pixel format, and a pixmap may come back in another
        // one, so the label's picture is converted first.
        QCOMPARE(window->pictureLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 window->image());
        // The pointer is used again below, so closing may only hide the window, not delete it.
        window->close();
        QCOMPARE(openPreview(form), window); // the same window again
        QVERIFY(window->isVisible());
    }

    // An edit, a tool, undo, redo and Open all show at once.
    void redrawnOnGlyphChanges()
    {
        TMainForm form;
        form.show();
        LcdPreviewWindow *window = openPreview(form);
        const QImage lit = window->image();
        // The popup item works on the selected cell, so the selection has to come first.
        selectByClick(form, 'H');
        popupItem(form, "全消灯")->trigger();
        QCOMPARE(window->image(), expected(form, {"Hello"}, LcdSize{16, 2}));
        // Needed beside the comparison above: expected() reads the same table, so the two would
        // also agree if the command had changed nothing.
        QVERIFY(window->image() != lit);
        form.EditUndoItem->trigger();
        QCOMPARE(window->image(), lit);
        form.EditRedoItem->trigger();
        QVERIFY(window->image() != lit);
        // Redo has left 'H' with no dot lit and a new form starts with all dots lit, so inverting
        // gives back exactly the first picture.
        form.glyphToolItems().at(0)->trigger(); // invert: lit again
        QCOMPARE(window->image(), lit);

        PlainFont font;
        setFontDots(font.table(), mixedDots());
        const QString path = mDir.filePath("mixed.SUG");
        writeSugFile(font.table(), path);
        // The list has the shape of a program's arguments: the program name first, then the file
        // to open.
        form.openFromCommandLine({"kelvane", path});
        QCOMPARE(window->image(), expected(form, {"Hello"}, LcdSize{16, 2}));
        QVERIFY(window->image() != lit);
    }

    void liveWhileDotsAreClicked_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK keeps it") << true;
        QTest::newRow("CANCEL gives the font's glyph back") << false;
    }

    // Each dot clicked in the edit dialog shows on the display at once.
    void liveWhileDotsAreClicked()
    {
        QFETCH(bool, ok);
        TMainForm form;
        form.show();
        LcdPreviewWindow *window = openPreview(form);
        const QImage before = window->image();
        // A separate copy of the form's dots with the one dot flipped, so the wanted picture does
        // not depend on the table under test.
        PlainFont edited;
        setFontDots(edited.table(), fontDots(form.fontTable()));
        edited.table().glyph('H').SetDot(0, 0, !edited.table().glyph('H').GetDot(0, 0));
        QImage whileEditing;
        {
            // Set up before Data_Change, which does not return until the dialog is closed. The
            // picture is taken between the click and the button, the only moment that shows live
            // drawing.
            ModalAction action([&](QWidget *modal) {
                auto *dialog = qobject_cast<Tselects *>(modal);
                // The point (5, 5) lies in the top left dot, the same (0, 0) that was flipped in
                // the copy.
                QTest::mouseClick(dialog->SEGDOT1, Qt::LeftButton, {}, QPoint(5, 5));
                whileEditing = window->image();
                (ok ? dialog->OK : dialog->Cansel)->click();
            });
            // The cell is the high digit as column and the low digit as row, each plus 1 for the
            // header: 'H' is 0x48, so column 5, row 9.
            form.Data_Change('H' / 16 + 1, 'H' % 16 + 1);
            QVERIFY(action.wasSeen());
        }
        const QImage expectedEdit = drawLcd(edited.table(), screenLines({"Hello"}, {16, 2}),
                                            LcdGeometry{{16, 2}, DefaultLcdScale},
                                            *lcdStyleNamed("green"));
        QVERIFY(expectedEdit != before);
        QCOMPARE(whileEditing, expectedEdit);
        QCOMPARE(window->image(), ok ? expectedEdit : before);
        QCOMPARE(window->pictureLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 window->image());
    }

    // The typed lines and the message draw U+005C as a backslash, as the display's ROM and the
    // message's "\\xNN" mean it, not as the Japanese gothic's yen sign.
    void backslashLooksLikeOne()
    {
        TMainForm form;
        form.show();
        LcdPreviewWindow *window = openPreview(form);
        // Paints one text into a small image, so two fonts can be compared by the pixels they give
        // instead of by family name.
        const auto drawn = [](const QFont &font, const QString &text) {
            QImage image(40, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(image.rect(), Qt::AlignCenter, text);
            return image;
        };
        QFont gothic(u"IPAPGothic"_s);
        gothic.setPixelSize(24);
        QFont latin(u"DejaVu Sans"_s);
        latin.setPixelSize(24);
        QVERIFY(drawn(gothic, u"\\"_s) != drawn(latin, u"\\"_s)); // the fault shows here at all
        for (QWidget *field : {static_cast<QWidget *>(window->lineEdits.at(0)),
                               static_cast<QWidget *>(window->messageLine)}) {
            // Only the size of the copy is changed, to match the 24 pixels of the two reference
            // fonts. The families stay as the window set them, and they are what is tested.
            QFont font = field->font();
            font.setPixelSize(24);
            QCOMPARE(drawn(font, u"\\"_s), drawn(latin, u"\\"_s));
            QCOMPARE(drawn(font, u"行"_s), drawn(gothic, u"行"_s)); // Japanese still from the gothic
        }
    }

    void openedBesideTheEditor_data()
    {
        QTest::addColumn<bool>("editorAtLeft");
        QTest::newRow("right of it") << true;
        QTest::newRow("left of it") << false;
    }

    // Opened beside the editor, where the screen has room, so both are seen at once.
    void openedBesideTheEditor()
    {
        QFETCH(bool, editorAtLeft);
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        // right() is the last pixel inside the rectangle. With 1920 pixels from 0 and a frame 645
        // wide, the editor goes to 1919 - 645 = 1274 and ends at 1918, still on the screen.
        form.move(editorAtLeft ? available.left() : available.right() - form.frameGeometry().width(),
                  available.top());
        LcdPreviewWindow *window = openPreview(form);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Frame geometry on both sides, so title bars and borders count in the overlap check too.
        const QRect editor = form.frameGeometry();
        const QRect lcd = window->frameGeometry();
        QVERIFY(available.contains(lcd));
        QVERIFY(!lcd.intersects(editor));
        QCOMPARE(lcd.top(), editor.top());
        QVERIFY(editorAtLeft ? lcd.left() > editor.right() : lcd.right() < editor.left());
    }

    // Each control of the window has its access key, and no two share one.
    void everyControlHasItsKey()
    {
        TMainForm form;
        form.show();
        LcdPreviewWindow *window = openPreview(form);
        QSet<QChar> keys;
        int buddies = 0;
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            // A label without a buddy moves the focus nowhere, so it needs no key.
            if (!label->buddy())
                continue;
            ++buddies;
            const qsizetype at = label->text().indexOf(u'&');
            QVERIFY2(at >= 0, qPrintable(label->text()));
            // Access keys ignore case, so "&S" and "&s" would clash; both are kept as s.
            const QChar key = label->text().at(at + 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(label->text()));
            keys.insert(key);
        }
        // One labelled control for each line edit and three more. Without this count, a control
        // whose label lost its buddy would simply be skipped by the loop.
        QCOMPARE(buddies, window->lineEdits.size() + 3);
        const qsizetype at = window->saveButton->text().indexOf(u'&');
        QVERIFY(at >= 0 && !keys.contains(window->saveButton->text().at(at + 1).toLower()));
    }

    // Drawn when shown again, not while hidden.
    void hiddenWindowRedrawnAtShow()
    {
        TMainForm form;
        form.show();
        LcdPreviewWindow *window = openPreview(form);
        const QImage lit = window->image();
        window->hide();
        // 'e' is part of "Hello", so a redraw while hidden would have changed the picture.
        selectByClick(form, 'e');
        popupItem(form, "全消灯")->trigger();
        QCOMPARE(window->image(), lit);
        openPreview(form);
        QCOMPARE(window->image(), expected(form, {"Hello"}, LcdSize{16, 2}));
    }

    void optionsKeptBetweenRuns()
    {
        {
            // The inner block is the first run: its form is destroyed at the brace, and the second
            // form can get the values from the settings only.
            TMainForm form;
            LcdPreviewWindow *window = openPreview(form);
            window->lineEdits.at(0)->setText("ｱｲ\\x41");
            window->lineEdits.at(3)->setText("four");
            choose(window->sizeChoice, "20x4");
            choose(window->styleChoice, "blue");
            window->scaleBox->setValue(2);
            // Nothing is written while the options are being changed; closing the window writes
            // them.
            QVERIFY(!QSettings().contains("LcdPreview/lines"));
            window->close();
            QCOMPARE(QSettings().value("LcdPreview/size").toString(), QString("20x4"));
            // Leaves the window open when the form is destroyed, so the first run ends with the
            // preview showing.
            openPreview(form);
        }
        TMainForm form;
        LcdPreviewWindow *window = openPreview(form);
        QCOMPARE(window->lineEdits.at(0)->text(), QString("ｱｲ\\x41"));
        QCOMPARE(window->lineEdits.at(3)->text(), QString("four"));
        QCOMPARE(window->lcdSize().columns, 20);
        QCOMPARE(window->lcdSize().rows, 4);
        QCOMPARE(window->styleName(), QString("blue"));
        QCOMPARE(window->scale(), 2);
        // The stored text keeps the escape as typed, while screen() holds the decoded codes. The
        // row is filled up to 20 columns, so only the first three bytes are compared.
        QCOMPARE(window->screen().value(0).left(3), QByteArray("\xB1\xB2\x41"));
        QCOMPARE(window->image(),
                 expected(form, {"\xB1\xB2\x41", {}, {}, "four"}, LcdSize{20, 4}, "blue", 2));
    }

    // Lines beyond a smaller display keep their text but take no part.
    void linesBeyondTheDisplay()
    {
        TMainForm form;
        LcdPreviewWindow *window = openPreview(form);
        // Typed while the display still has two rows, so the third line is out of use from the
        // start and its text has to survive two changes of size.
        window->lineEdits.at(2)->setText("third");
        choose(window->sizeChoice, "8x1");
        QVERIFY(!window->lineEdits.at(1)->isEnabled());
        // One row of exactly eight codes: the five letters and three spaces of padding.
        QCOMPARE(window->screen(), QList<QByteArray>({"Hello   "}));
        choose(window->sizeChoice, "16x4");
        QCOMPARE(window->screen().value(2).trimmed(), QByteArray("third"));
    }

    void wrongLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The first two rows break the form of an escape (an unknown letter, one hex digit instead
        // of two); the last two hold characters with no half-width code. Each kind has its own
        // message, and both begin with the line's number.
        QTest::newRow("lone backslash") << "ab\\q"
                                        << "1 行目: \\ の後は xNN (16 進 2 桁) か \\ です";
        QTest::newRow("short escape") << "\\x4"
                                      << "1 行目: \\ の後は xNN (16 進 2 桁) か \\ です";
        QTest::newRow("full-width") << "Ａ"
                                    << "1 行目: 半角の文字だけが使えます (ほかのコードは \\xNN で)";
        QTest::newRow("kanji") << "漢"
                               << "1 行目: 半角の文字だけが使えます (ほかのコードは \\xNN で)";
    }

    // The last good picture stays; nothing can be saved until the line is right.
    void wrongLines()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        TMainForm form;
        LcdPreviewWindow *window = openPreview(form);
        const QImage good = window->image();
        window->lineEdits.at(0)->setText(text);
        QCOMPARE(window->messageLine->text(), message);
        QVERIFY(!window->saveButton->isEnabled());
        QCOMPARE(window->image(), good);
        window->lineEdits.at(0)->setText("Hello");
        QVERIFY(window->messageLine->text().isEmpty());
        QVERIFY(window->saveButton->isEnabled());
    }

    // Through the button and its file dialog, byte for byte what the CLI writes.
    void pngSameAsCli()
    {
        PlainFont font;
        setFontDots(font.table(), mixedDots());
        const QString sug = mDir.filePath("font.SUG");
        writeSugFile(font.table(), sug);
        TMainForm form;
        form.openFromCommandLine({"kelvane", sug});
        LcdPreviewWindow *window = openPreview(form);
        window->lineEdits.at(0)->setText("Hello");
        // The escapes are still text here; the window and the CLI each decode them for themselves,
        // so the comparison covers that step too.
        window->lineEdits.at(1)->setText("\\xDF\\xB0 20");
        choose(window->sizeChoice, "20x4");
        choose(window->styleChoice, "blue");
        window->scaleBox->setValue(3);
        const QString saved = mDir.filePath("window.png");
        {
            // The click blocks until the file dialog is left, so the action must be waiting
            // beforehand. A count of 1 also shows that no second box, such as an error, came up.
            ModalAction save([&](QWidget *modal) { QVERIFY(chooseFile(modal, saved)); });
            QTest::mouseClick(window->saveButton, Qt::LeftButton);
            QCOMPARE(save.seen(), 1);
        }
        const QString cli = mDir.filePath("cli.png");
        // Each --lines gives one row, in order, matching the first two line edits.
        const CliResult run =
            runCli({"preview", sug, cli, "--lines", "Hello", "--lines", "\\xDF\\xB0 20", "--size",
                    "20x4", "--style", "blue", "--scale", "3"});
        QCOMPARE(run.exitCode, 0);
        const QByteArray bytes = fileBytes(saved);
        // Two empty or unreadable files would also be equal, so the signature is checked first.
        QVERIFY(bytes.startsWith("\x89PNG"));
        QCOMPARE(bytes, fileBytes(cli));
    }

    // The editor offers what the command line takes.
    void choicesFromTheLibrary()
    {
        TMainForm form;
        LcdPreviewWindow *window = openPreview(form);
        // The count is fixed here, so offering another size means changing this number as well.
        QCOMPARE(window->sizeChoice->count(), 8);
        for (int i = 0; i < window->sizeChoice->count(); ++i)
            QVERIFY(parseLcdSize(window->sizeChoice->itemData(i).toString()));
        for (int i = 0; i < window->styleChoice->count(); ++i)
            QVERIFY(lcdStyleNamed(window->styleChoice->itemData(i).toString()));
        QCOMPARE(window->scaleBox->maximum(), MaxLcdScale);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included at the
// end, after the class.
QTEST_MAIN(TestLcdWindow)
#include "tst_lcdwindow.moc"
