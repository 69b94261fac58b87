// Reads and writes keys of a settings file whose content is the fuzz input. Writing one key
// must leave every other key reading as before, and the written key must read back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/settings.h"
#include "support/quiet_host.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "cw-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr);
        return pattern;
    }();
    return folder;
}

struct Key {
    std::string section;
    std::string key;
};

const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {{"Global", "Players"},
                                          {"Global", "Player1"},
                                          {"Global", "Current"},
                                          {"global", "CARDBACK"},
                                          {"Klondike", "AnnSave"},
                                          {"Klondike", "AnnWins"},
                                          {"FreeCell", "AnnSave"},
                                          {"Baker's Dozen", "BobBackColor"},
                                          {"", ""}};
    return keys;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cw::test::QuietHost host;
    const std::string path = cw::JoinPath(Folder(), "Cardwrt2.ini");
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;

    cw::SettingsFile settings(path, &host);
    std::vector<std::string> before;
    for (const Key& k : Keys()) {
        std::string value = settings.ReadSetting(k.section, k.key, "(none)");
        Require(value.size() <= 99);
        before.push_back(value);
    }
    settings.ReadInt16("Global", "Players", 0);
    settings.ReadInt32("Klondike", "AnnWins", 0);

    // The first byte picks which key is written, so every kind of line gets rewritten.
    const size_t target = size == 0 ? 0 : data[0] % (Keys().size() - 1);
    const Key& written = Keys()[target];
    if (!settings.WriteSetting(written.section, written.key, "12345")) {
        Require(ReadFile(path) == content);
        return 0;
    }
    Require(settings.ReadSetting(written.section, written.key, "(none)") == "12345");
    for (size_t i = 0; i < Keys().size(); ++i) {
        const Key& k = Keys()[i];
        bool same = k.section.size() == written.section.size() &&
                    k.key.size() == written.key.size() &&
                    std::equal(k.section.begin(), k.section.end(), written.section.begin(),
                               [](char a, char b) { return std::tolower(a) == std::tolower(b); }) &&
                    std::equal(k.key.begin(), k.key.end(), written.key.begin(),
                               [](char a, char b) { return std::tolower(a) == std::tolower(b); });
        if (!same) Require(settings.ReadSetting(k.section, k.key, "(none)") == before[i]);
    }
    // What is held in memory is what the disk now holds.
    cw::SettingsFile fresh(path, &host);
    for (const Key& k : Keys())
        Require(fresh.ReadSetting(k.section, k.key, "(none)") ==
                settings.ReadSetting(k.section, k.key, "(none)"));
    return 0;
}
