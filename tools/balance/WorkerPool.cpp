/*
 * Spreads numbered work over forked processes that share one counter in anonymous shared memory.
 * Each worker takes numbers from the counter and writes its answers as "number, tab, text,
 * newline" into its own pipe. The parent polls the pipes, cuts the bytes into lines and passes
 * them to the callback. The end of a pipe is the sign that its worker is finished, and the exit
 * status then decides whether a replacement is needed.
 */
#include "balance/WorkerPool.h"

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ka::balance {
namespace {

// A pipe may take only part of the text, so this goes on from the byte reached; a signal only
// repeats the call.
bool writeAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// fetch_add returns the old value, so no two workers get the same number; each stops at its first
// number past the end.
[[noreturn]] void workLoop(std::atomic<int>& next, int count, int out, const WorkerPool::Work& work) {
    int status = 0;
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
        if (!writeAll(out, std::to_string(i) + "\t" + work(i) + "\n")) {
            status = 1;
            break;
        }
    }
    ::close(out);
    // No exit handlers and no stdio flush: they belong to the parent.
    ::_exit(status);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

// Hands every complete line in the worker's buffer to done.
void deliver(Worker& w, int& received, const WorkerPool::Done& done) {
    // One read can end in the middle of a line; that rest stays in pending until the next read
    // completes it.
    std::size_t end;
    while ((end = w.pending.find('\n')) != std::string::npos) {
        std::string line = w.pending.substr(0, end);
        w.pending.erase(0, end + 1);
        // Only the first tab separates, so the text itself may contain tabs.
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        ++received;
        done(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
    }
}

}  // namespace

bool WorkerPool::run(int count, int jobs, const Work& work, const Done& done) {
    if (count <= 0) return true;
    if (jobs > count) jobs = count;
    // MAP_SHARED keeps the counter common to all processes after fork; ordinary memory would give
    // each worker its own copy.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return false;
    auto* next = new (shared) std::atomic<int>(0);

    std::vector<Worker> workers;
    // A new worker in a free slot (or a new slot); false when the system refused it.
    auto startWorker = [&](std::size_t slot) {
        int ends[2];
        if (::pipe(ends) != 0) return false;
        pid_t pid = ::fork();
        if (pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
        if (pid == 0) {
            ::close(ends[0]);
            // The child inherits the read ends of its siblings' pipes and has no use for them.
            for (const Worker& w : workers) {
                if (w.fd >= 0) ::close(w.fd);
            }
            workLoop(*next, count, ends[1], work);
        }
        ::close(ends[1]);
        // The parent's write end had to be closed first: read reports the end only when no process
        // holds one, and workers forked later would inherit it.
        if (slot == workers.size()) workers.emplace_back();
        workers[slot] = {pid, ends[0], {}};
        return true;
    };
    bool ok = true;
    for (int j = 0; j < jobs; ++j) {
        if (!startWorker(workers.size())) {
            ok = false;
            break;
        }
    }

    int received = 0;
    std::size_t live = workers.size();
    while (live > 0) {
        std::vector<pollfd> open;
        // One entry per slot, finished ones included, so index k means the same worker in both
        // lists; poll skips negative descriptors.
        for (const Worker& w : workers) open.push_back({w.fd, POLLIN, 0});
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (open[k].fd < 0 || !(open[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = workers[k];
            char buffer[65536];
            ssize_t n = ::read(w.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                w.pending.append(buffer, static_cast<std::size_t>(n));
                deliver(w, received, done);
                continue;
            }
            ::close(w.fd);
            w.fd = -1;
            --live;
            int status = 0;
            // Waits for the exit and reaps the process.
            bool clean = ::waitpid(w.pid, &status, 0) == w.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (clean) continue;
            ok = false;
            // The replacement reuses slot k with an empty buffer, so a half-written line of the
            // dead worker is dropped.
            if (next->load() < count && startWorker(k)) ++live;
        }
    }
    next->~atomic();
    ::munmap(shared, sizeof(std::atomic<int>));
    return ok && received == count;
}

}  // namespace ka::balance
