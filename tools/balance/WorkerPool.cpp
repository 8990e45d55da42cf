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
    std::size_t end;
    while ((end = w.pending.find('\n')) != std::string::npos) {
        std::string line = w.pending.substr(0, end);
        w.pending.erase(0, end + 1);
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
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return false;
    auto* next = new (shared) std::atomic<int>(0);

    std::vector<Worker> workers;
    bool ok = true;
    for (int j = 0; j < jobs; ++j) {
        int ends[2];
        if (::pipe(ends) != 0) {
            ok = false;
            break;
        }
        pid_t pid = ::fork();
        if (pid < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            ok = false;
            break;
        }
        if (pid == 0) {
            ::close(ends[0]);
            for (const Worker& w : workers) ::close(w.fd);
            workLoop(*next, count, ends[1], work);
        }
        ::close(ends[1]);
        workers.push_back({pid, ends[0], {}});
    }

    int received = 0;
    std::vector<pollfd> open;
    for (const Worker& w : workers) open.push_back({w.fd, POLLIN, 0});
    std::size_t live = workers.size();
    while (live > 0) {
        if (::poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (open[k].fd < 0 || !(open[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[65536];
            ssize_t n = ::read(open[k].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                workers[k].pending.append(buffer, static_cast<std::size_t>(n));
                deliver(workers[k], received, done);
                continue;
            }
            ::close(open[k].fd);
            open[k].fd = -1;
            --live;
        }
    }
    for (const Worker& w : workers) {
        int status = 0;
        if (::waitpid(w.pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    next->~atomic();
    ::munmap(shared, sizeof(std::atomic<int>));
    return ok && received == count;
}

}  // namespace ka::balance
