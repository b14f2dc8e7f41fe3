/*
 * Queues write jobs from callers and carries them out on a single thread that the first Add
 * starts. Run takes one job at a time and drops the mutex while it writes, so Add does not wait
 * for the disk. A failed write is kept in `failures` until Finish or TakeFailures hands it to the
 * job's callback on the calling thread.
 */
#include "state/save/save_writer.h"

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace Core::Storage {

SaveWriter::~SaveWriter() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    // The thread leaves only once the queue is empty, so the join waits for the jobs still in it.
    wake.notify_one();
    if (thread.joinable()) thread.join();
    for (const Failure& failure : failures) {
        try {
            std::rethrow_exception(failure.error);
        } catch (const std::exception& error) {
            engine::Log::Error("A record could not be written: {}", error.what());
        }
    }
}

void SaveWriter::Add(Job job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    wake.notify_one();
}

void SaveWriter::Finish() {
    {
        std::unique_lock lock(mutex);
        settled.wait(lock, [this] { return jobs.empty() && !writing; });
    }
    TakeFailures();
}

void SaveWriter::TakeFailures() {
    for (const Failure& failure : Failures()) {
        if (failure.onFailure) failure.onFailure(failure.error);
    }
}

std::vector<SaveWriter::Failure> SaveWriter::Failures() {
    const std::scoped_lock lock(mutex);
    // Taken out under the lock and run after it, so a callback may call Add without deadlock.
    return std::exchange(failures, {});
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Set before the lock is released, or Finish would see an empty queue and return in the
        // middle of this write.
        writing = true;
        lock.unlock();

        std::exception_ptr error;
        try {
            const std::string text = job.record.Dump();
            job.files->Write(job.path, text);
            if (job.backup) job.files->Write(*job.backup, text);
        } catch (...) {
            error = std::current_exception();
        }

        lock.lock();
        writing = false;
        if (error) failures.push_back({error, std::move(job.onFailure)});
        settled.notify_all();
    }
}

}  // namespace Core::Storage
