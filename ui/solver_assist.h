#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "session/session.h"
#include "session/solver_runner.h"
#include "session/winnable_deals.h"
#include "solver/search_table.h"

namespace cw {

// The solver at the table: a search of every position in the background, the verdict it
// gives, Hint and Solve. Never waits for a search on the window's thread.
class SolverAssist : public QObject {
    Q_OBJECT

public:
    SolverAssist(Session& session, QObject* parent = nullptr);
    ~SolverAssist() override;

    // Called after every input: a new position cancels the search of the old one.
    void PositionChanged();
    void Hint();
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
    // Options → Winnable Deals Only: New Game and Retry take a deal the solver proved
    // winnable, looked for in the background while the player plays. Until one is proven, the
    // game on the table stays and New Game waits; a move on it calls the wait off.
    void SetWinnableOnly(bool on);
    // How long New Game waits for a proven deal before it deals the most promising candidate.
    void SetWinnableWait(int ms) { winnableWaitMs_ = ms; }
    // Keeps the proven deals back from New Game while set, as if none were found yet.
    void HoldBackDeals(bool hold);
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

private:
    enum class Pending { None, Hint, Solve };
    PositionCode CurrentCode();
    // The search leaves the position it had for `code`: after a move, Undo or Redo, or a new
    // game.
    void Follow(PositionCode code);
    void StartSearch();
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
    void PollDeal();
    void EndWait();
    void CallOffWaitOnMove(const PositionCode& code);
    std::unique_ptr<WinnableDealFinder> finder_;
    int winnableWaitMs_ = 4000;
    bool holdBack_ = false;
    QTimer dealTimer_;
    QElapsedTimer waitClock_;
    // The position New Game left on the table while it waits: any other calls the wait off.
    PositionCode waitPosition_;
};

}  // namespace cw
