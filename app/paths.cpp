#include "app/paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace cw {

namespace fs = std::filesystem;

namespace {

// Absolute, without "." or ".." steps and without a trailing separator.
std::string Clean(const fs::path& path) {
    if (path.empty()) return "";
    std::error_code ignored;
    fs::path full = fs::absolute(path, ignored).lexically_normal();
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
    return full.string();
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

ProgramPaths ResolvePaths(const std::string& programFolder, const std::string& userConfigFolder,
                          const std::string& requestedDataFolder) {
    ProgramPaths paths;
    const std::string program = Clean(programFolder);
    const std::string beside = Clean(fs::path(program) / HelpFileName);
    const std::string installed =
        Clean(fs::path(program) / ".." / "share" / "cardwright" / HelpFileName);
    paths.helpCandidates = {beside, installed};
    const bool helpBeside = IsFile(beside);
    if (helpBeside) {
        paths.helpFile = beside;
        paths.helpFound = true;
    } else if (IsFile(installed)) {
        paths.helpFile = installed;
        paths.helpFound = true;
    } else {
        paths.helpFile = beside;
    }

    if (!requestedDataFolder.empty()) {
        paths.dataFolder = Clean(requestedDataFolder);
    } else if (helpBeside) {
        paths.dataFolder = program;
    } else {
        paths.dataFolder = Clean(userConfigFolder);
    }
    return paths;
}

int MakeDataFolder(const std::string& folder) {
    if (folder.empty()) return ENOENT;
    if (::mkdir(folder.c_str(), 0700) == 0) return 0;
    int error = errno;
    if (error == EEXIST) {
        struct stat info {};
        return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    if (error != ENOENT) return error;
    const std::string parent = fs::path(folder).parent_path().string();
    if (parent.empty() || parent == folder) return error;
    if (int above = MakeDataFolder(parent); above != 0) return above;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

std::string ProgramFolder(const char* argv0) {
    // The kernel's link names the real executable even when it was started through a symlink or
    // by a relative name.
    std::error_code failed;
    fs::path self = fs::read_symlink("/proc/self/exe", failed);
    if (failed) self = fs::path(argv0 != nullptr ? argv0 : "");
    return Clean(self.parent_path());
}

std::string DescribePaths(const ProgramPaths& paths) {
    std::string text = "help file: ";
    if (paths.helpFound) {
        text += paths.helpFile;
    } else {
        text += "not found (looked for ";
        for (size_t i = 0; i < paths.helpCandidates.size(); ++i)
            text += (i > 0 ? " and " : "") + paths.helpCandidates[i];
        text += ")";
    }
    text += "\ndata folder: " + paths.dataFolder + "\n";
    return text;
}

}  // namespace cw
