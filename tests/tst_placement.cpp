// Where the main window opens: its fixed place where it fits the screen, moved in where not.
// Runs on a virtual screen of 1024 x 600, a netbook's or a scaled laptop screen's size.
#include "render/fonts.h"
#include "ui/mainform.h"
#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;
using namespace Qt::Literals::StringLiterals;

// The table-driven test calls placedOnScreen by itself with made-up screens, while
// windowMovesInOnASmallScreen shows the real main window and so depends on the screen that main
// sets up before the application exists.
class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void placed_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QRect full(0, 0, 1280, 1024);
        QTest::newRow("fits") << QRect(516, 44, 651, 700) << full << QPoint(516, 44);
        QTest::newRow("fits exactly") << QRect(629, 324, 651, 700) << full << QPoint(629, 324);
        // Just the side that overflows moves: 516 + 651 passes 1024, so x becomes 1024 - 651 = 373
        // and y stays 44.
        QTest::newRow("right edge")
            << QRect(516, 44, 651, 700) << QRect(0, 0, 1024, 768) << QPoint(373, 44);
        QTest::newRow("bottom edge")
            << QRect(516, 44, 651, 700) << QRect(0, 0, 1280, 720) << QPoint(516, 20);
        // 600 - 700 would put the top at -100, so the top edge wins and the window hangs over the
        // bottom instead.
        QTest::newRow("taller than the screen")
            << QRect(516, 44, 651, 700) << QRect(0, 0, 1366, 600) << QPoint(516, 0);
        QTest::newRow("panel at the top")
            << QRect(516, 44, 651, 700) << QRect(0, 64, 1280, 960) << QPoint(516, 64);
        // This screen covers x from -1920 to -1, so the frame ends flush with its right side at 0
        // - 651 = -651.
        QTest::newRow("second screen left of it")
            << QRect(516, 44, 651, 700) << QRect(-1920, 0, 1920, 1080) << QPoint(-651, 44);
    }

    void placed()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(placedOnScreen(frame, available), placed);
    }

    void windowMovesInOnASmallScreen()
    {
        installFontSubstitutions();
        TMainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect available = form.screen()->availableGeometry();
        // The checks below assume this screen, so a configuration that was not taken up fails here
        // first.
        QCOMPARE(available, QRect(0, 0, 1024, 600));
        const QRect frame = form.frameGeometry();
        QCOMPARE(frame.right(), available.right()); // moved left just enough
        QVERIFY2(available.contains(frame), qPrintable(u"%1 x %2 at %3, %4"_s.arg(frame.width())
                                                            .arg(frame.height())
                                                            .arg(frame.x())
                                                            .arg(frame.y())));
        // The client keeps its size and scrolls, so the last row and the status line are
        // reached.
        auto *scroll = qobject_cast<QScrollArea *>(form.centralWidget());
        // A failed QVERIFY returns from the test, so a null pointer is not followed below.
        QVERIFY(scroll);
        QCOMPARE(scroll->widget()->size(), QSize(645, 657));
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        // The lowest pixel row of the status line, in viewport coordinates. mapTo gives the
        // position after the scrolling above, so this has to follow setValue.
        const QPoint statusBottom = form.StatusLine->mapTo(scroll->viewport(),
                                                           form.StatusLine->rect().bottomLeft());
        QVERIFY(scroll->viewport()->rect().contains(statusBottom));
    }
};

// The virtual screen is set before the application starts, through the offscreen platform's
// configuration file.
int main(int argc, char *argv[])
{
    // Declared before the application so that it is destroyed after it; its destructor removes the
    // folder with the configuration file.
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                       "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    // Closing writes out what is still buffered, before the platform plugin reads the file.
    file.close();
    // QApplication loads the platform plugin in its constructor, so the variable has to be in
    // place by then.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
