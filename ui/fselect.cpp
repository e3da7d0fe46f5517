#include "ui/fselect.h"

#include "controls/segdot.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>

namespace kelvane {

Tselects *selects = nullptr;

namespace {

QFont buttonFont(bool italic)
{
    QFont font(QStringLiteral("FixedSys"));
    font.setPixelSize(11);
    font.setItalic(italic);
    return font;
}

} // namespace

Tselects::Tselects(QWidget *parent)
    // A title bar without buttons: the dialog closes through OK or CANCEL only.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Data Select"));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(9);
    setFont(font);
    setFixedSize(115, 173);
    createPanels();
    createButtons();
}

void Tselects::createPanels()
{
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setGeometry(0, 0, 115, 173);

    Panel2 = new QFrame(Panel1);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel2->setGeometry(1, 1, 110, 136);
    Panel2->setAutoFillBackground(true);
    QPalette white = Panel2->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel2->setPalette(white);

    SEGDOT1 = new TSEGDOT(Panel2);
    SEGDOT1->setGeometry(8, 8, 97, 113);
    SEGDOT1->SetSels(true);
    SEGDOT1->SetBrushColor(Qt::black); // the layout's colour -1 reads as black
    SEGDOT1->setFocusPolicy(Qt::NoFocus);
    connect(SEGDOT1, &TSEGDOT::MouseDown, this, &Tselects::SEGDOT1MouseDown);
    connect(SEGDOT1, &TSEGDOT::MouseMove, this, &Tselects::SEGDOT1MouseMove);
}

// OK first in the tab order: it has the focus at the start, so Enter presses it.
void Tselects::createButtons()
{
    OK = new QPushButton(QStringLiteral("OK"), Panel1);
    OK->setGeometry(72, 143, 33, 25);
    OK->setFont(buttonFont(false));
    Cansel = new QPushButton(QStringLiteral("CANCEL"), Panel1);
    Cansel->setGeometry(9, 143, 57, 25);
    Cansel->setFont(buttonFont(true));
    setTabOrder(OK, Cansel);
    OK->setFocus();
    connect(OK, &QPushButton::clicked, this, &Tselects::OKClick);
    connect(Cansel, &QPushButton::clicked, this, &Tselects::CanselClick);
}

int Tselects::positon_x(int x)
{
    if (x >= 0 && x <= 19)
        return 0;
    if (x >= 20 && x <= 37)
        return 1;
    if (x >= 38 && x <= 57)
        return 2;
    if (x >= 58 && x <= 75)
        return 3;
    return 4;
}

int Tselects::positon_y(int y)
{
    if (y >= 0 && y <= 17)
        return 0;
    for (int row = 1; row <= 5; ++row) // rows 1..5 take 16 pixels each from y = 18
        if (y >= 2 + row * 16 && y <= 17 + row * 16)
            return row;
    return 6;
}

void Tselects::OKClick()
{
    setWindowTitle(QStringLiteral("OK"));
    close();
}

void Tselects::CanselClick()
{
    setWindowTitle(QStringLiteral("Cansel"));
    close();
}

void Tselects::SEGDOT1MouseDown(TSEGDOT *, Qt::MouseButton button, Qt::KeyboardModifiers, int X,
                                int Y)
{
    if (button != Qt::LeftButton)
        return;
    const int column = positon_x(X);
    const int row = positon_y(Y);
    setWindowTitle(QStringLiteral("%1::%2").arg(column).arg(row));
    SEGDOT1->SetDot(column, row, !SEGDOT1->GetDot(column, row));
    emit dotToggled();
}

void Tselects::SEGDOT1MouseMove(TSEGDOT *, Qt::KeyboardModifiers, int X, int Y)
{
    setWindowTitle(QStringLiteral("%1::%2").arg(positon_x(X)).arg(positon_y(Y)));
}

// Esc presses CANCEL, so that the caption says how the dialog was left.
void Tselects::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Cansel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kelvane
