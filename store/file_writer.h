#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "store/ini_file.h"

namespace cw {

// The one writer of the settings file and the saved games. Requests ("replace F with these
// bytes", "remove F", "rename F to G") are carried out on a thread of its own in the order they
// were made, so the thread that asks never waits for the disk. A failed request drops every
// later one and is reported once, through post, on the thread that post hands work to.
class FileWriter {
public:
    // Hands a piece of work to the thread that shows messages (the window's), to be run at its
    // next turn.
    using PostFn = std::function<void(std::function<void()>)>;
    // What a failure is reported with: the file and the errno value.
    using FailureFn = std::function<void(const std::string& path, int error)>;

    FileWriter(PostFn post, FailureFn onFailure);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // tempPath empty: a temporary name of the write's own. False once a write has failed.
    bool Replace(const std::string& path, std::string content, std::string tempPath = "");
    bool Remove(const std::string& path);
    bool Rename(const std::string& from, const std::string& to);

    // What the file will hold once every request made so far is carried out, where a request
    // still waiting decides it: its bytes, or "" with removed set.
    struct Pending {
        std::string content;
        bool removed = false;
    };
    std::optional<Pending> PendingFor(const std::string& path) const;

    // The last replacement of path carried out, for telling our own writes from outside edits.
    struct Written {
        uint64_t serial = 0;
        ini::FileStamp stamp;
        size_t contentHash = 0;
    };
    // waiting: requests on path not yet carried out.
    Written LastWritten(const std::string& path, bool& waiting) const;

    // An empty string with the storage of content already written, so that handing over a
    // large file again costs no fresh memory.
    std::string SpareBuffer();

    // Returns once every request made so far is carried out or dropped.
    void WaitIdle();
    bool Failed() const;

    // For tests that end the program at each step of the writes: the hook is asked before each
    // request is carried out and after it; false ends the writing there as a kill would, with
    // that request (before) or the next one the first not made, and nothing reported. The
    // program sets none.
    enum class Step { Before, After };
    using StepHook = std::function<bool(const std::string& path, Step step)>;
    void SetStepHook(StepHook hook);

private:
    enum class Kind { Replace, Remove, Rename };
    struct Request {
        Kind kind = Kind::Replace;
        std::string path;
        std::string content;
        std::string other;  // the temporary name, or the rename's target
    };

    bool Enqueue(Request request);
    void Run();
    bool Carry(const Request& r, int& error);
    bool StepAllowed(const Request& r, Step step);

    PostFn post_;
    FailureFn onFailure_;
    StepHook stepHook_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> queue_;
    // The request being carried out, while busy_.
    const Request* current_ = nullptr;
    bool busy_ = false;
    bool failed_ = false;
    bool stopping_ = false;
    uint64_t serial_ = 0;
    std::map<std::string, Written> written_;
    std::string spare_;
    // Paths with requests queued or being carried out, with how many.
    std::map<std::string, int> waiting_;
    std::thread thread_;
};

}  // namespace cw
