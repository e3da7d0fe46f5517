// The dialogs at twice the scale on a 1280 x 1024 screen (640 x 512 for the widgets): each fits
// the screen, its buttons in view, its options in reach by scrolling.
#include "dialogs/importdialog.h"
#include "dialogs/tableexportdialog.h"
#include "model/fonttable.h"
#include "render/fonts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace kelvane;

namespace {

// Wholly inside the dialog's own area, so that a user sees and reaches it.
bool shownWhole(const QWidget &dialog, const QWidget &part)
{
    const QRect inDialog(part.mapTo(&dialog, QPoint(0, 0)), part.size());
    return dialog.rect().contains(inDialog);
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void dialogsFitAtTwiceTheScale_data()
    {
        QTest::addColumn<bool>("exportDialog");
        QTest::newRow("テーブル出力") << true;
        QTest::newRow("インポート") << false;
    }

    void dialogsFitAtTwiceTheScale()
    {
        QFETCH(bool, exportDialog);
        PlainFont font;
        std::unique_ptr<QDialog> dialog;
        if (exportDialog)
            dialog = std::make_unique<TableExportDialog>(font.table());
        else
            dialog = std::make_unique<ImportDialog>(
                QStringLiteral(KELVANE_TEST_DATA "/realworld/adafruit-gfx/glcdfont.c"),
                FontDots{});
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QRect available = dialog->screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(640, 512));
        QVERIFY2(available.contains(dialog->frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2").arg(dialog->width()).arg(dialog->height())));
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        for (const QAbstractButton *button : buttons->buttons())
            QVERIFY2(shownWhole(*dialog, *button), qPrintable(button->text()));
        QVERIFY(dialog->findChild<QScrollArea *>());
    }
};

// The scale is read when the application starts.
int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
