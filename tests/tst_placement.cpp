// Where the main window opens: its fixed place where it fits the screen, moved in where not.
// Runs on a virtual screen of 1024 x 600, a netbook's or a scaled laptop screen's size.
#include "render/fonts.h"
#include "ui/mainform.h"
#include "ui/placement.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvane;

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
        QTest::newRow("right edge")
            << QRect(516, 44, 651, 700) << QRect(0, 0, 1024, 768) << QPoint(373, 44);
        QTest::newRow("bottom edge")
            << QRect(516, 44, 651, 700) << QRect(0, 0, 1280, 720) << QPoint(516, 20);
        QTest::newRow("taller than the screen")
            << QRect(516, 44, 651, 700) << QRect(0, 0, 1366, 600) << QPoint(516, 0);
        QTest::newRow("panel at the top")
            << QRect(516, 44, 651, 700) << QRect(0, 64, 1280, 960) << QPoint(516, 64);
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
        QCOMPARE(available, QRect(0, 0, 1024, 600));
        const QRect frame = form.frameGeometry();
        QCOMPARE(frame.right(), available.right()); // moved left just enough
        QCOMPARE(frame.top(), available.top());     // taller than the screen: top kept on it
        QCOMPARE(form.centralWidget()->size(), QSize(645, 657));
    }
};

// The virtual screen is set before the application starts, through the offscreen platform's
// configuration file.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QString config = dir.filePath("screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1024,
                       "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestPlacement test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_placement.moc"
