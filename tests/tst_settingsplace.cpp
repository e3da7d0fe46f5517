#include "app/settingsplace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Run in a process of its own: the settings paths it sets are the process's.
class TestSettingsPlace : public QObject
{
    Q_OBJECT

private slots:
    // Qt's own settings file lands in the editor's folder; the editor's settings of an
    // earlier version are kept.
    void everyFileInTheEditorsFolder()
    {
        QTemporaryDir config;
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("kelvane"));
        QCoreApplication::setApplicationName(QStringLiteral("kelvane"));
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("kelvane")));
        QFile earlier(config.filePath(QStringLiteral("kelvane/kelvane.conf")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("[export]\npreset=mine\n");
        earlier.close();

        kelvane::keepSettingsInOwnFolder();

        QCOMPARE(QSettings().value(QStringLiteral("export/preset")).toString(),
                 QStringLiteral("mine"));
        QCOMPARE(QFileInfo(QSettings().fileName()).absolutePath(),
                 config.filePath(QStringLiteral("kelvane")));
        QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
        QCOMPARE(QFileInfo(qt.fileName()).absolutePath(),
                 config.filePath(QStringLiteral("kelvane")));
    }
};

QTEST_GUILESS_MAIN(TestSettingsPlace)
#include "tst_settingsplace.moc"
