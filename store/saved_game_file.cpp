/*
 * Reads a saved game as it will stand once the pending writes are done. ReadSavedFile asks
 * PendingSavedFile about the writer's unfinished work first and opens the disk file when nothing
 * is pending, so a game just saved can be read back before it reaches the disk.
 */
#include "store/saved_game_file.h"

#include <fstream>

#include "store/file_writer.h"
#include "store/settings.h"

namespace cw {

namespace {

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so a negative size means the length could not be found.
    if (size < 0 || size > MaxSavedGameBytes) return false;
    in.seekg(0, std::ios::beg);
    text.resize(static_cast<size_t>(size));
    in.read(text.data(), size);
    return in.gcount() == size;
}

}  // namespace

PendingFile PendingSavedFile(const SettingsFile& settings, const std::string& path,
                             std::string& content) {
    FileWriter* writer = settings.Writer();
    if (!writer) return PendingFile::None;
    // content is replaced just for a pending write; the other outcomes leave it as it was.
    if (auto pending = writer->PendingFor(path)) {
        if (pending->removed) return PendingFile::Removed;
        content = std::move(pending->content);
        return PendingFile::Content;
    }
    bool waiting = false;
    writer->LastWritten(path, waiting);
    // Only a rename still under way leaves the outcome unknown here.
    if (waiting) writer->WaitIdle();
    return PendingFile::None;
}

bool ReadSavedFile(const SettingsFile& settings, const std::string& path, std::string& text) {
    switch (PendingSavedFile(settings, path, text)) {
        case PendingFile::Content:
            return true;
        case PendingFile::Removed:
            return false;
        case PendingFile::None:
            break;
    }
    return ReadWholeFile(path, text);
}

}  // namespace cw
