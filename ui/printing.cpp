// Printing the font sheet from the main window.
#include "ui/mainform.h"

#include "dialogs/errorreport.h"
#include "ui/printerstate.h"
#include "ui/stringgrid.h"

#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QUndoStack>

namespace kelvane {

// The undo stack, a child, is cleared as it is destroyed; its signals must not reach a window
// that is already half destroyed.
TMainForm::~TMainForm()
{
    mUndoStack->disconnect(this);
}

QPrinter &TMainForm::printer()
{
    if (!mPrinter)
        mPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *mPrinter;
}

int TMainForm::outerWidth() const
{
    const int outer = frameGeometry().width();
    return outer > width() ? outer : width() + 2 * 3;
}

SheetGrid TMainForm::sheetGrid() const
{
    SheetGrid grid;
    for (int c = 0; c < StringGrid1->ColCount(); ++c) {
        grid.colWidths << StringGrid1->ColWidths(c);
        grid.colHeaders << StringGrid1->Cells(c, 0);
    }
    for (int k = 0; k < StringGrid1->RowCount(); ++k) {
        grid.rowHeights << StringGrid1->RowHeights(k);
        grid.rowHeaders << StringGrid1->Cells(0, k);
    }
    return grid;
}

void TMainForm::FilePrint()
{
    QPrintDialog dialog(&printer(), this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() == QDialog::Accepted)
        Printer_Out();
}

// The choices made here (paper, orientation) apply to the next print; nothing is printed.
void TMainForm::FilePrintSetup()
{
    QPageSetupDialog dialog(&printer(), this);
    dialog.exec();
}

// A printer of the print system that refuses jobs would lose the sheet without a word, and
// a stopped one keeps it in its queue: both are said, the first before anything is sent.
void TMainForm::Printer_Out()
{
    QPrinter &target = printer();
    const PrinterState state = target.outputFormat() == QPrinter::NativeFormat
                                   ? printerState(target.printerName())
                                   : PrinterState();
    if (!state.acceptingJobs)
        throw ShownError{tr("プリンタ「%1」はジョブを受け付けていません。"
                            "印刷しませんでした。")
                             .arg(target.printerName())};
    printSheet(target);
    if (state.stopped)
        QMessageBox::information(this, QStringLiteral("Kelvane"),
                                 tr("プリンタ「%1」は停止しています。印刷ジョブはその待ち行列で、"
                                    "プリンタが再開されるまで待ちます。")
                                     .arg(target.printerName()));
}

void TMainForm::printSheet(QPrinter &target)
{
    target.setDocName(QStringLiteral("Kelvane"));
    QPainter canvas;
    if (!canvas.begin(&target))
        throw ShownError{tr("プリンタが印刷ジョブを始められませんでした。")};
    drawFontSheet(canvas, sheetGrid(), mFontTable, outerWidth(), target.width(), target.height());
    canvas.end();
}

} // namespace kelvane
