#pragma once

#include <QDialog>

class QFrame;
class QPushButton;

namespace kelvane {

class TSEGDOT;

// The glyph edit dialog: an enlarged matrix toggled dot by dot. Its result is its caption:
// "OK" after the OK button, anything else otherwise.
class Tselects : public QDialog
{
    Q_OBJECT

public:
    explicit Tselects(QWidget *parent = nullptr);

    QFrame *Panel1;
    QPushButton *Cansel;
    QPushButton *OK;
    QFrame *Panel2;
    TSEGDOT *SEGDOT1;

    // Hit tests of the 97 x 113 matrix; every value outside the ranges falls to the last
    // column or row.
    static int positon_x(int x);
    static int positon_y(int y);

    // The keyboard's dot: arrows move it (shown from the first arrow on), Space toggles the
    // dot under it, beside the clicks. Its frame's accessible name says where it is and
    // whether the dot is lit.
    QPoint dotCursor() const { return mCursor; }
    QFrame *dotCursorFrame = nullptr;

public slots:
    void OKClick();
    void CanselClick();
    void SEGDOT1MouseDown(kelvane::TSEGDOT *sender, Qt::MouseButton button,
                          Qt::KeyboardModifiers shift, int X, int Y);
    void SEGDOT1MouseMove(kelvane::TSEGDOT *sender, Qt::KeyboardModifiers shift, int X, int Y);

signals:
    // A dot was toggled: the glyph shown is not the one the dialog opened with.
    void dotToggled();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createPanels();
    void createButtons();
    bool dotKey(int key);
    void showDotCursor();

    QPoint mCursor{0, 0};
};

// The dialog being shown, while one is.
extern Tselects *selects;

} // namespace kelvane
