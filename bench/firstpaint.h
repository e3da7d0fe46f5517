// Runs a start-up bench to the first real paint of a top-level widget, then exits.
// A window is painted only once the platform has exposed it; repainting before that draws
// nothing, so the bench waits for the expose and checks that a paint arrived.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace kelvane::bench {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Returns 0 after the first full paint, 1 if the widget was never painted.
inline int runToFirstPaint(QApplication &app, QWidget &window)
{
    PaintCounter counter;
    app.installEventFilter(&counter);
    window.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        window.repaint(); // the whole window, every child widget with it
        app.quit();
    });
    poll.start(0);
    app.exec();
    if (counter.paints > 0)
        return 0;
    std::fputs("the window was never painted\n", stderr);
    return 1;
}

} // namespace kelvane::bench
