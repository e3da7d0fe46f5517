#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kelvane {

// The About box: product name, version and two lines about the program.
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

    QFrame *Panel1;
    QLabel *ProductName;
    QLabel *DescriptionLabel;
    QPushButton *OKButton;
    QLabel *Label1;

protected:
    void showEvent(QShowEvent *event) override;
};

// The box being shown, while one is.
extern TAboutBox *AboutBox;

} // namespace kelvane
