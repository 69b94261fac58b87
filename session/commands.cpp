#include "session/commands.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "core/card_text.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "session/game_options.h"
#include "session/session.h"
#include "solver/move_text.h"
#include "solver/solver.h"
#include "store/ini_file.h"

namespace cw {

namespace {

bool ParseOptionValue(const std::string& text, int& value) {
    if (text.empty() || text.size() > 6) return false;
    const char* end = text.data() + text.size();
    auto [last, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && last == end;
}

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The --stats line, one that a script reads with a pattern: keep its shape.
std::string SearchStatsLine(double cpuSeconds, uint64_t positions, std::size_t peakBytes) {
    char line[128];
    std::snprintf(line, sizeof line, "search: %.3f s CPU, %llu positions, %.1f MiB peak",
                  cpuSeconds, static_cast<unsigned long long>(positions),
                  static_cast<double>(peakBytes) / (1024.0 * 1024.0));
    return line;
}

std::string KeyList(const std::vector<std::pair<std::string, int>>& keys) {
    std::string list;
    for (const auto& [key, value] : keys) list += (list.empty() ? "" : ", ") + key;
    return list.empty() ? "none" : list;
}

}  // namespace

std::string SetUpCommandTable(SilentTable& s, int game, const OptionSettings& options) {
    Table& t = s.table;
    if (!FindGame(game)) return "no game " + std::to_string(game);
    t.GameSection = GameName(game);
    SetUpGame(t, game);
    const auto keys = GameOptionValues(t);
    std::vector<std::pair<std::string, int>> wanted;
    for (const auto& [given, text] : options) {
        const std::string* name = nullptr;
        for (const auto& [key, value] : keys)
            if (ini::EqualNoCase(key, given)) name = &key;
        if (!name)
            return t.GameSection + " has no option " + given + " (its options: " + KeyList(keys) +
                   ")";
        int value = 0;
        if (!ParseOptionValue(text, value)) return "option " + *name + " needs a number";
        bool flag = *name == "AutoPlay" || *name == "KingOnly";
        if (flag && value == 1) value = -1;
        wanted.emplace_back(*name, value);
    }
    ReadGameOptions(t, [&wanted](const std::string& key, int defaultValue) {
        int value = defaultValue;
        for (const auto& [name, v] : wanted)
            if (name == key) value = v;
        return value;
    });
    // The reading rule turns a value the game does not take into its fallback.
    const auto taken = GameOptionValues(t);
    for (const auto& [name, value] : wanted)
        for (const auto& [key, now] : taken)
            if (key == name && now != value)
                return "option " + name + "=" + std::to_string(value) + " is not one that " +
                       t.GameSection + " takes";
    t.Lib.SetOffSet(t.FaceUpOffset);
    return "";
}

std::string DealHeading(const Table& t) {
    std::string text = t.GameSection + ", deal " + std::to_string(t.DealNumber) + ", options:";
    const auto values = GameOptionValues(t);
    if (values.empty()) text += " none";
    for (const auto& [key, value] : values) text += " " + key + "=" + std::to_string(value);
    return text;
}

std::string PilesText(const Table& t) {
    std::string text;
    for (int p = 1; p <= t.PileTotal; ++p) {
        std::string pile = PileText(t, p);
        text += std::to_string(p) + ":" + (pile.empty() ? "" : " ") + pile + "\n";
    }
    return text;
}

// Sets up the game with the options and deals the number; false, with the problem in result,
// when the options do not fit the game.
static bool DealForCommand(SilentTable& s, int game, uint32_t number, const OptionSettings& options,
                           CommandOutput& result) {
    std::string problem = SetUpCommandTable(s, game, options);
    if (!problem.empty()) {
        result.status = 2;
        result.err = problem;
        return false;
    }
    DealNumberOn(s.table, number);
    return true;
}

CommandOutput PrintDeal(int game, uint32_t number, const OptionSettings& options) {
    SilentTable s;
    CommandOutput result;
    if (!DealForCommand(s, game, number, options, result)) return result;
    result.out = DealHeading(s.table) + "\n" + PilesText(s.table);
    return result;
}

CommandOutput SolveDeal(int game, uint32_t number, const OptionSettings& options, double seconds,
                        std::size_t memoryMiB) {
    SilentTable s;
    CommandOutput result;
    if (!DealForCommand(s, game, number, options, result)) return result;
    // Process time, so that whatever the search hands to other threads is counted too.
    const double started = ProcessCpuSeconds();
    SolverResult r = Solve(s.table, {.cpuSeconds = seconds, .memoryBytes = memoryMiB << 20});
    result.stats = SearchStatsLine(ProcessCpuSeconds() - started, r.positions, r.peakBytes);
    switch (r.verdict) {
        case Verdict::Winnable:
            result.out = "winnable\n";
            break;
        case Verdict::Lost:
            result.out = "lost\n";
            break;
        case Verdict::Unknown:
            result.out = "unknown\n";
            break;
    }
    result.out += DealHeading(s.table) + "\n";
    for (const SolverMove& m : r.moves) result.out += MoveText(m) + "\n";
    return result;
}

}  // namespace cw
