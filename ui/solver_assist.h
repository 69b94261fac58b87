#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "session/session.h"
#include "session/solver_runner.h"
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
    // Any click or key stops Solve.
    void StopSolving();
    bool Solving() const { return playTimer_.isActive() || pending_ == Pending::Solve; }
    // The pause between two moves that Solve plays.
    void SetSolveStep(int ms) { playTimer_.setInterval(ms); }
    void SetPaused(bool paused) { runner_.SetPaused(paused); }
    // Cancels the search for good, as the table closes.
    void Shutdown();
    QString VerdictText() const { return verdict_; }
    // Whether the verdict is shown (Options → Show Solver Verdict); off, only Hint and Solve
    // start a search.
    void SetShowVerdict(bool on);

    // The window shows the verdict text and plays moves through these.
    std::function<void(const QString&)> showVerdict;
    std::function<void()> afterMove;

private:
    enum class Pending { None, Hint, Solve };
    PositionCode CurrentCode();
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
    std::optional<Verdict> previous_;
    Pending pending_ = Pending::None;
    QString verdict_;
    bool playing_ = false;
    bool show_ = false;
};

}  // namespace cw
