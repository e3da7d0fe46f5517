#include "settingsplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace kelvane {

void keepSettingsInOwnFolder()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = config + QLatin1Char('/') + QCoreApplication::organizationName();
    // Qt's file dialogs write QSettings(UserScope, "QtProject") in the native format, which
    // cannot be turned off: its folder becomes the editor's. The editor's own settings are
    // INI files then, where they were.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, own);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
    QSettings::setDefaultFormat(QSettings::IniFormat);
    const QString file = QSettings().fileName(); // .../kelvane/kelvane.ini
    const QString earlier =
        own + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
    if (!QFile::exists(file) && QFile::exists(earlier))
        QFile::copy(earlier, file); // the same INI text; the old file stays for an old version
}

} // namespace kelvane
