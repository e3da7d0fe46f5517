#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kelvane {

// A failure the editor words itself, in Japanese, shown as it stands.
struct ShownError
{
    QString message;
};

// Runs a command; an error that escapes it is shown in a message box and the editor goes on.
// True when the command ran through.
bool reportErrors(QWidget *parent, const std::function<void()> &command);

} // namespace kelvane
