#include "session/solver_runner.h"

namespace cw {

void SolverRunner::Start(const Table& position, const SolverLimits& limits) {
    Cancel();
    snapshot_ = std::make_unique<SilentTable>();
    Size size = position.host.TableSize();
    snapshot_->host.SizeTable(size.width, size.height);
    static_cast<Position&>(snapshot_->table) = position;
    control_ = std::make_unique<SolverControl>();
    control_->paused = paused_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result_.reset();
        done_ = false;
    }
    thread_ = std::thread([this, limits, table = &snapshot_->table, control = control_.get()] {
        SolverResult r = Solve(*table, limits, control);
        std::lock_guard<std::mutex> lock(mutex_);
        if (r.stop != StopReason::Cancelled) result_ = std::move(r);
        done_ = true;
    });
}

void SolverRunner::Cancel() {
    if (control_) control_->cancel = true;
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    result_.reset();
    done_ = false;
}

void SolverRunner::SetPaused(bool paused) {
    paused_ = paused;
    if (control_) control_->paused = paused;
}

bool SolverRunner::Finished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

std::optional<SolverResult> SolverRunner::TakeResult() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<SolverResult> r = std::move(result_);
    result_.reset();
    return r;
}

}  // namespace cw
