#include "session/session.h"

#include "core/cardlib.h"
#include "core/piles.h"
#include "core/text_mark.h"
#include "core/undo.h"
#include "games/catalogue.h"
#include "games/dispatch.h"
#include "store/player_keys.h"
#include "store/players.h"
#include "store/saved_game_values.h"
#include "store/saved_games.h"
#include "store/settings.h"
#include "store/statistics.h"

namespace cw {

std::array<uint32_t, GameSlots> DefaultBackColors() {
    constexpr std::array<uint32_t, 15> colours{0x008000, 0x004000, 0x404080, 0x008080, 0x004040,
                                               0xC0C0C0, 0x80FF80, 0x808000, 0x404000, 0x800000,
                                               0x000080, 0x337F33, 0x408080, 0xFF8080, 0x804000};
    // Default colour (1-based) of each game 1..30.
    constexpr std::array<int, GameSlots> use{0,  1, 2, 3,  4,  5,  5,  1,  6, 7, 8,
                                             8,  2, 8, 9,  10, 1,  8,  11, 1, 4, 12,
                                             12, 1, 1, 13, 14, 13, 15, 12, 13};
    std::array<uint32_t, GameSlots> table{};
    for (size_t g = 1; g < GameSlots; ++g) table[g] = colours[static_cast<size_t>(use[g] - 1)];
    return table;
}

void VerdictMemory::GameStarted(Start how) {
    ++game_;
    beforeLastMove_.reset();
    asDealt_ = how != Start::Restore;
    if (how != Start::Restart) dealLost_ = false;
}

void VerdictMemory::Moved(std::optional<Verdict> left) {
    beforeLastMove_ = left;
    asDealt_ = false;
}

void VerdictMemory::OptionsChanged() {
    beforeLastMove_.reset();
    dealLost_ = false;
}

std::string VerdictMemory::Proven(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return CW_TEXT("Verdict", "Winnable");
        case Verdict::Unknown:
            return CW_TEXT("Verdict", "Unknown");
        case Verdict::Lost:
            break;
    }
    if (asDealt_) dealLost_ = true;
    if (dealLost_) return CW_TEXT("Verdict", "This deal cannot be won");
    // A move that threw a won game away is named as such, so the player can undo it.
    return beforeLastMove_ == Verdict::Winnable
               ? CW_TEXT("Verdict", "Cannot be won from here since your last move")
               : CW_TEXT("Verdict", "Cannot be won from here");
}

Session::Session(Host& host, AppContext& app)
    : dealing_(0, app.random.FollowsClock()), table(host, dealing_), app_(app) {
    table.events = this;
}

std::string Session::PlayerName() const {
    return app_.players.CurrentName();
}

uint32_t Session::BackColor() const {
    int g = table.GameNumber;
    return g >= 1 && g < GameSlots ? app_.backColors[static_cast<size_t>(g)] : 0;
}

void Session::ReadCardBack() {
    int back = app_.settings.ReadInt16("Global", "CardBack", DefaultBack);
    if (back < 0 || back > BackCount) back = DefaultBack;
    table.CardBack = back;
    for (int i = 0; i < 6; ++i) table.Menu.mnuBacks[static_cast<size_t>(i)].checked = i + 1 == back;
}

bool Session::OpenTable(int gameNumber) {
    Table& t = table;
    t.Close = CloseReason::NotOpened;
    if (!FindGame(gameNumber)) return false;
    if (app_.libraryPending) {
        if (!t.InitializeDeck()) {
            t.host.ShowMessage(
                CW_TEXT("Message", "Sorry. Another application is using the card library."),
                CW_TEXT("Message", "Error"), Icon::Stop, Buttons::Ok);
            t.host.Quit();
            return false;
        }
        app_.libraryPending = false;
    }
    t.ScreenOk = true;
    ReadCardBack();
    t.PaintSuspended = true;
    t.GameOver = false;
    t.ClickInput = false;
    t.Close = CloseReason::Unfinished;
    t.GameSection = GameName(gameNumber);
    savedText_.clear();
    bool stats = app_.players.CurrentStats();
    t.Menu.mnuStatistics.visible = stats;
    t.Menu.mnuStatistics.enabled = stats;
    t.ScreenOk = SetUpGame(t, gameNumber);
    LoadGameOptions();
    t.Lib.SetOffSet(t.FaceUpOffset);
    app_.lastFaceUpOffset = t.FaceUpOffset;
    t.Lib.SetCurrentBack(t.CardBack);
    t.Drag = DragMode::None;
    t.Menu.mnuSave.checked = app_.players.CurrentSaving();
    ReadViewOptions();
    MenuChanged();
    if (!t.ScreenOk) {
        t.Close = CloseReason::NotOpened;
        return false;
    }
    return true;
}

void Session::NewGame() {
    StartNewGame(false);
}

