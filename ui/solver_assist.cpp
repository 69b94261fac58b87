#include "ui/solver_assist.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <map>

#include "core/piles.h"
#include "core/text_mark.h"
#include "solver/move_text.h"
#include "ui/status_line.h"
#include "ui/table_accessible.h"
#include "ui/table_view.h"
#include "ui/translations.h"

namespace cw {

namespace {

constexpr int PollMs = 40;
// One move of Solve after another, slow enough to follow.
constexpr int SolveStepMs = 350;
// How often numbers proven in the background are taken into the list.
constexpr int ProofPollMs = 500;
// The search the background gives each candidate: enough for most winnable deals of most games.
constexpr double ProofSeconds = 4.0;
// The background search runs while fewer than this many proven deals are left to deal.
constexpr std::size_t DealsAtHand = 20;

constexpr char Thinking[] = QT_TRANSLATE_NOOP("cw::SolverAssist", "Thinking...");

Rect PlaceOf(const Table& t, int pile) {
    const Pile& p = t.PileAt(pile);
    return Rect::OfCard(p.Left, p.Top);
}

Rect CardPlace(const Table& t, int card) {
    return Rect::OfCard(t.Lib.GetCardX(card), t.Lib.GetCardY(card));
}

}  // namespace

SolverAssist::SolverAssist(Session& session, QObject* parent) : QObject(parent), session_(session) {
    pollTimer_.setInterval(PollMs);
    connect(&pollTimer_, &QTimer::timeout, this, [this] { Poll(); });
    playTimer_.setInterval(SolveStepMs);
    connect(&playTimer_, &QTimer::timeout, this, [this] { PlayNext(); });
    dealTimer_.setInterval(PollMs);
    connect(&dealTimer_, &QTimer::timeout, this, [this] { PollDeal(); });
    proofTimer_.setInterval(ProofPollMs);
    connect(&proofTimer_, &QTimer::timeout, this, [this] { GatherProven(); });
}

// The window that owns the session may be gone by now: only what is this object's own stops.
SolverAssist::~SolverAssist() {
    pollTimer_.stop();
    playTimer_.stop();
    dealTimer_.stop();
    proofTimer_.stop();
    runner_.Cancel();
    finder_.reset();
}

void SolverAssist::SetPaused(bool paused) {
    runner_.SetPaused(paused);
    if (finder_) finder_->SetPaused(paused);
}

void SolverAssist::Shutdown() {
    EndHint();
    pollTimer_.stop();
    playTimer_.stop();
    runner_.Cancel();
    EndWait();
    proofTimer_.stop();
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
    if (finder_ && !finder_->SameOptions(session_.table)) MakeFinder();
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

void SolverAssist::ShowHintsOn(TableView& view, StatusLine& line) {
    view_ = &view;
    statusLine_ = &line;
    marks_.repaint = [this](const Rect& r) {
        if (view_) view_->RepaintArea(r);
    };
    view.AddLayer(&marks_);
    view.installEventFilter(this);
}

// With the status line hidden, the marked places name the move when the pointer rests on them.
bool SolverAssist::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || watched != view_ || !hint_ || !statusLine_ ||
        !statusLine_->isHidden())
        return QObject::eventFilter(watched, event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF at = view_->ToTable(QPointF(help->pos()));
    for (const Rect& r : hint_->places) {
        if (at.x() >= r.left && at.x() < r.right && at.y() >= r.top && at.y() < r.bottom) {
            QToolTip::showText(help->globalPos(), hintText_, view_);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SolverAssist::Follow(PositionCode code) {
    VerdictMemory& memory = session_.verdicts;
    if (memory.Game() != game_)
        game_ = memory.Game();
    else
        memory.Moved(result_ ? std::optional(result_->verdict) : std::nullopt);
    EndHint();
    result_.reset();
    line_.clear();
    pending_ = Pending::None;
    position_ = std::move(code);
    runner_.Cancel();
    searching_ = false;
    pollTimer_.stop();
    SyncFinder();
}

void SolverAssist::StartSearch(bool asked) {
    const Table& t = session_.table;
    if (session_.SolvedForPlayer()) return SetVerdict(tr("Solved for you"));
    if (t.GameOver || !t.game) return SetVerdict(QString());
    position_ = CurrentCode();
    // Every position of a deal lost as dealt is lost: nothing to search.
    if (session_.verdicts.DealLost()) {
        SolverResult lost;
        lost.verdict = Verdict::Lost;
        return Settle(lost);
    }
    runner_.Start(t, asked ? askedLimits_ : verdictLimits_);
    searchAsked_ = asked;
    searching_ = true;
    pollTimer_.start();
    SyncFinder();
    SetVerdict(tr("Searching\u2026"));
}

void SolverAssist::Poll() {
    if (holdResults_) return;
    std::optional<SolverResult> r = runner_.TakeResult();
    if (!r) return;
    searching_ = false;
    pollTimer_.stop();
    SyncFinder();
    // A box opened by an input may let this run before the input's end has told of the new
    // position; the search of the old one is no verdict on it.
    if (session_.verdicts.Game() != game_ || CurrentCode() != position_) return;
    asked_ = searchAsked_;
    Settle(*r);
}

void SolverAssist::Settle(const SolverResult& r) {
    result_ = r;
    line_ = r.verdict == Verdict::Winnable ? r.moves : std::vector<SolverMove>{};
    SetVerdict(QCoreApplication::translate("Verdict", session_.verdicts.Proven(r.verdict).c_str()));
    Pending pending = pending_;
    // The verdict's short search gave up; what was asked for may think longer.
    if (pending != Pending::None && !HintFound(r)) return StartSearch(true);
    pending_ = Pending::None;
    if (pending == Pending::Hint) ActOnHint(r);
    if (pending == Pending::Solve) {
        SetHintText(QString());
        if (r.verdict == Verdict::Winnable) {
            BeginSolving();
        } else {
            session_.table.host.ShowMessage(
                r.verdict == Verdict::Lost
                    ? CW_TEXT("Message", "There is no way to win from here.")
                    : CW_TEXT("Message", "The solver found no way to win in time."),
                CW_TEXT("Message", "Solve"), Icon::Information, Buttons::Ok);
        }
    }
}

bool SolverAssist::HintFound(const SolverResult& r) const {
    return r.verdict != Verdict::Unknown || asked_;
}

void SolverAssist::Hint() {
    const Table& t = session_.table;
    if (t.GameOver || !t.game) return;
    StopSolving();
    if (hint_) {
        const SolverMove m = hint_->move;
        EndHint();
        Play(m);
        return;
    }
    if (result_ && !searching_ && CurrentCode() == position_ && HintFound(*result_))
        return ActOnHint(*result_);
    pending_ = Pending::Hint;
    SetHintText(tr(Thinking));
    if (!searching_) StartSearch(true);
}

void SolverAssist::EndHint() {
    if (pending_ == Pending::Hint) pending_ = Pending::None;
    hint_.reset();
    marks_.Clear();
    if (!hintText_.isEmpty()) SetHintText(QString());
}

void SolverAssist::ActOnHint(const SolverResult& r) {
    Host& host = session_.table.host;
    if (r.verdict == Verdict::Winnable && !line_.empty()) return MarkHint(line_.front(), false);
    if (r.guess && r.verdict == Verdict::Unknown) return MarkHint(*r.guess, true);
    SetHintText(QString());
    if (r.verdict == Verdict::Lost) {
        // Undo cannot help where the deal itself is lost.
        host.ShowMessage(session_.verdicts.DealLost()
                             ? CW_TEXT("Message", "This deal cannot be won.")
                             : CW_TEXT("Message",
                                       "There is no way to win from here. Undo can take back the "
                                       "moves that led here."),
                         CW_TEXT("Message", "Hint"), Icon::Information, Buttons::Ok);
        return;
    }
    host.ShowMessage(CW_TEXT("Message", "The solver found no move to suggest."),
                     CW_TEXT("Message", "Hint"), Icon::Information, Buttons::Ok);
}

// The cards the move takes are outlined, a run as one, and where they go glows as a drop target
// does.
void SolverAssist::MarkHint(const SolverMove& m, bool guess) {
    const Table& t = session_.table;
    const HintDescription d = DescribeHint(t, m);
    if (d.text.empty()) {
        SetHintText(QString());
        t.host.ShowMessage(CW_TEXT("Message", "The solver found no move to suggest."),
                           CW_TEXT("Message", "Hint"), Icon::Information, Buttons::Ok);
        return;
    }
    std::map<int, Rect> runs;
    for (int card : d.cards) {
        const int pile = t.Lib.GetUser2(card);
        auto [at, fresh] = runs.try_emplace(pile, CardPlace(t, card));
        if (!fresh) at->second = at->second.United(CardPlace(t, card));
    }
    std::vector<Rect> taken;
    for (const auto& [pile, place] : runs) taken.push_back(place);
    if (d.pressedPlace >= 1 && d.pressedPlace <= t.PileTotal)
        taken.push_back(PlaceOf(t, d.pressedPlace));
    std::vector<Rect> places;
    for (int pile : d.targets) {
        if (pile < 1 || pile > t.PileTotal) continue;
        const int top = TopCard(t, pile);
        places.push_back(top ? CardPlace(t, top) : PlaceOf(t, pile));
    }
    MarkedHint marked{m, taken};
    marked.places.insert(marked.places.end(), places.begin(), places.end());
    hint_ = std::move(marked);
    marks_.ShowMove(std::move(taken), std::move(places));
    const QString text = Translated(d.words);
    //: %1 names a move the solver could not prove, such as "Move the 7 of hearts onto the 8 of
    //: spades".
    SetHintText(guess ? tr("A guess: %1").arg(text) : text);
}

// The status line names the move; where it is hidden, the table's accessible description does.
void SolverAssist::SetHintText(const QString& text) {
    hintText_ = text;
    if (statusLine_) statusLine_->SetHint(text);
    if (!view_) return;
    const QString told = statusLine_ && statusLine_->isHidden() ? text : QString();
    if (view_->property(HintDescriptionProperty).toString() == told) return;
    view_->setProperty(HintDescriptionProperty, told);
    QAccessibleEvent event(view_.data(), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

void SolverAssist::Solve() {
    const Table& t = session_.table;
    if (t.GameOver || !t.game) return;
    if (result_ && !searching_ && CurrentCode() == position_ && HintFound(*result_)) {
        pending_ = Pending::Solve;
        Settle(*result_);
        return;
    }
    pending_ = Pending::Solve;
    SetHintText(tr(Thinking));
    if (!searching_) StartSearch(true);
}

void SolverAssist::BeginSolving() {
    if (line_.empty()) return;
    playTimer_.start();
    SyncFinder();
}

bool SolverAssist::StopSolving() {
    const bool solving = Solving();
    playTimer_.stop();
    if (pending_ == Pending::Solve) pending_ = Pending::None;
    SyncFinder();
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
        SetVerdict(tr("Solved for you"));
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
            SetVerdict(QCoreApplication::translate(
                "Verdict", session_.verdicts.Proven(Verdict::Winnable).c_str()));
            return true;
        }
        result_.reset();
        line_.clear();
        if (show_ || playTimer_.isActive()) StartSearch(playTimer_.isActive());
        return true;
    }
    Follow(std::move(code));
    if (show_ || playTimer_.isActive()) StartSearch(playTimer_.isActive());
    return played || !sameGame;
}

void SolverAssist::SetWinnableOnly(bool on) {
    EndWait();
    proofTimer_.stop();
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

ProvenDeals& SolverAssist::Deals() {
    ProvenDeals* shared = session_.App().provenDeals;
    return shared ? *shared : ownDeals_;
}

void SolverAssist::MakeFinder() {
    finder_ = std::make_unique<WinnableDealFinder>(
        session_.table, session_.App().random.PickDealNumber() ^ (uint64_t{0x5eed} << 32),
        ProofSeconds, lowestPriority_);
    finderSet_ = OptionSetKey(session_.table);
    finder_->HoldBack(holdBack_);
    SyncFinder();
    GatherProven();
}

void SolverAssist::SyncFinder() {
    if (finder_) finder_->SetYielding(searching_ || Solving());
}

void SolverAssist::GatherProven() {
    if (!finder_) return;
    const int game = session_.table.GameNumber;
    for (uint32_t n : finder_->TakeProven()) Deals().AddProven(game, finderSet_, n);
    const bool wanted = Deals().Unused(game, finderSet_) < DealsAtHand;
    finder_->SetWanted(wanted);
    if (wanted && !proofTimer_.isActive()) proofTimer_.start();
    if (!wanted) proofTimer_.stop();
}

std::optional<uint32_t> SolverAssist::TakeDeal() {
    if (holdBack_ || !finder_) return std::nullopt;
    GatherProven();
    std::optional<uint32_t> n =
        Deals().Take(session_.table.GameNumber, finderSet_, session_.App().random);
    if (n) GatherProven();
    return n;
}

// A proven deal when one is at hand; else New Game waits for one while the window goes on,
// watched by a timer, since a wait inside an input would let the window's own timers act on a
// game that is being left.
std::optional<uint32_t> SolverAssist::PickWinnableDeal() {
    if (!finder_ || !finder_->SameOptions(session_.table)) MakeFinder();
    if (std::optional<uint32_t> n = TakeDeal()) return n;
    waitPosition_ = CurrentCode();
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

// Only a proven number is dealt: the wait lasts until the background search has one.
void SolverAssist::PollDeal() {
    if (!session_.WaitingForDeal() || !finder_) {
        dealTimer_.stop();
        return;
    }
    // A card in the player's hand lands first, and a box open over the table belongs to an
    // input still under way, which must not find another game when it goes on.
    if (session_.table.Drag != DragMode::None || QApplication::activeModalWidget()) return;
    std::optional<uint32_t> number = TakeDeal();
    if (!number) return;
    dealTimer_.stop();
    auto deal = [this, n = *number] { session_.DealChosen(n); };
    if (commandAsInput)
        commandAsInput(deal);
    else
        deal();
}

}  // namespace cw
