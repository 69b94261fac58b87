#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/table.h"
#include "games/catalogue.h"
#include "session/game_clock.h"
#include "solver/solver.h"
#include "store/saved_game_values.h"

namespace cw {

class SettingsFile;
struct Players;
class ProvenDeals;

// Per-game arrays indexed by game number: entry 0 is unused.
constexpr int GameSlots = GameCount + 1;

// What every table of one program run shares.
struct AppContext {
    SettingsFile& settings;
    Players& players;
    RandomSource& random;
    // Folder of the saved games (the settings file's folder).
    std::string dataFolder;
    // Table colour per game for the current player, red in the low byte.
    std::array<uint32_t, GameSlots> backColors{};
    bool libraryPending = true;
    // FaceUpOffset of the last game set up; the about box fans its cards by it.
    int lastFaceUpOffset = 0;
    // The deals that Winnable Deals Only deals, shared by the tables; none: each table keeps
    // what it proves in memory.
    ProvenDeals* provenDeals = nullptr;
};

// The fifteen default table colours, shared by the games as the background dialog lists them.
std::array<uint32_t, GameSlots> DefaultBackColors();

// Window placement in twips, as the settings file keeps it.
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int state = 0;  // 2 = maximised
    // False where the platform places windows itself: "Top" and "Left" are then kept as stored.
    bool positioned = true;
};

// A new deal of the table's game from the deck that number gives: the piles, logs and library
// start empty, then the game deals (or restores its saved game, where the events do).
void DealNumberOn(Table& t, uint32_t number);

// What the solver proved of the game on the table, for the words of its verdict. A move is
// blamed ("since your last move") only when the position before it was proven winnable, and a
// deal proven lost as dealt stays lost whatever the player does, Undo included.
class VerdictMemory {
public:
    enum class Start { Deal, Restart, Restore };
    // A new game on the table: nothing proven of the one before holds. Restart deals the same
    // cards again, so a deal proven lost stays lost.
    void GameStarted(Start how);
    // The position changed by a move, Undo or Redo: `left` is the verdict proven of the position
    // left behind, if any.
    void Moved(std::optional<Verdict> left);
    // An option that changes what can be won: what was proven with the old options no longer
    // holds, neither of the deal nor of the position before the last move.
    void OptionsChanged();
    // Takes the verdict proven of the position on the table and gives the words for it.
    std::string Proven(Verdict verdict);
    bool DealLost() const { return dealLost_; }
    // Grows with every game started, so that a search of an earlier game is not taken for one
    // of this game.
    unsigned Game() const { return game_; }

private:
    std::optional<Verdict> beforeLastMove_;
    bool asDealt_ = false;
    bool dealLost_ = false;
    unsigned game_ = 0;
};

// The life of one game table: opening, deals, wins and losses, options, closing.
class Session : public TableEvents {
    // The table's own source, seeded with each deal's number; the program's source only picks
    // the numbers, so its sequence does not depend on the deals played.
    RandomSource dealing_;

public:
    Session(Host& host, AppContext& app);

    Table table;
    // The time since the deal, kept with the saved game under the player's "GameTime" key.
    GameClock clock;