// The number comes first: counting and forgetting the game on the table are of no use until a
// deal can take its place at once.
void Session::StartNewGame(bool abandons) {
    waiting_.reset();
    std::optional<uint32_t> number =
        pickDealNumber ? pickDealNumber() : std::optional(app_.random.PickDealNumber());
    waiting_ = abandons;
    if (number) DealChosen(*number);
}

void Session::DealChosen(uint32_t number) {
    if (!waiting_) return;
    const bool abandons = *waiting_;
    waiting_.reset();
    if (abandons) AbandonGame();
    DealNumbered(number);
}

void DealNumberOn(Table& t, uint32_t number) {
    t.DealNumber = number;
    t.random.Seed(number);
    t.GameOver = false;
    ++t.DealSerial;
    t.Lib.ClearTable();
    t.Lib.SetDefaultValues();
    t.LibDrag.Abort();
    Shuffle(t);
    ResetPiles(t, t.game ? t.game->config.pileTotal : t.PileTotal);
    ClearMoveLogs(t);
    DealGame(t);
}

void Session::DealNumbered(uint32_t number) {
    // Before the deal, which may restore a saved game together with its time.
    clock.Reset();
    waiting_.reset();
    verdicts.GameStarted(VerdictMemory::Start::Deal);
    LeaveEndedGame();
    DealNumberOn(table, number);
    table.host.RequestRepaint();
}

// The same Deck dealt again: the piles are rebuilt empty first, since every deal starts from
// empty piles.
void Session::Restart() {
    LeaveEndedGame();
    Table& t = table;
    t.GameOver = false;
    ++t.DealSerial;
    clock.Reset();
    waiting_.reset();
    verdicts.GameStarted(VerdictMemory::Start::Restart);
    t.Lib.ClearTable();
    t.Lib.SetDefaultValues();
    t.LibDrag.Abort();
    ResetPiles(t, t.game ? t.game->config.pileTotal : t.PileTotal);
    ClearMoveLogs(t);
    DealGame(t);
    t.host.RequestRepaint();
}

// A game that ended (one the solver finished, or one whose Retry waited for its deal) was
// counted when it ended; the deal that follows is unfinished.
void Session::LeaveEndedGame() {
    solvedForPlayer_ = false;
    if (table.Close == CloseReason::Ended) table.Close = CloseReason::Unfinished;
}

void Session::AbandonGame() {
    if (solvedForPlayer_ || table.GameOver) return;
    CountLoss();
    ForgetSavedGame();
}

void Session::MenuNewGame() {
    StartNewGame(true);
}

void Session::MenuSelectDeal(uint32_t number) {
    if (number == NoDealNumber) return;
    AbandonGame();
    DealNumbered(number);
}

void Session::OpenDeal(uint32_t number) {
    if (number == NoDealNumber) return;
    if (app_.players.CurrentSaving() && HasSavedGame(table, app_.settings, PlayerName()))
        AbandonGame();
    DealNumbered(number);
}

void Session::Announce(const std::string& text, const std::string& title, Icon icon) {
    Answer answer = table.host.ShowMessage(text, title, icon, Buttons::RetryCancel);
    if (answer == Answer::Retry) {
        ForgetSavedGame();
        // While Retry waits for its deal, the finished game is neither saved nor counted if
        // the table closes.
        table.Close = CloseReason::Ended;
        NewGame();
    } else {
        table.Close = CloseReason::Ended;
        table.host.CloseTable();
    }
}

void Session::ForgetEndedGame() {
    if (app_.players.CurrentSaving()) ForgetSavedGame();
}

void Session::GameWon() {
    Table& t = table;
    t.GameOver = true;
    clock.SetRunning(false);
    if (t.Menu.mnuAuto.visible && t.Menu.mnuAuto.checked && !t.AutoPlay) t.AutoPlay = true;
    if (solvingForPlayer) {
        CountLoss();
        ForgetSavedGame();
        t.Close = CloseReason::Ended;
        solvedForPlayer_ = true;
        return;
    }
    CountWin();
    ForgetEndedGame();
    t.host.CelebrateWin();
    Announce(CW_TEXT("Message", "You won the game!"), CW_TEXT("Message", "Congratulations!"),
             Icon::Exclamation);
}

void Session::GameLost() {
    table.GameOver = true;
    clock.SetRunning(false);
    CountLoss();
    ForgetEndedGame();
    Announce(CW_TEXT("Message", "You lose the game."), CW_TEXT("Message", "Sorry!"), Icon::Stop);
}

bool Session::ConfirmResign() {
    return table.host.ShowMessage(CW_TEXT("Message", "Do you want to resign this game?\r"),
                                  CW_TEXT("Message", "Lost game!"), Icon::Question,
                                  Buttons::YesNo) == Answer::Yes;
}

void Session::Resign() {
    StartNewGame(true);
}

bool Session::ConfirmRuleChange() {
    return table.host.ShowMessage(
               CW_TEXT(
                   "Message",
                   "Changing the rules will start a new game.  Do you want to change the rules?"),
               CW_TEXT("Message", "Warning!"), Icon::Question, Buttons::OkCancel) == Answer::Ok;
}

