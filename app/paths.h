#pragma once

#include <QString>
#include <QStringList>

namespace cw {

inline constexpr const char* HelpFileName = "Cardwrt2.hlp";
inline constexpr const char* SettingsFileName = "Cardwrt2.ini";

// Where the program reads its help and keeps its settings and saved games.
struct ProgramPaths {
    // The help file found, or the place beside the program when none was found, so a missing
    // help file is reported where a build or a portable copy would have it.
    QString helpFile;
    bool helpFound = false;
    // Every place looked at, in the order tried.
    QStringList helpCandidates;
    QString dataFolder;
};

// The help file is looked for beside the program, then in ../share/cardwright/ as an installed
// program has it. The program's own folder holds the data only when the help lies beside it (a
// build folder or a portable copy); an installed program keeps its data in the user's
// configuration folder. A requested data folder overrides both. Nothing is created.
ProgramPaths ResolvePaths(const QString& programFolder, const QString& userConfigFolder,
                          const QString& requestedDataFolder);

// The folder of the running executable; usable before any QCoreApplication exists.
QString ProgramFolder(const char* argv0);

// The user's configuration folder for the program (XDG_CONFIG_HOME honoured), not created.
// Needs the organization and application names set.
QString UserConfigFolder();

// What --paths prints: the help file found and the data folder, one per line.
QString DescribePaths(const ProgramPaths& paths);

}  // namespace cw
