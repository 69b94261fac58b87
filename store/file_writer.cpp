/*
 * Queues file changes under one mutex and carries them out on a single worker thread, which lets
 * go of the mutex while it touches the disk. Enqueue counts each path a request names, and Run
 * takes the count down afterwards, so a path stays in waiting_ only while work on it is
 * outstanding. The first failure sets failed_ for good: the queue is dropped and Enqueue refuses
 * from then on.
 */
#include "store/file_writer.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace cw {

// thread_ is declared last, so the other members are ready before Run starts using them.
FileWriter::FileWriter(PostFn post, FailureFn onFailure)
    : post_(std::move(post)), onFailure_(std::move(onFailure)), thread_([this] { Run(); }) {}

// Run returns only on an empty queue, so the join waits until the requests already queued are
// carried out or dropped.
FileWriter::~FileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool FileWriter::Replace(const std::string& path, std::string content, std::string tempPath) {
    return Enqueue({Kind::Replace, path, std::move(content), std::move(tempPath)});
}

bool FileWriter::Remove(const std::string& path) {
    return Enqueue({Kind::Remove, path, "", ""});
}

bool FileWriter::Rename(const std::string& from, const std::string& to) {
    return Enqueue({Kind::Rename, from, "", to});
}

bool FileWriter::Enqueue(Request request) {
    {
        std::lock_guard lock(mutex_);
        if (failed_) return false;
        // Counted before the move below empties the request. Renaming A to B adds one to both A
        // and B.
        ++waiting_[request.path];
        if (request.kind == Kind::Rename) ++waiting_[request.other];
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
    return true;
}

std::optional<FileWriter::Pending> FileWriter::PendingFor(const std::string& path) const {
    std::lock_guard lock(mutex_);
    if (waiting_.find(path) == waiting_.end()) return std::nullopt;
    // The request being carried out is no longer in the queue, and the disk may or may not show
    // it yet; the last one of the queue decides when there is one.
    for (auto it = queue_.rbegin(); it != queue_.rend(); ++it) {
        if (it->kind == Kind::Replace && it->path == path) return Pending{it->content, false};
        if (it->kind == Kind::Remove && it->path == path) return Pending{"", true};
        // A rename's outcome depends on another file's bytes, so the search stops here: after
        // Replace A, then Rename A to B, neither name gets an answer.
        if (it->kind == Kind::Rename && (it->path == path || it->other == path))
            return std::nullopt;
    }
    // current_ points at a local of Run, which sets and clears it under this mutex.
    if (current_ && current_->path == path) {
        if (current_->kind == Kind::Replace) return Pending{current_->content, false};
        if (current_->kind == Kind::Remove) return Pending{"", true};
    }
    return std::nullopt;
}

FileWriter::Written FileWriter::LastWritten(const std::string& path, bool& waiting) const {
    std::lock_guard lock(mutex_);
    waiting = waiting_.find(path) != waiting_.end();
    auto it = written_.find(path);
    return it == written_.end() ? Written{} : it->second;
}

std::string FileWriter::SpareBuffer() {
    std::lock_guard lock(mutex_);
    std::string buffer = std::move(spare_);
    spare_ = std::string();
    buffer.clear();
    return buffer;
}

void FileWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    // The request being carried out has already left the queue, hence busy_.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool FileWriter::Failed() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void FileWriter::SetStepHook(StepHook hook) {
    std::lock_guard lock(mutex_);
    stepHook_ = std::move(hook);
}

bool FileWriter::StepAllowed(const Request& r, Step step) {
    StepHook hook;
    {
        std::lock_guard lock(mutex_);
        // Copied so that the hook runs without the mutex and may call the writer.
        hook = stepHook_;
    }
    return !hook || hook(r.path, step);
}

bool FileWriter::Carry(const Request& r, int& error) {
    errno = 0;
    switch (r.kind) {
        case Kind::Replace: {
            ini::FileStamp stamp;
            std::string temp = r.other.empty() ? ini::UniqueTempPath(r.path) : r.other;
            if (!ini::ReplaceFile(r.path, temp, r.content, &stamp)) break;
            // Run released the mutex before calling Carry; locking here would otherwise deadlock.
            std::lock_guard lock(mutex_);
            written_[r.path] = {++serial_, stamp, std::hash<std::string_view>{}(r.content)};
            return true;
        }
        case Kind::Remove:
            // A file that is already gone counts as removed.
            if (std::remove(r.path.c_str()) == 0 || errno == ENOENT) return true;
            break;
        case Kind::Rename:
            if (std::rename(r.path.c_str(), r.other.c_str()) == 0) return true;
            break;
    }
    // errno was cleared on entry, so 0 means no cause was given, and EIO stands in.
    error = errno != 0 ? errno : EIO;
    return false;
}

void FileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        Request r = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        current_ = &r;
        lock.unlock();
        int error = 0;
        bool ended = !StepAllowed(r, Step::Before);
        bool ok = ended || Carry(r, error);
        ended = ended || (ok && !StepAllowed(r, Step::After));
        lock.lock();
        busy_ = false;
        current_ = nullptr;
        // Only after current_ is cleared may the content move, since PendingFor reads it through
        // that pointer.
        if (r.content.capacity() > spare_.capacity()) spare_ = std::move(r.content);
        auto done = [this](const std::string& path) {
            if (--waiting_[path] == 0) waiting_.erase(path);
        };
        done(r.path);
        if (r.kind == Kind::Rename) done(r.other);
        if (!ok || ended) {
            failed_ = true;
            queue_.clear();
            waiting_.clear();
            if (!ended && post_ && onFailure_) {
                FailureFn report = onFailure_;
                std::string path = r.path;
                // Captures copies, as r is gone by the time the report runs.
                post_([report, path, error] { report(path, error); });
            }
        }
        // Also reached after a failure, whose cleared queue lets WaitIdle return.
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace cw
