#include "ui/solver_assist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QWidget>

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
}

SolverAssist::~SolverAssist() {
    Shutdown();
}

void SolverAssist::SetPaused(bool paused) {
    runner_.SetPaused(paused);
    if (finder_) finder_->SetPaused(paused);
}

void SolverAssist::Shutdown() {
    pollTimer_.stop();
    playTimer_.stop();
    runner_.Cancel();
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
    if (code == position_) return;
    StopSolving();
    previous_.reset();
    if (result_) previous_ = result_->verdict;
    result_.reset();
    line_.clear();
    pending_ = Pending::None;
    position_ = std::move(code);
    runner_.Cancel();
    searching_ = false;
    pollTimer_.stop();
    if (show_)
        StartSearch();
    else
        SetVerdict(QString());
}

void SolverAssist::StartSearch() {
    const Table& t = session_.table;
    if (session_.SolvedForPlayer()) return SetVerdict("Solved for you");
    if (t.GameOver || !t.game) return SetVerdict(QString());
    position_ = CurrentCode();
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
    Settle(*r);
}

void SolverAssist::Settle(const SolverResult& r) {
    result_ = r;
    line_ = r.verdict == Verdict::Winnable ? r.moves : std::vector<SolverMove>{};
    switch (r.verdict) {
        case Verdict::Winnable:
            SetVerdict("Winnable");
            break;
        case Verdict::Lost:
            // A move that threw a won game away is named as such, so the player can undo it.
            SetVerdict(previous_ == Verdict::Winnable
                           ? "Cannot be won from here since your last move"
                           : "Cannot be won from here");
            break;
        case Verdict::Unknown:
            SetVerdict("Unknown");
            break;
    }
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
        host.ShowMessage(
            "There is no way to win from here. Undo can take back the moves that led here.", "Hint",
            Icon::Information, Buttons::Ok);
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
    bool onLine = played && !line_.empty() && line_.front() == m;
    PositionCode code = CurrentCode();
    if (code == position_) played = false;
    position_ = std::move(code);
    if (onLine && played) {
        line_.erase(line_.begin());
        result_->moves = line_;
        if (session_.SolvedForPlayer()) return true;
        if (!line_.empty()) {
            previous_ = Verdict::Winnable;
            SetVerdict("Winnable");
            return true;
        }
    }
    previous_.reset();
    if (result_) previous_ = result_->verdict;
    result_.reset();
    line_.clear();
    if (show_ || playTimer_.isActive()) StartSearch();
    return played;
}

void SolverAssist::SetWinnableOnly(bool on) {
    finder_.reset();
    session_.pickDealNumber = nullptr;
    if (!on) return;
    session_.pickDealNumber = [this] { return PickWinnableDeal(); };
    finder_ = std::make_unique<WinnableDealFinder>(
        session_.table, session_.App().random.PickDealNumber() ^ (uint64_t{0x5eed} << 32));
}

// The next proven deal when the background search has one; else a wait of a few seconds with
// a progress box, and then the candidate that got furthest, said to be unproven.
uint32_t SolverAssist::PickWinnableDeal() {
    Table& t = session_.table;
    if (!finder_ || !finder_->SameOptions(t))
        finder_ = std::make_unique<WinnableDealFinder>(
            t, session_.App().random.PickDealNumber() ^ (uint64_t{0x5eed} << 32));
    if (std::optional<uint32_t> n = finder_->TakeProven()) return *n;
    QProgressDialog progress("Looking for a winnable deal...", QString(), 0, winnableWaitMs_,
                             qobject_cast<QWidget*>(parent()));
    progress.setObjectName("dlgWinnable");
    progress.setWindowTitle("Winnable Deals Only");
    progress.setMinimumDuration(300);
    progress.setWindowModality(Qt::WindowModal);
    QElapsedTimer clock;
    clock.start();
    std::optional<uint32_t> proven;
    while (!(proven = finder_->TakeProven()) && clock.elapsed() < winnableWaitMs_) {
        progress.setValue(static_cast<int>(clock.elapsed()));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    progress.reset();
    if (proven) return *proven;
    WinnableDealFinder::Found best = finder_->TakeBest();
    uint32_t number =
        best.number != NoDealNumber ? best.number : session_.App().random.PickDealNumber();
    t.host.ShowMessage(
        "No deal was proven winnable in time. This deal got furthest in the "
        "search, but it may not be winnable.",
        "Winnable Deals Only", Icon::Information, Buttons::Ok);
    return number;
}

}  // namespace cw
