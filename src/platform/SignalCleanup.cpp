/*
 * Records up to eight paths that a SIGTERM, SIGINT or SIGHUP handler unlinks before raising the
 * signal again under its earlier action. The first ScopedTempFiles installs the handler, and each
 * instance claims the next free slots. Its destructor clears those slots and rewinds the next
 * index to its first slot, so instances must end in reverse order of creation.
 */
#include "platform/SignalCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace plat {
namespace {

// The handler may only read what it finds here: fixed buffers, each marked
// in use only once its path is complete.
constexpr int kSlots = 8;
struct Slot {
    char path[PATH_MAX];
    volatile std::sig_atomic_t used;
};
Slot g_slots[kSlots];
int g_nextSlot = 0;

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// The action each signal had before, in the order of kSignals, put back before the signal is
// raised again.
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];

void RemoveAndEnd(int signal) {
    for (Slot& slot : g_slots)
        if (slot.used) unlink(slot.path);
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        if (kSignals[i] == signal) sigaction(signal, &g_previous[i], nullptr);
    // Delivered again once this handler returns, now with its own action.
    raise(signal);
}

void InstallOnce() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action = {};
    action.sa_handler = RemoveAndEnd;
    sigemptyset(&action.sa_mask);
    // Blocking all three signals inside the handler keeps a second signal from interrupting the
    // first one's unlinking.
    for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        sigaction(kSignals[i], nullptr, &g_previous[i]);
        // A signal ignored at start keeps its ignored action and gets no handler.
        if (g_previous[i].sa_handler == SIG_IGN) continue;
        sigaction(kSignals[i], &action, nullptr);
    }
}

}  // namespace

ScopedTempFiles::ScopedTempFiles(std::initializer_list<std::string> paths) {
    InstallOnce();
    m_first = g_nextSlot;
    for (const std::string& path : paths) {
        // Paths past the eighth slot, or of PATH_MAX bytes or more, are left unrecorded, and so
        // are the rest of the list.
        if (g_nextSlot >= kSlots || path.size() >= PATH_MAX) break;
        Slot& slot = g_slots[g_nextSlot++];
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        // The path bytes are ordered before the flag, so the handler never sees a slot marked in
        // use with a half-copied path.
        std::atomic_signal_fence(std::memory_order_release);
        slot.used = 1;
        ++m_count;
    }
}

ScopedTempFiles::~ScopedTempFiles() {
    for (int i = m_first; i < m_first + m_count; ++i) g_slots[i].used = 0;
    g_nextSlot = m_first;
}

}  // namespace plat
