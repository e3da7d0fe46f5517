/*
 * Tests programFolder for write access to choose the folder, then adds a '/' unless it ends with
 * one.
 */
#include "ui/startfolder.h"

#include <QDir>
#include <QFileInfo>

namespace kelvane {

QString dialogStartFolder(const QString &programFolder)
{
    const QString folder = QFileInfo(programFolder).isWritable() ? programFolder : QDir::homePath();
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace kelvane
