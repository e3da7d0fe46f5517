#pragma once

#include <QFileDialog>
#include <QLineEdit>

namespace kelvane::test {

// Names a file in a file dialog (and picks filter filterIndex, 1-based, when given) and accepts,
// as a user typing the name and pressing Enter would. Returns false when modal is no file
// dialog as expected.
inline bool chooseFile(QWidget *modal, const QString &path, int filterIndex = 0)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    auto *nameEdit =
        dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!nameEdit)
        return false;
    if (filterIndex > 0)
        dialog->selectNameFilter(dialog->nameFilters().value(filterIndex - 1));
    // Selected as well as typed: a folder listing that arrives late restores the selection.
    dialog->selectFile(path);
    nameEdit->setText(path);
    static_cast<QDialog *>(dialog)->accept(); // QFileDialog's own accept, overwrite check included
    return true;
}

} // namespace kelvane::test
