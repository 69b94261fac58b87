#pragma once

#include <string>
#include <vector>

namespace cw {

inline constexpr const char* HelpFileName = "Cardwrt2.hlp";
inline constexpr const char* SettingsFileName = "Cardwrt2.ini";

// Where the program reads its help and keeps its settings and saved games.
struct ProgramPaths {
    // The help file found, or the place beside the program when none was found, so a missing
    // help file is reported where a build or a portable copy would have it.
    std::string helpFile;
    bool helpFound = false;
    // Every place looked at, in the order tried.
    std::vector<std::string> helpCandidates;
    std::string dataFolder;
};

// The help file is looked for beside the program, then in ../share/cardwright/ as an installed
// program has it. The program's own folder holds the data only when the help lies beside it (a
// build folder or a portable copy); an installed program keeps its data in the user's
// configuration folder. A requested data folder overrides both. Nothing is created.
ProgramPaths ResolvePaths(const std::string& programFolder, const std::string& userConfigFolder,
                          const std::string& requestedDataFolder);

// Makes the data folder and any missing folder above it, each readable by the user alone, since
// they hold the players' names and games. Folders that exist keep their modes. 0 on success,
// else the errno value.
int MakeDataFolder(const std::string& folder);

// The folder of the running executable, whatever name it was started by.
std::string ProgramFolder(const char* argv0);

// What --paths prints: the help file found and the data folder, one per line.
std::string DescribePaths(const ProgramPaths& paths);

}  // namespace cw