void Session::CountWin() {
    cw::CountWin(app_.settings, table.GameSection, app_.players);
}
void Session::CountLoss() {
    cw::CountLoss(app_.settings, table.GameSection, app_.players);
}

bool Session::RestoreSavedGame() {
    if (!app_.players.CurrentSaving()) return false;
    SavedGameState restored;
    if (!LoadSavedGame(table, app_.settings, app_.dataFolder, PlayerName(),
                       app_.players.SavedGamePosition(), &restored))
        return false;
    savedState_ = restored;
    clock.Restore(ReadGameTime(app_.settings, table.GameSection, PlayerName(), savedState_));
    verdicts.GameStarted(VerdictMemory::Start::Restore);
    return true;
}

// Also while no move is made, so that the time of a game left open is kept; it belongs to the
// saved-game file last handed over, not to a position still waiting for its save.
void Session::KeepGameTime() {
    if (table.GameOver || !app_.players.CurrentSaving() || table.GameNumber == 0) return;
    if (!savedState_.known || !TimeDue()) return;
    std::optional<long long> seconds = clock.Seconds();
    lastTimeWrite_ = clock.Now();
    if (seconds)
        cw::WriteGameTime(app_.settings, table.GameSection, PlayerName(), *seconds, savedState_);
}

void Session::ForgetSavedGame() {
    savedText_.clear();
    savedState_ = {};
    cw::ForgetSavedGame(table, app_.settings, app_.dataFolder, PlayerName(),
                        app_.players.SavedGamePosition());
}

bool Session::SaveGame(std::string text, bool timeDue, const std::function<bool()>& otherKeys) {
    SaveContext context{&savedState_, clock.Seconds(), timeDue, otherKeys};
    SavedGameState saved;
    if (!SaveGameText(table, app_.settings, app_.dataFolder, PlayerName(),
                      app_.players.SavedGamePosition(), text, context, &saved))
        return false;
    if (timeDue) lastTimeWrite_ = clock.Now();
    savedText_ = std::move(text);
    savedState_ = saved;
    return true;
}

void Session::CloseDown(const Placement* placement) {
    Table& t = table;
    if (t.GameNumber == 0) return;
    auto tableSettings = [this, placement] { return WriteTableSettings(placement); };
    if (app_.players.CurrentSaving() && t.Close == CloseReason::Unfinished &&
        PlayerKeysStored(PlayerName())) {
        // The keys of the close-down reach the settings file in one replacement with the saved
        // game's own.
        SaveGame(WriteSavedGameText(t), true, tableSettings);
        t.RedealsDone = 0;
        return;
    }
    SettingsBatch batch(app_.settings);
    if (!tableSettings()) return;
    if (app_.players.CurrentSaving()) {
        if (t.Close == CloseReason::Ended) ForgetSavedGame();
    } else if (t.Close == CloseReason::Unfinished) {
        CountLoss();
    }
    t.RedealsDone = 0;
    batch.End();
}

bool Session::WriteTableSettings(const Placement* placement) {
    Table& t = table;
    SettingsFile& s = app_.settings;
    if (!SaveGameOptions()) return false;
    if (!s.WriteInt("Global", "CardBack", t.CardBack)) return false;
    if (!placement) return true;
    if (placement->positioned && (!s.WriteInt("Global", "Top", placement->top) ||
                                  !s.WriteInt("Global", "Left", placement->left)))
        return false;
    return s.WriteInt("Global", "Width", placement->width) &&
           s.WriteInt("Global", "Height", placement->height) &&
           s.WriteInt("Global", "State", placement->state);
}

bool Session::SaveProgress(const Placement* placement) {
    Table& t = table;
    // A game that is over, or a drag whose cards are in the air, is no position to come back to.
    if (t.GameNumber == 0 || t.GameOver || t.Close != CloseReason::Unfinished ||
        t.Drag != DragMode::None || !app_.players.CurrentSaving() || !app_.settings.Writer())
        return false;
    auto tableSettings = [this, placement] { return WriteTableSettings(placement); };
    // Keys that did not change leave the file as it is.
    std::string text = WriteSavedGameText(t);
    if (text == savedText_ || !PlayerKeysStored(PlayerName())) {
        SettingsBatch batch(app_.settings);
        if (!tableSettings()) return false;
        return batch.End() && PlayerKeysStored(PlayerName());
    }
    return SaveGame(std::move(text), TimeDue(), tableSettings);
}

void Session::RedrawTable() {
    Table& t = table;
    if (t.PaintSuspended) return;
    if (t.Hooks.DrawTableMarks) t.Hooks.DrawTableMarks(t);
    for (int p = t.PileTotal; p >= 1; --p) {
        const Pile& pile = t.PileAt(p);
        for (int k = 1; k <= pile.CardCount; ++k) {
            int card = pile.Cards[static_cast<size_t>(k)];
            t.Lib.DrawCard(card, t.Lib.GetCardX(card), t.Lib.GetCardY(card));
        }
    }
    t.host.RequestRepaint();
}

}  // namespace cw
