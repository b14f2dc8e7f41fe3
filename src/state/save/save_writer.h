#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/json.h"

namespace engine {
class Files;
}

namespace Core::Storage {

/// Writes records to disk on a thread of its own, one after another in the order they were handed over, so that a
/// frame that saves pays for the record's copy and not for the disk: replacing a file costs the file system far more
/// than the rest of such a frame. What reaches the disk, and in what order, is what writing them at once would give.
class SaveWriter {
public:
    struct Job {
        engine::Files* files = nullptr;  ///< The one plugged in when the record was handed over.
        std::filesystem::path path;
        std::optional<std::filesystem::path> backup;
        engine::Json record;
        /// Runs on the main thread, with what the disk threw.
        std::function<void(std::exception_ptr)> onFailure;
    };

    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    /// Waits for every record handed over. A failure left then has nobody to tell but the log.
    ~SaveWriter();

    void Add(Job job);
    /// Waits until every record handed over is on disk, then runs the failures' calls.
    void Finish();
    /// Runs the calls of the failures so far, without waiting.
    void TakeFailures();

private:
    struct Failure {
        std::exception_ptr error;
        std::function<void(std::exception_ptr)> onFailure;
    };

    void Run();
    std::vector<Failure> Failures();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable settled;
    std::deque<Job> jobs;
    std::vector<Failure> failures;
    bool writing = false;
    bool stopping = false;
    std::thread thread;  ///< Last, so that it starts and stops while the rest is whole.
};

}  // namespace Core::Storage
