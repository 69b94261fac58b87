#include "ui/solver_assist.h"

#include <QApplication>

#include "core/card_text.h"
#include "solver/move_text.h"

namespace cw {

namespace {

constexpr int PollMs = 40;
// One move of Solve after another, slow enough to follow.
constexpr int SolveStepMs = 350;

QString Describe(const Table& t, const SolverMove& m) {
    if (m.kind == ActionKind::ReDeal) return "a redeal";
    if (m.card == 0) return "a click on the empty place of pile " + QString::number(m.fromPile);
    QString card = QString::fromStdString(CardName(m.card));
    if (m.kind == ActionKind::Drag)
        return card + " onto " +
               (t.PileAt(m.toPile).CardCount
                    ? QString::fromStdString(CardName(t.PileAt(m.toPile).Cards[static_cast<size_t>(
                          t.PileAt(m.toPile).CardCount)]))
                    : QString("the space of pile %1").arg(m.toPile));
    return "a click on " + card;
}

}  // namespace

SolverAssist::SolverAssist(Session& session, QObject* parent) : QObject(parent), session_(session) {
    pollTimer_.setInterval(PollMs);
    connect(&pollTimer_, &QTimer::timeout, this, [this] { Poll(); });
    playTimer_.setInterval(SolveStepMs);
    connect(&playTimer_, &QTimer::timeout, this, [this] { PlayNext(); });
    dealTimer_.setInterval(PollMs);
    connect(&dealTimer_, &QTimer::timeout, this, [this] { PollDeal(); });
}

// The window that owns the session may be gone by now: only what is this object's own stops.
SolverAssist::~SolverAssist() {
    pollTimer_.stop();
    playTimer_.stop();
    dealTimer_.stop();
    runner_.Cancel();
    finder_.reset();
}

void SolverAssist::SetPaused(bool paused) {
    runner_.SetPaused(paused);
    if (finder_) finder_->SetPaused(paused);
}

void SolverAssist::Shutdown() {
    pollTimer_.stop();
    playTimer_.stop();
    runner_.Cancel();
    EndWait();
    finder_.reset();
    session_.pickDealNumber = nullptr;
    searching_ = false;
}

PositionCode SolverAssist::CurrentCode() {
    PositionCode code;
    const Table& t = session_.table;
    if (t.PileTotal < 1 || !t.game) return code;
    PositionCoder coder(t);
    coder.Encode(t, code);
    return code;
}

void SolverAssist::SetVerdict(const QString& text) {
    verdict_ = text;
    if (showVerdict) showVerdict(show_ ? verdict_ : QString());
}

void SolverAssist::SetShowVerdict(bool on) {
    show_ = on;
    SetVerdict(verdict_);
    if (on && !searching_ && !result_) StartSearch();
}

void SolverAssist::PositionChanged() {
    if (playing_) return;
    PositionCode code = CurrentCode();
    CallOffWaitOnMove(code);
    if (code == position_ && session_.verdicts.Game() == game_) return;
    StopSolving();
    Follow(std::move(code));
    if (show_)
        StartSearch();
    else
        SetVerdict(QString());
}

void SolverAssist::Follow(PositionCode code) {
    VerdictMemory& memory = session_.verdicts;
    if (memory.Game() != game_)
        game_ = memory.Game();
    else
        memory.Moved(result_ ? std::optional(result_->verdict) : std::nullopt);
    result_.reset();
    line_.clear();
    pending_ = Pending::None;
    position_ = std::move(code);
    runner_.Cancel();
    searching_ = false;
    pollTimer_.stop();
}

void SolverAssist::StartSearch() {
    const Table& t = session_.table;
    if (session_.SolvedForPlayer()) return SetVerdict("Solved for you");
    if (t.GameOver || !t.game) return SetVerdict(QString());
    position_ = CurrentCode();
    // Every position of a deal lost as dealt is lost: nothing to search.
    if (session_.verdicts.DealLost()) {
        SolverResult lost;
        lost.verdict = Verdict::Lost;
        return Settle(lost);
    }
    runner_.Start(t);
    searching_ = true;
    pollTimer_.start();
    SetVerdict(QString::fromUtf8("Searching\u2026"));
}

void SolverAssist::Poll() {
    std::optional<SolverResult> r = runner_.TakeResult();
    if (!r) return;
    searching_ = false;
    pollTimer_.stop();
    // A box opened by an input may let this run before the input's end has told of the new
    // position; the search of the old one is no verdict on it.
    if (session_.verdicts.Game() != game_ || CurrentCode() != position_) return;
    Settle(*r);
}

void SolverAssist::Settle(const SolverResult& r) {
    result_ = r;
    line_ = r.verdict == Verdict::Winnable ? r.moves : std::vector<SolverMove>{};
    SetVerdict(QString::fromStdString(session_.verdicts.Proven(r.verdict)));
    Pending pending = pending_;
    pending_ = Pending::None;
    if (pending == Pending::Hint) ActOnHint(r);
    if (pending == Pending::Solve) {
        if (r.verdict == Verdict::Winnable) {
            BeginSolving();
        } else {
            session_.table.host.ShowMessage(r.verdict == Verdict::Lost
                                                ? "There is no way to win from here."
                                                : "The solver found no way to win in time.",
                                            "Solve", Icon::Information, Buttons::Ok);
        }
    }
}

void SolverAssist::Hint() {
    const Table& t = session_.table;
    if (t.GameOver || !t.game) return;
    StopSolving();
    if (result_ && !searching_ && CurrentCode() == position_) return ActOnHint(*result_);
    pending_ = Pending::Hint;
    if (!searching_) StartSearch();
}

void SolverAssist::ActOnHint(const SolverResult& r) {
    Host& host = session_.table.host;
    if (r.verdict == Verdict::Winnable && !line_.empty()) {
        Play(line_.front());
        return;
    }
    if (r.verdict == Verdict::Lost) {
        // Undo cannot help where the deal itself is lost.
        host.ShowMessage(
            session_.verdicts.DealLost()
                ? "This deal cannot be won."
                : "There is no way to win from here. Undo can take back the moves that led here.",
            "Hint", Icon::Information, Buttons::Ok);
        return;
    }
    if (!r.guess) {
        host.ShowMessage("The solver found no move to suggest.", "Hint", Icon::Information,
                         Buttons::Ok);
        return;
    }
    QString text = "The solver found no sure way to win in time. Its best guess is " +
                   Describe(session_.table, *r.guess) + ", but it is only a guess. Play it?";
    if (host.ShowMessage(text.toStdString(), "Hint", Icon::Question, Buttons::YesNo) == Answer::Yes)
        Play(*r.guess);
}

void SolverAssist::Solve() {
    const Table& t = session_.table;
    if (t.GameOver || !t.game) return;
    if (result_ && !searching_ && CurrentCode() == position_) {
        pending_ = Pending::Solve;
        Settle(*result_);
        return;
    }
    pending_ = Pending::Solve;
    if (!searching_) StartSearch();
}

void SolverAssist::BeginSolving() {
    if (line_.empty()) return;
    playTimer_.start();
}

bool SolverAssist::StopSolving() {
    const bool solving = Solving();
    playTimer_.stop();
    if (pending_ == Pending::Solve) pending_ = Pending::None;
    return solving;
}

void SolverAssist::PlayNext() {
    if (line_.empty()) {
        StopSolving();
        return;
    }
    session_.solvingForPlayer = true;
    bool played = Play(line_.front());
    session_.solvingForPlayer = false;
    if (session_.SolvedForPlayer()) {
        StopSolving();
        SetVerdict("Solved for you");
        return;
    }
    if (!played) StopSolving();
}

// Plays a move on the player's table as an ordinary move. While it follows the known solution,
// the rest of that solution stays good and no new search is needed.
bool SolverAssist::Play(const SolverMove& m) {
    Table& t = session_.table;
    bool played = false;
    auto play = [&] { played = PlayMove(t, m); };
    playing_ = true;
    if (playAsInput)
        playAsInput(play);
    else
        play();
    playing_ = false;
    // A won game's Retry may have dealt anew inside the move.
    const bool sameGame = session_.verdicts.Game() == game_;
    PositionCode code = CurrentCode();
    CallOffWaitOnMove(code);
    if (code == position_ && sameGame) return false;
    if (played && sameGame && !line_.empty() && line_.front() == m) {
        line_.erase(line_.begin());
        result_->moves = line_;
        position_ = std::move(code);
        session_.verdicts.Moved(Verdict::Winnable);
        if (session_.SolvedForPlayer()) return true;
        if (!line_.empty()) {
            SetVerdict(QString::fromStdString(session_.verdicts.Proven(Verdict::Winnable)));
            return true;
        }
        result_.reset();
        line_.clear();
        if (show_ || playTimer_.isActive()) StartSearch();
        return true;
    }
    Follow(std::move(code));
    if (show_ || playTimer_.isActive()) StartSearch();
    return played || !sameGame;
}

void SolverAssist::SetWinnableOnly(bool on) {
    EndWait();
    finder_.reset();
    session_.pickDealNumber = nullptr;
    if (!on) return;
    session_.pickDealNumber = [this] { return PickWinnableDeal(); };
    MakeFinder();
}

void SolverAssist::HoldBackDeals(bool hold) {
    holdBack_ = hold;
    if (finder_) finder_->HoldBack(hold);
}

void SolverAssist::MakeFinder() {
    finder_ = std::make_unique<WinnableDealFinder>(
        session_.table, session_.App().random.PickDealNumber() ^ (uint64_t{0x5eed} << 32));
    finder_->HoldBack(holdBack_);
}

// The next proven deal when the background search has one at hand; else New Game waits for it
// while the window goes on, watched by a timer, since a wait inside an input would let the
// window's own timers act on a game that is being left.
std::optional<uint32_t> SolverAssist::PickWinnableDeal() {
    if (!finder_ || !finder_->SameOptions(session_.table)) MakeFinder();
    if (std::optional<uint32_t> n = finder_->TakeProven()) return n;
    waitPosition_ = CurrentCode();
    waitClock_.start();
    dealTimer_.start();
    return std::nullopt;
}

// Going on with the game on the table calls off the New Game that waits. A game that is over
// has nothing to go on with: its Retry's deal comes whatever happens on the table meanwhile.
void SolverAssist::CallOffWaitOnMove(const PositionCode& code) {
    if (session_.WaitingForDeal() && !session_.table.GameOver && code != waitPosition_) EndWait();
}

void SolverAssist::EndWait() {
    dealTimer_.stop();
    if (!session_.WaitingForDeal()) return;
    session_.CancelNewGame();
    if (waitChanged) waitChanged();
}

// When waiting is over without a proven deal, the candidate that got furthest is dealt and
// said to be unproven.
void SolverAssist::PollDeal() {
    if (!session_.WaitingForDeal() || !finder_) {
        dealTimer_.stop();
        return;
    }
    // A card in the player's hand lands first, and a box open over the table belongs to an
    // input still under way, which must not find another game when it goes on.
    if (session_.table.Drag != DragMode::None || QApplication::activeModalWidget()) return;
    std::optional<uint32_t> number = finder_->TakeProven();
    bool unproven = false;
    if (!number && waitClock_.elapsed() >= winnableWaitMs_) {
        WinnableDealFinder::Found best = finder_->TakeBest();
        number = best.number != NoDealNumber ? best.number : session_.App().random.PickDealNumber();
        unproven = !best.proven;
    }
    if (!number) return;
    dealTimer_.stop();
    auto deal = [this, n = *number, unproven] {
        session_.DealChosen(n);
        if (unproven)
            session_.table.host.ShowMessage(
                "No deal was proven winnable in time. This deal got furthest in the "
                "search, but it may not be winnable.",
                "Winnable Deals Only", Icon::Information, Buttons::Ok);
    };
    if (commandAsInput)
        commandAsInput(deal);
    else
        deal();
}

}  // namespace cw
