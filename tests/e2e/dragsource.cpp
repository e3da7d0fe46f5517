// A drag source as a file manager is one, for the drop road: a window that, pressed, drags the
// files named on its command line (text/uri-list) through XDND, and then prints how the drop
// ended and how long the drag took, from the press to the target's answer, and stays a while
// to hand over the data.
#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget
{
public:
    explicit DragSource(QList<QUrl> urls) : mUrls(std::move(urls))
    {
        setWindowTitle(QStringLiteral("drag source"));
        resize(120, 120);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *data = new QMimeData;
        data->setUrls(mUrls);
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        QElapsedTimer clock;
        clock.start();
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        std::printf("drop %s after %lld ms\n", action == Qt::CopyAction ? "copied" : "refused",
                    clock.elapsed());
        std::fflush(stdout);
        // The target asks for the files after the drop: a file manager stays to answer.
        QTimer::singleShot(5000, qApp, &QApplication::quit);
    }

private:
    QList<QUrl> mUrls;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QList<QUrl> urls;
    for (const QString &path : QApplication::arguments().mid(1))
        urls << QUrl::fromLocalFile(path);
    DragSource source(urls);
    source.move(0, 0);
    source.show();
    return app.exec();
}
