#pragma once
#include <functional>
#include <string>

namespace ka::balance {

// Runs numbered pieces of work in worker processes, one per core or as many as asked: each
// worker takes the next undone number until none is left and sends back one line per number.
// Workers are forked once, so a run starts no process per piece of work; a worker that dies
// (a crash in the game) loses the number it was on and is replaced while work remains.
class WorkerPool {
public:
    // In a worker: the line for number i (no newline in it).
    using Work = std::function<std::string(int i)>;
    // In this process, as lines arrive (in no fixed order).
    using Done = std::function<void(int i, const std::string& line)>;

    // Every number in [0, count) once; false when a worker died or a number got no line (the
    // numbers that got a line are known from done).
    static bool run(int count, int jobs, const Work& work, const Done& done);
};

}  // namespace ka::balance
