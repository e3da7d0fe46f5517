#pragma once

#include <QSpinBox>

#include <optional>

namespace kelvane {

// A spin box of codes in hex ("0x41") that also takes a range typed as a user writes one,
// "0x20..0x7F" (or "0x20-0x7F", ends included): the box keeps the first code, and rangeTyped
// gives both ends once the typing is done.
class CodeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CodeSpinBox(QWidget *parent = nullptr);

signals:
    void rangeTyped(int first, int last);

protected:
    QValidator::State validate(QString &text, int &pos) const override;
    int valueFromText(const QString &text) const override;

private:
    mutable std::optional<int> mTypedLast; // the range's end in the text being interpreted
};

} // namespace kelvane
