/*
 * Keeps the numbers of winnable deals for each game and option set and hands out those not dealt
 * yet. Text is parsed line by line into sorted lists without duplicates, and the lookups and
 * inserts depend on that order. ProvenDeals holds three such lists: the shipped one, which it only
 * reads, and the dealt and proven ones, which share one file of its own. The lists are loaded on
 * first use, and each change to the last two rewrites that file whole.
 */
#include "session/proven_deals.h"

#include <algorithm>
#include <charconv>

#include "core/silent_table.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "session/game_options.h"
#include "store/file_writer.h"
#include "store/ini_file.h"

namespace cw {

namespace {

// Sets the game up on a throwaway table and reads its options back, so the defaults need no list
// of their own. An unknown game gives an empty list.
std::vector<std::pair<std::string, int>> DefaultOptionValues(int game) {
    SilentTable s;
    if (!FindGame(game)) return {};
    SetUpGame(s.table, game);
    return GameOptionValues(s.table);
}

// Every value an option key takes, as the settings file keeps it.
std::vector<int> ValuesOf(const std::string& key) {
    // Must agree with what ReadGameOptions accepts. A value missing here makes the parser drop
    // lines that name it and leaves it out of ListedOptionSets.
    if (key == "AutoPlay" || key == "KingOnly") return {-1, 0};
    if (key == "RuleType") return {0, 1};
    if (key == "NumTrunk") return {13, 15, 17, 19, 21};
    if (key == "MaxShuffles") return {0, 1, 2};
    return {};
}

// An unknown key gives 0, which matches no bit, so ListedOptionSets passes it over.
unsigned OptionBit(const std::string& key) {
    if (key == "AutoPlay") return Option::AutoPlay;
    if (key == "KingOnly") return Option::KingOnly;
    if (key == "RuleType") return Option::RuleType;
    if (key == "NumTrunk") return Option::NumTrunk;
    if (key == "MaxShuffles") return Option::MaxShuffles;
    return 0;
}

// Ten digits are enough for the largest value, 4294967295. A greater ten-digit number such as
// 9999999999 fails in from_chars, and so does a minus sign.
bool ParseNumber(std::string_view word, uint32_t& number) {
    if (word.empty() || word.size() > 10) return false;
    const char* end = word.data() + word.size();
    auto [last, ec] = std::from_chars(word.data(), end, number);
    return ec == std::errc() && last == end && number != NoDealNumber;
}

// The words are views into the line, so they hold only as long as the text behind it. Counting
// '\r' as a blank lets files with either line ending parse alike.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// "KEY=VALUE" with a key and value some game takes.
bool ValidChange(std::string_view key) {
    std::size_t eq = key.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string name(key.substr(0, eq));
    std::string_view text = key.substr(eq + 1);
    int value = 0;
    auto [last, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || last != text.data() + text.size()) return false;
    // An unknown name has no values and is refused here too. "KingOnly=-1" passes, "NumTrunk=14"
    // does not.
    const std::vector<int> values = ValuesOf(name);
    return std::find(values.begin(), values.end(), value) != values.end();
}

// "-", or changes joined by ",".
bool ValidSetKey(std::string_view key) {
    if (key == "-") return true;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = key.find(',', start);
        // In "AutoPlay=-1,KingOnly=0" the comma is at 11 and the next change starts at 12. For the
        // last change comma is npos, and substr cuts the overlong count at the end of the text. A
        // trailing comma leaves an empty change, which is refused.
        if (!ValidChange(key.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

// Compares place by place, which works because both lists come from GameOptionValues for the same
// game. Where KingOnly is on by default, switching it off gives "KingOnly=0".
std::string OptionSetKey(const Table& t) {
    const auto defaults = DefaultOptionValues(t.GameNumber);
    const auto now = GameOptionValues(t);
    std::string changed;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (i < defaults.size() && now[i] == defaults[i]) continue;
        changed +=
            (changed.empty() ? "" : ",") + now[i].first + "=" + std::to_string(now[i].second);
    }
    return changed.empty() ? "-" : changed;
}

std::vector<OptionSettings> ListedOptionSets(int game) {
    const GameRecord* record = FindGame(game);
    if (!record) return {};
    // The inner braces make one empty element, the set with no changes, and not an empty vector.
    std::vector<OptionSettings> sets{{}};
    for (const auto& [key, value] : DefaultOptionValues(game)) {
        if ((record->options.changeWinnable & OptionBit(key)) == 0) continue;
        // An option at 13 by default out of 13, 15, 17, 19 and 21 adds four sets, each with that
        // one change.
        for (int other : ValuesOf(key))
            if (other != value) sets.push_back({{key, std::to_string(other)}});
    }
    return sets;
}

DealLists ParseDealLists(std::string_view text, std::string_view kind) {
    // Index of the first number on a line, after the game, the set and, if asked for, the kind.
    const std::size_t first = kind.empty() ? 2 : 3;
    DealLists lists;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const std::vector<std::string_view> words = Words(line);
        // The length test comes first, so words[0] exists when it is looked at. It also drops
        // lines that carry no number.
        if (words.size() <= first || words[0].front() == '#') continue;
        uint32_t game = 0;
        if (!ParseNumber(words[0], game) || !FindGame(static_cast<int>(game)) ||
            !ValidSetKey(words[1]) || (!kind.empty() && words[2] != kind))
            continue;
        // Numbers are gathered aside first, so one bad word drops its whole line and leaves no
        // part of it in the lists.
        std::vector<uint32_t> numbers;
        bool good = true;
        for (std::size_t i = first; i < words.size() && good; ++i) {
            uint32_t n = 0;
            good = ParseNumber(words[i], n);
            numbers.push_back(n);
        }
        if (!good) continue;
        std::vector<uint32_t>& list = lists[{static_cast<int>(game), std::string(words[1])}];
        list.insert(list.end(), numbers.begin(), numbers.end());
    }
    // Lines for the same set may overlap and come in any order: "7 3" and "3 9" become 3, 7, 9.
    // Holds searches by halves and needs this order.
    for (auto& [key, list] : lists) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return lists;
}

std::string DealListsText(const DealLists& lists, std::string_view kind) {
    std::string text;
    for (const auto& [key, numbers] : lists) {
        // A line without numbers would be skipped on reading, so none is written.
        if (numbers.empty()) continue;
        text += std::to_string(key.first) + " " + key.second;
        if (!kind.empty()) text += " " + std::string(kind);
        for (uint32_t n : numbers) text += " " + std::to_string(n);
        text += "\n";
    }
    return text;
}

ProvenDeals::ProvenDeals(std::string listFile, std::string ownFile, FileWriter* writer)
    : listFile_(std::move(listFile)), ownFile_(std::move(ownFile)), writer_(writer) {}

namespace {

// These two words stand in the file itself. Load and Write must use the same ones, or the lines
// written before are passed over.
constexpr std::string_view Dealt = "dealt";
constexpr std::string_view Proven = "proven";
// More than the shipped list or years of play could fill: a larger file is not ours.
constexpr long long LargestFile = 16 << 20;

// No path, no file, too large a file or a failed read all give empty text, which then parses to no
// lists.
std::string ReadSmallFile(const std::string& path) {
    std::string text;
    if (path.empty()) return text;
    std::optional<ini::FileStamp> stamp = ini::StampOf(path);
    if (!stamp || stamp->size > LargestFile) return text;
    if (ini::ReadFileText(path, text) != ini::ReadStatus::Ok) text.clear();
    return text;
}

bool Holds(const DealLists& lists, int game, const std::string& set, uint32_t number) {
    auto at = lists.find({game, set});
    return at != lists.end() && std::binary_search(at->second.begin(), at->second.end(), number);
}

// Keeps the list sorted but does not look for a duplicate. Take passes only a number not yet
// dealt, and AddProven checks before it calls.
void Insert(DealLists& lists, int game, const std::string& set, uint32_t number) {
    std::vector<uint32_t>& list = lists[{game, set}];
    list.insert(std::lower_bound(list.begin(), list.end(), number), number);
}

}  // namespace

void ProvenDeals::Load() {
    if (loaded_) return;
    // Set before reading, so a file that could not be read is not tried again by this object.
    loaded_ = true;
    shipped_ = ParseDealLists(ReadSmallFile(listFile_));
    std::string own;
    // Text still waiting in the writer is newer than the file on disk, so it is taken instead. A
    // waiting removal counts as an empty file.
    std::optional<FileWriter::Pending> pending =
        writer_ ? writer_->PendingFor(ownFile_) : std::nullopt;
    if (pending)
        own = pending->removed ? "" : pending->content;
    else
        own = ReadSmallFile(ownFile_);
    dealt_ = ParseDealLists(own, Dealt);
    proven_ = ParseDealLists(own, Proven);
}

// Without a writer or a path the changes last only as long as this object. The heading begins with
// '#', so the parser skips it.
void ProvenDeals::Write() {
    if (!writer_ || ownFile_.empty()) return;
    writer_->Replace(ownFile_,
                     "# Deals of Winnable Deals Only: those dealt here, and those "
                     "proven winnable here.\n" +
                         DealListsText(dealt_, Dealt) + DealListsText(proven_, Proven));
}

// Shipped 3 8, proven 8 12 and dealt 3 leave 8 12. Merging the duplicates keeps a number found in
// both lists from being picked twice as often.
std::vector<uint32_t> ProvenDeals::Unplayed(int game, const std::string& set) {
    Load();
    std::vector<uint32_t> all;
    for (const DealLists* lists : {&shipped_, &proven_}) {
        auto at = lists->find({game, set});
        if (at != lists->end()) all.insert(all.end(), at->second.begin(), at->second.end());
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    std::erase_if(all, [&](uint32_t n) { return Holds(dealt_, game, set, n); });
    return all;
}

std::optional<uint32_t> ProvenDeals::Take(int game, const std::string& set, RandomSource& random) {
    const std::vector<uint32_t> left = Unplayed(game, set);
    if (left.empty()) return std::nullopt;
    auto pick = static_cast<std::size_t>(random.Next() * static_cast<double>(left.size()));
    // A draw of 0.5 from five numbers picks index 2. The bound keeps the index on the last number
    // should the product reach the size.
    const uint32_t number = left[std::min(pick, left.size() - 1)];
    // Counted as dealt and written before the number is handed back, so giving the game up does
    // not bring it round again.
    Insert(dealt_, game, set, number);
    Write();
    return number;
}

std::size_t ProvenDeals::Unused(int game, const std::string& set) {
    return Unplayed(game, set).size();
}

void ProvenDeals::AddProven(int game, const std::string& set, uint32_t number) {
    Load();
    // A number already known adds nothing to the choice, so the file is not rewritten for it.
    if (number == NoDealNumber || Holds(proven_, game, set, number) ||
        Holds(shipped_, game, set, number))
        return;
    Insert(proven_, game, set, number);
    Write();
}

bool ProvenDeals::Shipped(int game, const std::string& set, uint32_t number) {
    Load();
    return Holds(shipped_, game, set, number);
}

}  // namespace cw
