// Files dropped on the main window.
#include "ui/mainform.h"

#include "dialogs/errorreport.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

namespace kelvane {

namespace {

QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    if (data && data->hasUrls())
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
    return paths;
}

bool isFontFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("sug"), Qt::CaseInsensitive) == 0;
}

} // namespace

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop has returned: a dialog run inside it would hold the file manager's
    // drag until the dialog closes.
    QTimer::singleShot(0, this, [this, paths] { openDroppedFiles(paths); });
}

// One file at a time, as File Open and Import take one: the first is opened, the others are
// only named, so that no dialog follows another unasked.
void TMainForm::openDroppedFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    const QString first = QFileInfo(paths.first()).absoluteFilePath();
    reportErrors(this, [&] {
        if (isFontFile(first))
            loadFont(first);
        else
            importFile(first);
    });
    if (paths.size() < 2)
        return;
    QStringList others;
    for (qsizetype i = 1; i < paths.size(); ++i)
        others << QFileInfo(paths[i]).fileName();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Kelvane"),
                    tr("一度に開けるのは 1 つのファイルです。%1 を開き、"
                       "次のファイルは開きませんでした:\n%2")
                        .arg(QFileInfo(first).fileName(), others.join(QLatin1Char('\n'))),
                    QMessageBox::Ok, this);
    box.exec();
}

} // namespace kelvane
