#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "pictures/PictureLevels.h"

// A few worker threads that decode and prepare the user's pictures, so the
// thread that draws never waits for a decoder. Jobs start in the order they
// were queued unless one is moved to the front; their results wait until
// taken.
class PictureWorkers {
public:
    using JobId = int;
    struct Result {
        JobId id = 0;
        bool ok = false;
        std::string error;  // the decoder's reason when not ok
        PictureLevels picture;
    };

    // `threads` 0: as many as the processors this process may run on, at
    // most four. The threads start with the first job.
    explicit PictureWorkers(int threads = 0);
    // Jobs still queued are dropped; running ones are finished first.
    ~PictureWorkers();
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    JobId Submit(std::vector<std::uint8_t> file, const PictureRequest& request);
    // A queued job starts before every other queued one.
    void Prioritize(JobId id);
    // A queued job is dropped, a running one's result thrown away.
    void Cancel(JobId id);
    std::vector<Result> TakeFinished();
    // Blocks until a result is waiting; false at once when nothing is
    // queued, running or waiting.
    bool WaitForResult();

private:
    struct Job {
        JobId id;
        std::vector<std::uint8_t> file;
        PictureRequest request;
    };
    void Run();

    int m_nThreads;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::deque<Job> m_queue;
    std::set<JobId> m_running, m_cancelled;
    std::vector<Result> m_finished;
    JobId m_nextId = 1;
    bool m_bStopping = false;
};