    // Everything up to showing the table; false when the table must not open (the library
    // would not start or the screen is too small), with CloseReason NotOpened.
    bool OpenTable(int gameNumber);
    // A new deal that counts nothing (Retry, the table's first deal): its number from
    // pickDealNumber when set, else from the clock.
    void NewGame() override;
    // The deal of that number, or the saved game where one is restored instead.
    void DealNumbered(uint32_t number);
    void Restart();
    // New Game: the number is chosen first, then the unfinished game is counted and forgotten
    // and the deal follows at once; or, when no number is at hand yet, nothing changes until
    // DealChosen.
    void MenuNewGame();
    // Select Deal: the unfinished game is counted and forgotten as for New Game, then that deal.
    void MenuSelectDeal(uint32_t number);
    // Opening a table on a chosen deal: a saved game that would have come back is counted as a
    // loss and forgotten first; without one nothing is counted.
    void OpenDeal(uint32_t number);
    // The number of the deal on the table; NoDealNumber for a restored game whose number was
    // not kept.
    uint32_t CurrentDealNumber() const { return table.DealNumber; }
    void GameWon() override;
    // While set, a win is the solver's, played for the player: it counts as a loss, shows no
    // box, forgets the saved game and leaves the finished position on the table.
    bool solvingForPlayer = false;
    // The finished position of a game the solver played to its end is on the table.
    bool SolvedForPlayer() const { return solvedForPlayer_; }
    void GameLost() override;
    bool ConfirmResign() override;
    void Resign() override;
    bool RestoreSavedGame() override;
    bool ConfirmRuleChange();
    // The close-down: options, the card back and placement, then the unfinished game saved
    // or counted. Stops where a settings write fails.
    void CloseDown(const Placement* placement);
    void RedrawTable();
    // Saving as play goes: with Game Saving on, hands the unfinished position to the writer when
    // it differs from the one last handed over, with the options and placement that changed.
    // Nothing for a game that is over. True when everything asked for was accepted.
    bool SaveProgress(const Placement* placement);
    // Writes the time of the saved game, at most every TimeWriteMs; call it as the clock goes.
    void KeepGameTime();
    // How often the time is written: a kill loses at most this much of it.
    static constexpr long long TimeWriteMs = 10'000;

    // Game options and their menus.
    void LoadGameOptions();
    bool SaveGameOptions();
    void ToggleAutoPlay();
    void ToggleKingOnly();
    void ChooseBack(int index);
    void ChooseTrunk(int index);
    void ChooseShuffles(int index);
    void ChooseRuleType(int index);
    void ToggleSaving();
    // The current player's view switches, kept in "Global" and on when missing; their check
    // marks in the menu state are what the window follows.
    void ReadViewOptions();
    void ToggleAnimations();
    void ToggleDropTargets();
    // Options → Show Solver Verdict, per player and game: on by default where every card lies
    // face up from the deal, so that the verdict gives nothing hidden away.
    bool ShowVerdict() const;
    void ToggleShowVerdict();
    // Options → Winnable Deals Only, per player and game, off by default.
    bool WinnableOnly() const;
    void ToggleWinnableOnly();
    // Where New Game, Resign and Retry take their deal number from when set; the clock's number
    // otherwise. Nothing means that no number is at hand yet: the game on the table then stays
    // as it is, playable and not counted, while New Game waits for DealChosen.
    std::function<std::optional<uint32_t>()> pickDealNumber;
    bool WaitingForDeal() const { return waiting_.has_value(); }
    // Completes the New Game that waits, with this number; nothing when none waits.
    void DealChosen(uint32_t number);
    // The game on the table goes on; the New Game that waited is dropped.
    void CancelNewGame() { waiting_.reset(); }
    VerdictMemory verdicts;

    uint32_t BackColor() const;
    std::string PlayerName() const;
    AppContext& App() { return app_; }

private:
    void LeaveEndedGame();
    void CountWin();
    void CountLoss();
    // The counting and forgetting of an unfinished game that the player leaves for a new deal.
    void AbandonGame();
    void StartNewGame(bool abandons);
    void ForgetSavedGame();
    // The unfinished game saved with the keys that vouch for it and those otherKeys writes.
    bool SaveGame(std::string text, bool timeDue, const std::function<bool()>& otherKeys);
    // A won or lost game's saved copy goes at once, so that a kill while its box is open cannot
    // bring the finished game back.
    void ForgetEndedGame();
    bool WriteTableSettings(const Placement* placement);
    void ReadCardBack();
    void Announce(const std::string& text, const std::string& title, Icon icon);
    void SyncOptionMenus();
    void MenuChanged() { table.host.MenuChanged(); }
    bool TimeDue() const { return clock.Now() - lastTimeWrite_ >= TimeWriteMs; }

    AppContext& app_;
    // The saved-game text last handed to the writer for this table.
    std::string savedText_;
    // What the saved-game file holds once the writes asked for are made, where it is known.
    SavedGameState savedState_;
    long long lastTimeWrite_ = 0;
    bool solvedForPlayer_ = false;
    // While New Game waits for its number: whether the game on the table is to be counted and
    // forgotten when it comes.
    std::optional<bool> waiting_;
};

}  // namespace cw
