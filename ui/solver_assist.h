#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "session/proven_deals.h"
#include "session/session.h"
#include "session/solver_runner.h"
#include "session/winnable_deals.h"
#include "solver/search_table.h"
#include "ui/drop_target_marks.h"

namespace cw {

class StatusLine;
class TableView;

// The solver at the table: a search of every position in the background, the verdict it
// gives, Hint and Solve. Never waits for a search on the window's thread.
class SolverAssist : public QObject {
    Q_OBJECT

public:
    SolverAssist(Session& session, QObject* parent = nullptr);
    ~SolverAssist() override;

    // Called after every input: a new position cancels the search of the old one.
    void PositionChanged();
    // The first Hint marks the next move and names it; Hint again while the mark shows plays it.
    void Hint();
    // Any other input ends the mark, and a hint still being looked for.
    void EndHint();
    bool HintShown() const { return hint_.has_value(); }
    // The marked move in words ("A guess: " first for a guess), "Thinking..." while it is looked
    // for, else empty.
    QString HintText() const { return hintText_; }
    const DropTargetMarks& HintMarks() const { return marks_; }
    // Hints are marked on this view and named on this line; with the line hidden, the marked
    // places' tooltip and the view's accessible description name them.
    void ShowHintsOn(TableView& view, StatusLine& line);
    // Keeps finished searches' answers back while set, as if the search went on.
    void HoldBackResults(bool hold) { holdResults_ = hold; }
    // Replaces the window's search budgets.
    void SetSearchLimits(const SolverLimits& verdict, const SolverLimits& asked) {
        verdictLimits_ = verdict;
        askedLimits_ = asked;
    }
    void Solve();
    // Any click or key stops Solve; true when it was playing or about to.
    bool StopSolving();
    bool Solving() const { return playTimer_.isActive() || pending_ == Pending::Solve; }
    // The pause between two moves that Solve plays.
    void SetSolveStep(int ms) { playTimer_.setInterval(ms); }
    void SetPaused(bool paused);
    // Cancels the search for good, as the table closes.
    void Shutdown();
    QString VerdictText() const { return verdict_; }
    // Options → Winnable Deals Only: New Game and Retry take a deal proven winnable, from the
    // shipped list or proven in the background while few of those are left. With none at hand,
    // the game on the table stays and New Game waits; a move on it calls the wait off.
    void SetWinnableOnly(bool on);
    // Keeps the proven deals back from New Game while set, as if none were at hand.
    void HoldBackDeals(bool hold);
    // Off, the background search runs at the program's own priority instead of the lowest: for
    // tests on a busy machine.
    void SetLowestPriority(bool lowest) { lowestPriority_ = lowest; }
    // The background search for proven deals, while Winnable Deals Only is on.
    const WinnableDealFinder* Finder() const { return finder_.get(); }
    // Whether the verdict is shown (Options → Show Solver Verdict); off, only Hint and Solve
    // start a search.
    void SetShowVerdict(bool on);

    // The window shows the verdict text through this, and runs each move played (`play`) as
    // input of its own through playAsInput.
    std::function<void(const QString&)> showVerdict;
    std::function<void(const std::function<void()>& play)> playAsInput;
    // The New Game that waited for its number completes through this, as a command of its own.
    std::function<void(const std::function<void()>& act)> commandAsInput;
    // New Game began or stopped waiting for its number outside the window's own input.
    std::function<void()> waitChanged;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Pending { None, Hint, Solve };
    struct MarkedHint {
        SolverMove move;
        std::vector<Rect> places;
    };
    void MarkHint(const SolverMove& m, bool guess);
    void SetHintText(const QString& text);
    bool HintFound(const SolverResult& r) const;
    PositionCode CurrentCode();
    // The search leaves the position it had for `code`: after a move, Undo or Redo, or a new
    // game.
    void Follow(PositionCode code);
    // An asked search (Hint, Solve) has the longer budget.
    void StartSearch(bool asked = false);
    void Poll();
    void Settle(const SolverResult& r);
    void ActOnHint(const SolverResult& r);
    void BeginSolving();
    void PlayNext();
    bool Play(const SolverMove& m);
    void SetVerdict(const QString& text);

    Session& session_;
    SolverRunner runner_;
    QTimer pollTimer_;
    QTimer playTimer_;
    PositionCode position_;
    bool searching_ = false;
    std::optional<SolverResult> result_;
    // Whether result_ (or the search under way) had the budget of an asked search.
    bool asked_ = false;
    bool searchAsked_ = false;
    bool holdResults_ = false;
    SolverLimits verdictLimits_ = VerdictSearchLimits;
    SolverLimits askedLimits_ = AskedSearchLimits;
    std::optional<MarkedHint> hint_;
    QString hintText_;
    DropTargetMarks marks_;
    QPointer<TableView> view_;
    QPointer<StatusLine> statusLine_;
    // The rest of a known solution, valid while the position is the one it leads through.
    std::vector<SolverMove> line_;
    // The game of the verdict memory that position_ and result_ belong to.
    unsigned game_ = 0;
    Pending pending_ = Pending::None;
    QString verdict_;
    bool playing_ = false;
    bool show_ = false;
    std::optional<uint32_t> PickWinnableDeal();
    void MakeFinder();
    ProvenDeals& Deals();
    // Hands the numbers the finder proved to the list, and has it search only while few are
    // left for the table's game and options.
    void GatherProven();
    std::optional<uint32_t> TakeDeal();
    // The finder rests while the window's own searches run (the verdict, Hint, Solve).
    void SyncFinder();
    void PollDeal();
    void EndWait();
    void CallOffWaitOnMove(const PositionCode& code);
    std::unique_ptr<WinnableDealFinder> finder_;
    // The option set the finder searches for.
    std::string finderSet_;
    // Where the numbers go when the program keeps no file of them (a table in a test).
    ProvenDeals ownDeals_{"", "", nullptr};
    bool holdBack_ = false;
    bool lowestPriority_ = true;
    QTimer dealTimer_;
    QTimer proofTimer_;
    // The position New Game left on the table while it waits: any other calls the wait off.
    PositionCode waitPosition_;
};

}  // namespace cw
