#pragma once

class QCoreApplication;

namespace kelvane {

// The editor speaks Japanese whatever the locale: Qt's own dialogs and buttons (file, print and
// page-setup dialogs, message boxes) are switched to Qt's Japanese translation, with the few
// texts it lacks. Returns false when the translation is not installed; the dialogs then stay
// in English.
bool installJapaneseQtTranslation(QCoreApplication &app);

} // namespace kelvane
