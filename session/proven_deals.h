#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/random_source.h"
#include "core/table.h"
#include "session/commands.h"

namespace cw {

class FileWriter;

// The option set a list of deals proven winnable belongs to: "-" for the game's default
// options, else every option that differs from its default as "KEY=VALUE" (the value as the
// settings file keeps it), joined by ",". The shipped list holds only sets of one change.
std::string OptionSetKey(const Table& t);

// The option sets a list is shipped for: the defaults (an empty change) first, then each
// option of the game's record that changes which deals can be won, changed alone to each of
// its other values.
std::vector<OptionSettings> ListedOptionSets(int game);

// Deal numbers per game and option set.
using DealLists = std::map<std::pair<int, std::string>, std::vector<uint32_t>>;

// The shipped list's text: one line per game and option set, "<game> <option-set> <number>...",
// where the game is its number, the option set is OptionSetKey's and the numbers are decimal
// and above 0; the same game and set on several lines add up. With a kind, each line names it
// after the option set: "<game> <option-set> <kind> <number>...". Blank lines and lines
// beginning with '#' are left out, and so is any line that does not hold to the form.
DealLists ParseDealLists(std::string_view text, std::string_view kind = {});
// The same form, one line per list, in order.
std::string DealListsText(const DealLists& lists, std::string_view kind = {});

// The numbers Winnable Deals Only deals: those of the list shipped with the program, and those
// proven winnable on this computer, less those already dealt here. The numbers dealt and
// proven here are kept in a file of their own in the data folder, written through the one
// writer. Both files are read at the first use, not before.
class ProvenDeals {
public:
    // listFile: the shipped list (missing: none); ownFile: the data folder's file; writer:
    // where that file is written (null: it is only read).
    ProvenDeals(std::string listFile, std::string ownFile, FileWriter* writer);

    // A number of the game and option set not yet dealt here, now counted as dealt; none when
    // every one has been.
    std::optional<uint32_t> Take(int game, const std::string& set, RandomSource& random);
    // How many are left to deal.
    std::size_t Unused(int game, const std::string& set);
    // A number proven winnable here.
    void AddProven(int game, const std::string& set, uint32_t number);
    // Whether the number is in the shipped list for the game and option set.
    bool Shipped(int game, const std::string& set, uint32_t number);

private:
    void Load();
    void Write();
    std::vector<uint32_t> Unplayed(int game, const std::string& set);

    std::string listFile_;
    std::string ownFile_;
    FileWriter* writer_;
    bool loaded_ = false;
    DealLists shipped_;
    DealLists dealt_;
    DealLists proven_;
};

// Where the program keeps its own numbers, in the data folder, and the shipped list's name
// beside the help file.
inline constexpr const char* ProvenDealsFileName = "proven-deals.txt";
inline constexpr const char* DealListFileName = "winnable-deals.list";

}  // namespace cw
