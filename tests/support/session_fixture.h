#pragma once

#include <memory>
#include <string>

#include "session/session.h"
#include "store/players.h"
#include "store/settings.h"
#include "support/fixtures.h"
#include "support/temp_folder.h"

namespace cw::test {

// One player "Ann" with saving and statistics on, a settings file in a temp folder, a
// scripted host and a session on top.
struct SessionFixture {
    explicit SessionFixture(uint64_t seed = 1);
    TempFolder folder;
    ScriptedHost host;
    RandomSource random;
    SettingsFile settings;
    Players players;
    AppContext app;
    std::unique_ptr<Session> session;

    Table& table() { return session->table; }
    // A new session (a new table window) for the same program run.
    Session& Reopen();
    std::string Setting(const std::string& section, const std::string& key) const {
        return settings.ReadSetting(section, key, "");
    }
};

}  // namespace cw::test
