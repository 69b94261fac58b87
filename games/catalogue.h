#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/table.h"
#include "games/record_facts.h"

namespace cw {

constexpr int GameCount = 30;

// Option keys a game keeps in the settings file, and menu entries it shows.
namespace Option {
constexpr unsigned AutoPlay = 1;
constexpr unsigned KingOnly = 2;
constexpr unsigned RuleType = 4;
constexpr unsigned NumTrunk = 8;
constexpr unsigned MaxShuffles = 16;
}  // namespace Option

// A default the set-up leaves alone: the value an earlier game left stays.
constexpr int Keep = -99;

// The set-up values of a game. A field a row leaves out is 0: a pile the game does not have,
// no foundations, no step, no safe autoplay, no click input.
struct GameConfig {
    int cardTotal = 0, pileTotal = 0, columnCount = 0;
    int firstTableau = 0, lastTableau = 0, firstFoundation = 0, lastFoundation = 0;
    int stockPile = 0, wastePile = 0, reservePile = 0;
    int faceUpOffset = 0, faceDownOffset = 0;
    SequenceRule sequenceRule = SequenceRule::AnyRun;
    int safeAutoPlay = 0;
    bool clickInput = false;
};

struct GameOptions {
    unsigned keys = 0;   // kept in the settings file
    unsigned menus = 0;  // shown in the Options menu (same bits)
    std::array<const char*, 2> ruleCaptions{nullptr, nullptr};
    int autoPlay = Keep;  // 1 on, 0 off
    int kingOnly = Keep;
    int ruleType = Keep;
    int maxShuffles = Keep;
    int numTrunk = Keep;
    bool reDealButton = false;
    // The options (of keys) that change which deals can be won. Winnable Deals Only ships a
    // list of proven deals for the defaults and for each of these changed alone.
    unsigned changeWinnable = 0;
    // A SequenceRule for each rule type, where the rule variants differ only in that.
    std::array<std::optional<SequenceRule>, 2> sequenceByRule{};
};

// The selection window's six groups, in the order it shows them.
enum class SelectionGroup { Klondike, Canfield, TwoDeck, Misc, LargeScreen, Simple };
constexpr int SelectionGroupCount = 6;

struct PileSpan {
    int first = 0;
    int last = 0;
};

// Which open position a search takes next: the most promising of all (best first); the most
// promising child of the last one (depth first), which suits games whose measure of progress
// says little until late in a line; or, depth first, the line that strays least from the
// measure's first choices (fewest detours), which suits games whose every line is long and
// where an early choice decides the end.
enum class SearchOrder { BestFirst, DepthFirst, FewestDetours };

// What a search needs of a game beyond its rules.
struct SolverData {
    // Groups of piles that play alike wherever they lie: positions that differ only in the
    // order of those piles' contents are one position to a search. Only piles with the same
    // rules are taken as alike. Games whose rules tie a card to a place (a row dealt onto every
    // pile, a redeal gathering piles in order, moves by a pile's side) leave them out.
    std::array<PileSpan, 3> interchangeable{};
    // The rank every foundation must start from for the game to be won, where the rules let
    // any card start one; 0 where they hold the base themselves. A foundation begun with
    // another rank means the game is lost.
    int foundationBase = 0;
    // Cards on the tableau leave it only for the foundations, which build up in suit: a card
    // lying over a lower card of its own suit there can never move, so the game is lost.
    bool tableauOnlyGoesHome = false;
    // What a card lying on the next higher card of its suit is worth to the search's measure:
    // more where such runs are what the game takes off the table. Below what 13 cards gathered
    // are worth (60 each) over the 12 links of a finished run, or taking one off would look
    // like a step back.
    int inSuitWorth = 2;
    SearchOrder order = SearchOrder::FewestDetours;
    // Where every line is long and the measure is a fair guide all along it, a search first
    // follows only this many of the most promising positions at each depth (a beam), widening
    // fourfold each time a pass ends without a win, for up to beamShare of its time; then it
    // searches in its order as usual. 0: no beam. The beam only finds wins sooner: a pass that
    // had to leave positions out proves nothing when it finds none.
    int beamWidth = 0;
    // What each card still in the stock is worth to the measure, where dealing it buries the
    // cards of every pile: above 0 the search keeps the stock for when it has nothing better.
    int stockWorth = 0;
    double beamShare = 1.0;
    // The stock's (or waste's) top card, when a foundation takes it, never does worse there
    // than anywhere else, so a search plays it home at once and tries nothing else from that
    // position. Exact where the tableau cards leave only for the foundations and any card may be
    // put on any tableau card: every line that lays the card on a pile instead has a copy after
    // the move home in which every other card lies where it lay, and what the line put on the
    // card lies on the card below it (or the empty place), so no card waits for more cards to go
    // home before it than in the line itself.
    bool homeNeverHurts = false;
    // The stock's cards leave it only from its top, each for a foundation or for any tableau
    // pile: so every card a foundation does not take as it comes up must find a pile top it
    // may lie over for good. Exact where that is all the stock and the tableau allow, with
    // tableauOnlyGoesHome and homeNeverHurts.
    bool stockLaidOnTableau = false;
    // The game is won only with the whole deck lying in runs of one suit down from the Kings on
    // the tableau, which nothing leaves, and a card lifted from there lands only on the next
    // higher card of its suit or, a King, on an empty pile: so a card that lies on the next
    // higher card of its suit stays there for good, and every other one must be lifted, after
    // the card lying on the one it must land on. Exact while the tableau's empty piles take only
    // Kings, which the search reads off the piles.
    bool inSuitLinksStay = false;
    // In a beam pass, a card tries only the first empty pile that takes it and a whole pile
    // none: where runs can be shuffled about the spaces in many ways, that keeps the beam's
    // room for moves that change something. Not exact: a pass that left a move out proves
    // nothing, and the complete search that follows tries them all.
    bool beamSkipsSpaces = false;
    // Once the stock is out nothing reads the tableau piles' order, and they share their rules:
    // positions that differ only in the order of the tableau's contents play alike. Exact where
    // the stock's deal onto the piles in order is the only rule that tells them apart.
    bool tableauAlikeWithoutStock = false;
    // Cards leave the tableau only by the moves of the move input and the autoplay, the top
    // card or a run from a pile at a time: no redeal gathers the piles, no run is taken off
    // whole, and the game is won only with every card on the foundations. Then a tableau card
    // that no play could ever free makes the game lost; the test asks the placement rules.
    bool tableauLeftOnlyByMoves = false;
    // What each redeal still to come is worth to the measure, in the games that count them:
    // above 0 the search keeps a redeal for when the piles as they lie give nothing more.
    int redealWorth = 0;
};

// One game: its name, its set-up values and options, and its behaviour for each dispatch
// operation. A null behaviour does nothing.
struct GameRecord {
    int number;
    const char* name;
    GameConfig config;
    GameOptions options;
    // The table is 840 x 640 (790 x 550 on smaller screens) and needs an 800-pixel screen.
    bool needsLargeScreen = false;
    // Redeals are limited by MaxShuffles and counted.
    bool countsRedeals = false;
    // The tableau's face-down cards are dealt without being counted in FaceDownCount.
    bool faceDownUncounted = false;
    Outline outline{};
    void (*deal)(Table&) = nullptr;
    void (*afterMove)(Table&) = nullptr;
    bool (*isWon)(Table&) = nullptr;
    void (*stockClicked)(Table&) = nullptr;
    void (*tableClicked)(Table&, double x, double y) = nullptr;
    bool (*dragRefused)(Table&) = nullptr;
    // A move the placement rules allow that the game forbids; a drop there goes home.
    bool (*moveRefused)(const Table&, int card, int from, int to) = nullptr;
    // A press in a game played by clicking, on the card the hit test found there (0 on the
    // bare table); the point is read only on the bare table.
    void (*clickPress)(Table&, int card, int x, int y) = nullptr;
    // Extra steps after a saved position was restored (frames, the redeal button).
    void (*afterRestore)(Table&) = nullptr;
    // The action of the table's redeal button.
    void (*reDealClicked)(Table&) = nullptr;
    SolverData solver{};
    SelectionGroup group = SelectionGroup::Klondike;
    // Where its button stands in its group, from 1; the group's random choice counts in this
    // order too.
    int place = 0;
    // The caption of its button in the selection window.
    const char* caption = "";
    // No card of a fresh deal lies face down, so a search's verdict gives nothing hidden away.
    bool allFaceUp = false;
    int helpTopic = 0;
    Gathering gathering = Gathering::Foundations;
};

// The records in game-number order: Games()[n - 1] is game n.
const std::array<GameRecord, GameCount>& Games();
const GameRecord* FindGame(int number);
// Game number by exact name, 0 when none.
int GameNumberByName(const std::string& name);
const char* GameName(int number);
// The help topic of game `number`; the contents for no game.
int GameHelpTopic(int number);
// The games of a group, in their places' order.
std::vector<int> GroupGames(SelectionGroup group);
// The 30 names in game-number order: GameNames()[n - 1] is game n's name and settings section.
const std::vector<std::string>& GameNames();

}  // namespace cw
