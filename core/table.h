#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/cardlib.h"
#include "core/host.h"
#include "core/menu_state.h"
#include "core/random_source.h"
#include "core/rule_codes.h"

namespace cw {

class Table;
struct GameRecord;

constexpr int MaxPiles = 32;

struct Pile {
    int16_t Left = 0;
    int16_t Top = 0;
    int16_t DropRight = 0;
    int16_t DropBottom = 0;
    int16_t CardCount = 0;
    int16_t StepX = 0;
    int16_t FanDown = 0;
    int16_t FaceDownCount = 0;
    cw::EmptyMark EmptyMark = cw::EmptyMark::None;
    cw::EmptyRank EmptyRank = cw::EmptyRank::Any;
    cw::DropRule DropRule = cw::DropRule::Never;
    bool AutoSource = false;
    // Bottom card first at 1..CardCount; entry 0 stays 0.
    std::array<int16_t, MaxCards + 1> Cards{};
};

struct MoveRecord {
    int16_t Kind = 0;
    int16_t Card = 0;
    int16_t FromPile = 0;
    int16_t ToPile = 0;
    bool operator==(const MoveRecord&) const = default;
};

namespace MoveKind {
constexpr int Single = 0;
constexpr int Block = 1;
constexpr int TurnUp = 2;
constexpr int Turn = 3;
constexpr int Redeal = 4;
constexpr int DealRound = 5;
constexpr int CompletedRun = 6;
constexpr int Pair = 7;
}  // namespace MoveKind

// The per-game questions the move input asks; the game dispatch fills them in.
struct GameHooks {
    bool (*DragRefused)(Table&) = nullptr;
    void (*TableClicked)(Table&, double x, double y) = nullptr;
    void (*StockClicked)(Table&) = nullptr;
    void (*AfterMove)(Table&) = nullptr;
    // Press handler of the games that take presses as clicks.
    void (*ClickPress)(Table&, int x, int y) = nullptr;
    // The same press landing on `card`, for callers that know the card without a point.
    void (*ClickCard)(Table&, int card) = nullptr;
    // The empty-pile marks and outlines of the current game, drawn again by every repaint.
    void (*DrawTableMarks)(Table&) = nullptr;
    // A move the placement rules allow but the game forbids (card from pile `from` to `to`).
    bool (*MoveRefused)(const Table&, int card, int from, int to) = nullptr;
};

// What the game rules report upwards to the lifecycle that runs the table.
class TableEvents {
public:
    virtual ~TableEvents() = default;
    virtual void GameWon() = 0;
    virtual void GameLost() = 0;
    virtual bool ConfirmResign() = 0;
    // The counting and forgetting of a resigned game, then a new deal.
    virtual void Resign() = 0;
    virtual void NewGame() = 0;
    // True when the player's saved position of this game was restored instead of a deal.
    virtual bool RestoreSavedGame() = 0;
};

enum class CloseReason { Unfinished, Ended, NotOpened };

enum class DragMode { None = 0, Block = 1, Single = 2 };

// The options a player picks for a game, as the rules read them.
struct PlayOptions {
    cw::SequenceRule SequenceRule = cw::SequenceRule::AnyRun;
    bool AutoPlay = false;
    bool KingOnly = false;
    int RuleType = 0;
    int MaxShuffles = 2;
    int NumTrunk = 13;
    bool operator==(const PlayOptions&) const = default;
};

// The part of a position held in plain values: the game with its values and options, the deck,
// the cards as the card library shows them and the menus. Kept together so that a copy of it is
// one block, as a search copies a position after every move it tries.
struct PositionValues : PlayOptions {
    const GameRecord* game = nullptr;
    GameHooks Hooks;
    CardLibrary Lib;
    MenuState Menu;

    int GameNumber = 0;
    int CardTotal = 52;
    int PileTotal = 0;
    int ColumnCount = 0;
    int FirstTableau = 0;
    int LastTableau = 0;
    int FirstFoundation = 0;
    int LastFoundation = 0;
    int StockPile = 0;
    int WastePile = 0;
    int ReservePile = 0;
    int FaceUpOffset = 0;
    int FaceDownOffset = 0;
    int SafeAutoPlay = 0;
    int CardBack = 3;
    int RedealsDone = 0;
    // Whether redeals are limited and counted in RedealsDone (Undo and Redo keep the count).
    bool CountsRedeals = false;
    // Whether the tableau's face-down cards lie at the face-up step, left out of FaceDownCount.
    bool FaceDownUncounted = false;
    bool ClickInput = false;
    bool GameOver = false;
    // The number the deck was shuffled from; NoDealNumber for a restored game whose number
    // was not kept.
    uint32_t DealNumber = NoDealNumber;
    // Grows with every deal, so that automatic actions started before a deal stop after it.
    unsigned DealSerial = 0;

    bool ScreenOk = true;
    CloseReason Close = CloseReason::Unfinished;
    std::array<int16_t, MaxCards + 1> Deck{};
};
static_assert(std::is_trivially_copyable_v<PositionValues>,
              "a member that owns memory belongs in Position, not among its plain values");

// Everything a position is: its values, the piles and the move logs. Copying a position is one
// assignment; what a table only passes through (a drag, a redo under way, a suspended paint)
// and the services it uses lie outside, in the table.
struct Position : PositionValues {
    // 1-based: Piles[1..PileTotal]; Piles[0] is never used.
    std::vector<Pile> Piles = std::vector<Pile>(1);
    std::vector<MoveRecord> UndoLog;
    std::vector<MoveRecord> RedoLog;
    std::string GameSection;

    Pile& PileAt(int p) { return Piles[static_cast<size_t>(p)]; }
    const Pile& PileAt(int p) const { return Piles[static_cast<size_t>(p)]; }
    Pile& PileOf(int card) { return PileAt(Lib.GetUser2(card)); }
    bool IsFoundation(int p) const {
        return FirstFoundation != 0 && p >= FirstFoundation && p <= LastFoundation;
    }
    bool IsTableau(int p) const { return p >= FirstTableau && p <= LastTableau && p > 0; }
};

// One card table: a position, the services it uses (host, random source, lifecycle) and what
// play passes through on it.
class Table : public Position {
public:
    Table(Host& host, RandomSource& random) : host(host), random(random) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    Host& host;
    RandomSource& random;
    TableEvents* events = nullptr;
    // The painter sets this to build its images; without one the deck always starts.
    std::function<bool()> ImageBuilder;
    bool InitializeDeck() { return !ImageBuilder || ImageBuilder(); }

    bool Redoing = false;

    DragMode Drag = DragMode::None;
    CardDrag LibDrag;
    int DragCard = 0;
    int TargetCard = 0;
    int DragHomeX = 0;
    int DragHomeY = 0;
    std::array<int16_t, MaxCards> BlockCards{};
    int BlockCount = 0;
    int LastMouseX = 0;
    int LastMouseY = 0;

    bool PaintSuspended = false;
};

}  // namespace cw
