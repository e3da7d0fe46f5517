#include "dialogs/screenfit.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace kelvane {

namespace {

// A scroll area that asks for its content's whole size, where QScrollArea asks for a fixed
// small one: the window is as large as without it until the screen says otherwise.
class WholeScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return content + QSize(frame, frame);
    }
};

// Widgets moved into the scroll area fall behind the window's other ones in the focus chain;
// they are put first again, so that Tab runs and the focus starts as it did.
void contentFirstInTabOrder(QWidget *window, const QWidget *content)
{
    QList<QWidget *> inside;
    QList<QWidget *> outside;
    for (QWidget *next = window->nextInFocusChain(); next != window;
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            (content->isAncestorOf(next) ? inside : outside) << next;
    const QList<QWidget *> order = inside + outside;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // The window shows with the focus on what follows it in the ring, a button now: the first
    // control takes it, as it did.
    for (QWidget *control : inside)
        if (control->isEnabled()) {
            control->setFocus();
            break;
        }
}

QWidget *scrolledContent(QLayout *content, QWidget *window)
{
    auto *inner = new QWidget;
    inner->setLayout(content);
    content->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new WholeScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus); // the focus goes to the controls, as without it
    scroll->setWidget(inner);
    contentFirstInTabOrder(window, inner);
    return scroll;
}

} // namespace

void fitToScreen(QWidget &window, QBoxLayout &page, QLayout *content)
{
    const QScreen *screen = window.screen();
    if (!screen)
        return;
    // Room for the window manager's frame and title bar.
    const QSize available = screen->availableGeometry().size() - QSize(16, 48);
    if (window.sizeHint().width() <= available.width() &&
        window.sizeHint().height() <= available.height())
        return;
    const int at = page.indexOf(content);
    page.removeItem(content);
    page.insertWidget(at, scrolledContent(content, &window), 1);
    window.setMaximumSize(available.expandedTo(window.minimumSizeHint()));
    const QSize wanted = window.sizeHint();
    window.resize(std::min(wanted.width(), available.width()),
                  std::min(wanted.height(), available.height()));
}

} // namespace kelvane
