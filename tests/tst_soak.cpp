#include "tests/support/filedialog.h"
// A long seeded run of random user actions on the real main window, checked after every step
// against a shadow model: the 256 glyphs, the copy buffer, the selected and the current cell.
// A failure names the step and the action, so that the seed replays it.
#include "controls/segdot.h"
#include "model/sugfile.h"
#include "render/fonts.h"
#include "tests/support/sanitizer.h"
#include "ui/fselect.h"
#include "ui/mainform.h"
#include "ui/stringgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

#ifndef KELVANE_SOAK_STEPS
#define KELVANE_SOAK_STEPS 20000
#endif

using namespace kelvane;

namespace {

constexpr quint32 Seed = 20240610;
constexpr int Steps = KELVANE_SOAK_STEPS;
constexpr int MemoryWindow = 1000; // steps whose peak memory is compared, first and last
constexpr int SavedFiles = 4;
constexpr int ExportFiles = 5;

// Points of the edit dialog's matrix that hit each dot column and row.
constexpr int DotX[Glyph::Columns] = {10, 28, 47, 66, 86};
constexpr int DotY[Glyph::Rows] = {8, 25, 41, 57, 73, 89, 105};

using Dots = std::array<Glyph::DotBits, GlyphCount>;

// The resident set of this process, in kB.
qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/statm"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.value(1).toLongLong() * (::getpagesize() / 1024);
}

// Acts on every modal dialog that opens while it lives. Unlike the suites' ModalAction it looks
// again at once instead of every 10 ms: the soak opens thousands of dialogs.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QWidget *)> action) : mState(std::make_shared<State>())
    {
        mState->action = std::move(action);
        poll(mState);
    }
    ~ModalDriver() { mState->armed = false; }
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;
    int seen() const { return mState->seen; }

