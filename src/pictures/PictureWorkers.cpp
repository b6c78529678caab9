/*
 * Prepares pictures on worker threads that share one mutex-guarded queue. Submit queues a job and
 * wakes a worker. The worker marks the job running, prepares it with the lock released, then files
 * the result unless Cancel marked it in the meantime. TakeFinished drains the results, and
 * WaitForResult sleeps until a result arrives or no work remains.
 */
#include "pictures/PictureWorkers.h"

#include <algorithm>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

int UsableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // The affinity mask limits the count for a process that is pinned to fewer processors.
    // hardware_concurrency may report 0, hence the floor of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

constexpr int kWorkerNice = 10;

}  // namespace

PictureWorkers::PictureWorkers(int threads) : m_nThreads(threads > 0 ? threads : std::min(4, UsableProcessors())) {}

PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStopping = true;
        // A worker that is mid-job still finishes and files its result. It then sees the flag at
        // its next wait and returns.
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

PictureWorkers::JobId PictureWorkers::Submit(std::vector<std::uint8_t> file, const PictureRequest& request) {
    JobId id = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        id = m_nextId++;
        m_queue.push_back({id, std::move(file), request});
        // The threads are created on the first submit, while the lock is held, so they block until
        // this job is queued.
        if (m_threads.empty())
            for (int i = 0; i < m_nThreads; ++i) m_threads.emplace_back([this] { Run(); });
    }
    m_wake.notify_one();
    return id;
}

void PictureWorkers::Prioritize(JobId id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto job = std::find_if(m_queue.begin(), m_queue.end(), [id](const Job& j) { return j.id == id; });
    if (job == m_queue.end() || job == m_queue.begin()) return;
    Job moved = std::move(*job);
    m_queue.erase(job);
    m_queue.push_front(std::move(moved));
}

void PictureWorkers::Cancel(JobId id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), [id](const Job& j) { return j.id == id; }),
                  m_queue.end());
    // A running job can't be stopped; marking it lets Run drop its result. Waking m_done lets
    // WaitForResult notice an emptied queue.
    if (m_running.count(id)) m_cancelled.insert(id);
    m_finished.erase(std::remove_if(m_finished.begin(), m_finished.end(), [id](const Result& r) { return r.id == id; }),
                     m_finished.end());
    m_done.notify_all();
}

std::vector<PictureWorkers::Result> PictureWorkers::TakeFinished() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_finished, {});
}

bool PictureWorkers::WaitForResult() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return !m_finished.empty() || (m_queue.empty() && m_running.empty()); });
    return !m_finished.empty();
}

void PictureWorkers::Run() {
    // Every other thread of ours comes first, the frames and the start-up
    // among them: where the processors are short, a picture takes longer
    // rather than a frame coming late.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kWorkerNice);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStopping || !m_queue.empty(); });
        if (m_bStopping) return;
        Job job = std::move(m_queue.front());
        m_queue.pop_front();
        // The job is marked running before the lock is released, so WaitForResult never finds it
        // in neither the queue nor the running set.
        m_running.insert(job.id);
        lock.unlock();

        Result result;
        result.id = job.id;
        result.ok = PreparePicture(job.file, job.request, result.picture, result.error);
        // The file's bytes are freed as soon as it is decoded, before the worker waits for the
        // lock again.
        job.file = {};

        lock.lock();
        m_running.erase(job.id);
        // erase returns 1 only for a cancelled job, and that job's result is dropped.
        if (!m_cancelled.erase(job.id)) m_finished.push_back(std::move(result));
        m_done.notify_all();
    }
}
