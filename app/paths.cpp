#include "app/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cw {

namespace {

QString InstalledHelpFile(const QString& programFolder) {
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/cardwright/")) +
                           QLatin1Char('/') + QLatin1String(HelpFileName));
}

}  // namespace

ProgramPaths ResolvePaths(const QString& programFolder, const QString& userConfigFolder,
                          const QString& requestedDataFolder) {
    ProgramPaths paths;
    const QString beside = QDir(programFolder).filePath(QLatin1String(HelpFileName));
    const QString installed = InstalledHelpFile(programFolder);
    paths.helpCandidates = {beside, installed};
    const bool helpBeside = QFileInfo(beside).isFile();
    if (helpBeside) {
        paths.helpFile = beside;
        paths.helpFound = true;
    } else if (QFileInfo(installed).isFile()) {
        paths.helpFile = installed;
        paths.helpFound = true;
    } else {
        paths.helpFile = beside;
    }

    if (!requestedDataFolder.isEmpty()) {
        paths.dataFolder = QDir::cleanPath(QDir(requestedDataFolder).absolutePath());
    } else if (helpBeside) {
        paths.dataFolder = QDir::cleanPath(QDir(programFolder).absolutePath());
    } else {
        paths.dataFolder = QDir::cleanPath(userConfigFolder);
    }
    return paths;
}

QString ProgramFolder(const char* argv0) {
    // The kernel's link names the real executable even when it was started through a symlink or
    // a relative name that no longer resolves from the current folder.
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.canonicalFilePath();
    if (!target.isEmpty()) return QFileInfo(target).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0 != nullptr ? argv0 : "")).absolutePath();
}

QString UserConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString DescribePaths(const ProgramPaths& paths) {
    QString text = QStringLiteral("help file: ");
    if (paths.helpFound) {
        text += paths.helpFile;
    } else {
        text += QStringLiteral("not found (looked for ") +
                paths.helpCandidates.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }
    text += QStringLiteral("\ndata folder: ") + paths.dataFolder + QLatin1Char('\n');
    return text;
}

}  // namespace cw