private:
    struct State
    {
        std::function<void(QWidget *)> action;
        int seen = 0;
        bool armed = true;
    };

    static void poll(const std::shared_ptr<State> &state)
    {
        QTimer::singleShot(0, [state] {
            if (!state->armed)
                return;
            poll(state); // the action may open a nested dialog
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            ++state->seen;
            QPointer<QWidget> guard(modal);
            state->action(modal);
            if (guard && guard->isVisible())
                guard->close(); // a failed action must not leave the run waiting
        });
    }

    std::shared_ptr<State> mState;
};

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform notes every dialog and popup it can't place or size; thousands of such
// notes would hide the run's own report.
void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        defaultHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QRandomGenerator mRandom{Seed};
    std::unique_ptr<TMainForm> mForm;

    // The shadow model.
    Dots mDots;
    Glyph::DotBits mCopy = Glyph::AllLit;
    QPoint mSelected{0, 0};
    QPoint mCurrent{1, 1};
    std::array<Dots, SavedFiles> mSavedDots;
    std::array<bool, SavedFiles> mSaved{};
    QString mAction;
    QString mProblem; // what went wrong inside an action
    int mErrorBoxes = 0;

    int random(int bound) { return int(mRandom.bounded(quint32(bound))); }
    TMainForm &form() { return *mForm; }
    TSEGDOT *widgetAt(QPoint cell) { return form().glyphWidget(cellCode(cell.x(), cell.y())); }
    Glyph::DotBits &shadowAt(QPoint cell) { return mDots[cellCode(cell.x(), cell.y())]; }
    QPoint randomCell() { return QPoint(1 + random(16), 1 + random(16)); }
    QPoint randomPointIn(const QWidget *widget)
    {
        return QPoint(2 + random(widget->width() - 4), 2 + random(widget->height() - 4));
    }
    QString savedPath(int index) const
    {
        return mDir.filePath(QStringLiteral("soak%1.SUG").arg(index));
    }

    // A press on a glyph selects its cell and makes it current.
    void pressSelects(QPoint cell)
    {
        mSelected = cell;
        mCurrent = cell;
    }

    // The edit dialog for cell: random toggles, then OK or CANCEL; the shadow follows.
    std::function<void(QWidget *)> editDialogAction(QPoint cell)
    {
        return [this, cell](QWidget *modal) {
            auto *dialog = qobject_cast<Tselects *>(modal);
            if (!dialog) {
                mProblem = QStringLiteral("another dialog than the edit dialog opened");
                return;
            }
            Glyph::DotBits edited = shadowAt(cell);
            for (int toggles = random(6); toggles > 0; --toggles) {
                const int x = random(Glyph::Columns);
                const int y = random(Glyph::Rows);
                QTest::mouseClick(dialog->SEGDOT1, Qt::LeftButton, {}, QPoint(DotX[x], DotY[y]));
                edited ^= Glyph::dotBit(quint8(x), quint8(y));
            }
            if (random(2)) {
                dialog->OK->click();
                shadowAt(cell) = edited;
            } else {
                dialog->Cansel->click();
            }
        };
    }

    void clickGlyph()
    {
        const QPoint cell = randomCell();
        mAction = QStringLiteral("click %1,%2").arg(cell.x()).arg(cell.y());
        QTest::mouseClick(widgetAt(cell), Qt::LeftButton, {}, randomPointIn(widgetAt(cell)));
        pressSelects(cell);
    }

    void doubleClickGlyph()
    {
        const QPoint cell = randomCell();
        mAction = QStringLiteral("double-click %1,%2").arg(cell.x()).arg(cell.y());
        TSEGDOT *widget = widgetAt(cell);
        const QPoint at = randomPointIn(widget);
        ModalDriver driver(editDialogAction(cell));
        QTest::mousePress(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
        pressSelects(cell);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    // A right-click opens the popup; one of its five commands is chosen.
    void popupCommand()
    {
        const QPoint cell = randomCell();
        const int item = random(5);
        mAction = QStringLiteral("popup %1 on %2,%3").arg(item).arg(cell.x()).arg(cell.y());
        TSEGDOT *widget = widgetAt(cell);
        const QPoint at = randomPointIn(widget);
        QTest::mouseClick(widget, Qt::RightButton, {}, at);
        pressSelects(cell);
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
        QAction *command = form().PopupMenu->actions().value(item);
        {
            ModalDriver driver(editDialogAction(cell));
            command->trigger();
        }
        form().PopupMenu->hide();
        switch (item) {
        case 0:
            shadowAt(cell) = Glyph::AllLit;
            break;
        case 1:
            shadowAt(cell) = 0;
            break;
        case 3:
            mCopy = shadowAt(cell);
            break;
        case 4:
            shadowAt(cell) = mCopy;
            break;
        }
    }

    void copyOrPasteKey()
    {
        const bool copy = random(2);
        mAction = copy ? QStringLiteral("Ctrl+C") : QStringLiteral("Ctrl+V");
        QTest::keyClick(form().StringGrid1, copy ? Qt::Key_C : Qt::Key_V, Qt::ControlModifier);
        if (mSelected.x() < 1)
            return; // nothing selected yet: nothing happens
        if (copy)
            mCopy = shadowAt(mSelected);
        else
            shadowAt(mSelected) = mCopy;
    }

    void arrowKey()
    {
        static constexpr Qt::Key Keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static constexpr QPoint Moves[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const int k = random(4);
        mAction = QStringLiteral("arrow %1").arg(k);
        QTest::keyClick(form().StringGrid1, Keys[k]);
        const QPoint next = mCurrent + Moves[k];
        if (next.x() >= 1 && next.x() <= 16 && next.y() >= 1 && next.y() <= 16)
            pressSelects(next);
    }

    void enterKey()
    {
        mAction = QStringLiteral("Enter on %1,%2").arg(mCurrent.x()).arg(mCurrent.y());
        mSelected = mCurrent;
        ModalDriver driver(editDialogAction(mCurrent));
        QTest::keyClick(form().StringGrid1, Qt::Key_Return);
    }

    // File dialogs: the overwrite question is answered Yes; an error box is counted.
    std::function<void(QWidget *)> fileDialogAction(const QString &path, int filterIndex)
    {
        return [this, path, filterIndex](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                kelvane::test::chooseFile(modal, path, filterIndex);
            } else if (box->icon() == QMessageBox::Critical) {
                ++mErrorBoxes;
                box->accept();
            } else {
                box->button(QMessageBox::Yes)->click();
            }
        };
    }

    void saveAs()
    {
        const int index = random(SavedFiles);
        mAction = QStringLiteral("Save As %1").arg(index);
        ModalDriver driver(fileDialogAction(savedPath(index), 0));
        form().FileSaveAsItem->trigger();
        mSavedDots[index] = mDots;
        mSaved[index] = true;
        if (form().currentFileName() != savedPath(index))
            mProblem = QStringLiteral("saved as %1").arg(form().currentFileName());
    }

    void open()
    {
        const int index = random(SavedFiles);
        if (!mSaved[index])
            return saveAs();
        mAction = QStringLiteral("Open %1").arg(index);
        ModalDriver driver(fileDialogAction(savedPath(index), 0));
        form().FileOpenItem->trigger();
        mDots = mSavedDots[index];
        if (form().currentFileName() != savedPath(index))
            mProblem = QStringLiteral("opened %1").arg(form().currentFileName());
    }

    void exportSource()
    {
        const int filterIndex = 1 + random(ExportFiles);
        mAction = QStringLiteral("export %1").arg(filterIndex);
        const QString path = mDir.filePath(QStringLiteral("soak.%1").arg(filterIndex));
        ModalDriver driver(fileDialogAction(path, filterIndex));
        form().outsrc->trigger();
        if (QFileInfo(path).size() < 1000)
            mProblem = QStringLiteral("the export wrote nothing");
    }

    // Offscreen, no window manager hands the focus back when a dialog closes: a closed file
    // dialog stays the active window and would take the next Ctrl+V. The user's next key goes
    // to the main window, so it is made active again. (Waiting for the window handle is not
    // enough: it counts as active while its hidden dialog is.)
    bool activateForm()
    {
        if (QApplication::activeWindow() == &form())
            return true;
        form().activateWindow();
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == &form(); });
    }

    void randomAction()
    {
        const int pick = random(1000);
        if (pick < 250)
            clickGlyph();
        else if (pick < 400)
            doubleClickGlyph();
        else if (pick < 550)
            popupCommand();
        else if (pick < 700)
            copyOrPasteKey();
        else if (pick < 900)
            arrowKey();
        else if (pick < 970)
            enterKey();
        else if (pick < 980)
            saveAs();
        else if (pick < 990)
            open();
        else
            exportSource();
    }

    // Empty when the window agrees with the shadow, else what differs.
    QString mismatch()
    {
        if (!mProblem.isEmpty())
            return mProblem;
        if (mErrorBoxes > 0)
            return QStringLiteral("an error box was shown");
        for (int code = 0; code < GlyphCount; ++code)
            if (form().fontTable().glyph(code).dots() != mDots[code])
                return QStringLiteral("glyph 0x%1 differs").arg(code, 2, 16, QLatin1Char('0'));
        if (form().CopyShape->glyph().dots() != mCopy)
            return QStringLiteral("the copy buffer differs");
        if (QPoint(form().selectedColumn(), form().selectedRow()) != mSelected)
            return QStringLiteral("the selected cell differs");
        if (QPoint(form().StringGrid1->Col(), form().StringGrid1->Row()) != mCurrent)
            return QStringLiteral("the current cell differs");
        if (QApplication::activeModalWidget())
            return QStringLiteral("a dialog stayed open");
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        defaultHandler = qInstallMessageHandler(dropPlatformNotes);
        installFontSubstitutions();
        mDots.fill(Glyph::AllLit);
        mForm = std::make_unique<TMainForm>();
        form().show();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        // The file dialogs are made at their first use; make them before memory is measured.
        saveAs();
        open();
        exportSource();
        QCOMPARE(mismatch(), QString());
    }

    void randomActionsKeepTheShadow()
    {
        qint64 firstPeak = 0;
        qint64 lastPeak = 0;
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < Steps; ++step) {
            QVERIFY(activateForm());
            randomAction();
            const QString differs = mismatch();
            QVERIFY2(differs.isEmpty(),
                     qPrintable(QStringLiteral("step %1, %2: %3").arg(step).arg(mAction, differs)));
            const qint64 resident = residentKb();
            if (step < MemoryWindow)
                firstPeak = qMax(firstPeak, resident);
            if (step >= Steps - MemoryWindow)
                lastPeak = qMax(lastPeak, resident);
        }
        qInfo("seed %u, %d steps in %lld ms; peak resident %lld kB in the first %d steps, %lld kB "
              "in the last",
              Seed, Steps, clock.elapsed(), firstPeak, MemoryWindow, lastPeak);
        QVERIFY(firstPeak > 0);
        // The sanitizer holds freed memory back in a quarantine, so memory can't be judged there.
        if (!test::SanitizedBuild)
            QVERIFY2(lastPeak * 100 <= firstPeak * 105, "memory grows over the run");
    }

    void cleanupTestCase() { mForm.reset(); }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
