#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/host.h"
#include "core/random_source.h"
#include "core/table.h"

namespace cw {

// A window that shows nothing and answers every question so that play goes on.
class SilentHost final : public Host {
public:
    SilentHost(Size table, Size screen) : table_(table), screen_(screen) {}
    Answer ShowMessage(const std::string&, const std::string&, Icon, Buttons buttons) override;
    std::optional<std::string> AskText(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    Size TableSize() const override { return table_; }
    Size ScreenSize() const override { return screen_; }
    void SizeTable(int width, int height) override { table_ = {width, height}; }
    void RequestRepaint() override {}
    void MenuChanged() override {}
    void CloseTable() override {}
    void OpenHelp(int) override {}
    void Quit() override {}

private:
    Size table_;
    Size screen_;
};

// A lifecycle that counts nothing: a win or a loss is only noted, a resign is declined.
class SilentEvents final : public TableEvents {
public:
    explicit SilentEvents(Table& t) : t_(t) {}
    void GameWon() override {
        won = true;
        t_.GameOver = true;
    }
    void GameLost() override {
        lost = true;
        t_.GameOver = true;
    }
    bool ConfirmResign() override { return false; }
    void Resign() override {}
    void NewGame() override {}
    bool RestoreSavedGame() override { return false; }
    bool won = false;
    bool lost = false;

private:
    Table& t_;
};

// A table of the search's own holding a copy of a position, with a silent host and lifecycle.
struct SearchTable {
    explicit SearchTable(const Table& position);
    SilentHost host;
    RandomSource random{1};
    Table table{host, random};
    SilentEvents events{table};
};

// Copies everything that makes up a position (game values, piles, cards, menus, logs) from
// one table to another; the copy keeps its own host, random source and lifecycle.
void CopyPosition(Table& to, const Table& from);

// A position written as bytes: what the rules read from a table, and nothing they do not.
using PositionCode = std::vector<uint8_t>;

struct Fingerprint {
    uint64_t a = 0;
    uint64_t b = 0;
    bool operator==(const Fingerprint&) const = default;
};

// Writes positions of one game as codes and lays codes out on a table again. Pile fields that
// play changes seldom (marks, rules) are kept once in a list, the code naming the entry.
class PositionCoder {
public:
    explicit PositionCoder(const Table& t);
    void Encode(const Table& t, PositionCode& out);
    // Lays the position out as a saved game is restored: piles in number order, each card at
    // the place its pile gives it; the move logs and drag state start empty.
    void Decode(Table& t, const PositionCode& code) const;
    // The same for positions that differ only in the order of interchangeable piles.
    Fingerprint Print(const PositionCode& code) const;
    std::size_t Bytes() const;

private:
    struct Fields {
        int16_t left, top, dropRight, dropBottom, stepX, fanDown, emptyMark, emptyRank, dropRule;
        bool autoSource;
        bool operator==(const Fields&) const = default;
    };
    using Layout = std::vector<Fields>;
    static Fields FieldsOf(const Pile& pile);
    bool Matches(const Table& t, const Layout& layout) const;
    int FieldsIndex(const Table& t);

    int pileTotal_;
    std::vector<std::pair<int, int>> groups_;
    std::vector<Layout> layouts_;
    std::size_t last_ = 0;
    // For each layout, each pile's class: piles of one group with the same rules share it.
    std::vector<std::vector<int>> classes_;
};

}  // namespace cw
