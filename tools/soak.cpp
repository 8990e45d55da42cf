// Long randomised runs of the real fight, computer against computer, with the invariants checked
// at every step. Each bout is its own seeded run: the seed draws the mode, arena, weapons and
// levels, so that any failure is repeated by its seed alone.
//   soak [--bouts N | --seconds S] [--jobs J] [--first-seed S] [--max-seconds S] [--hang-seconds S]
//   soak --bout SEED          repeat one bout, with its checks, and say what it found
// Prints one line per failure with the command lines that repeat it, then a summary.
//
// A failure is a broken invariant (a non-finite body, a fighter part far outside, objects without
// end), a worker that crashed or met a sanitizer report or a leak, or an engine that hung (a bout
// still running after --hang-seconds of wall time). A bout still undecided after --max-seconds of
// game time is not a failure: two computers without health bars may circle each other for long,
// so such bouts are counted and listed apart, by arena.
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>
#include "content/GameLayers.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameFieldRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneRegistry.h"
#include "platform/physics/RigidBody.h"
#include "state/GameBegin.h"
#include "state/GameManagerFields.h"
#include "state/barre.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace ka {
namespace {

// A fighter part this far from the middle of the playfield has left every arena for good (the
// scene parks pooled objects far away on purpose: only the fighters are held to it).
constexpr float kFarOutside = 200;
// The scene may spawn projectiles, sparks and creatures, but not without end.
constexpr double kObjectGrowthLimit = 4.0;

struct Options {
    long bouts = 1000;
    double seconds = 0;
    int jobs = 0;
    std::uint64_t firstSeed = 1;
    double maxSeconds = 120;  // game time, as the balance tool's draw
    unsigned hangSeconds = 600;  // wall time; generous for the sanitizer build
    std::uint64_t repeat = 0;

    int maxSteps() const { return static_cast<int>(std::lround(maxSeconds / Engine::kStep)); }
};

// Memory is sampled after this many bouts of a worker (once the caches have filled) and after
// every such many more.
constexpr long kMemorySampleBouts = 10;

// What a seed stands for.
struct Bout {
    std::uint64_t seed = 0;
    std::vector<std::pair<std::string, std::string>> fields;

    explicit Bout(std::uint64_t s) : seed(s) {
        std::mt19937_64 draw(s);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(draw); };
        int mode = pick(0, 9);  // mostly duels, some with one human left idle, a few survival games
        bool onePlayer = mode >= 6 && mode <= 7;
        bool survival = mode >= 8;
        fields = {
            {"OnePlayer", onePlayer ? "1" : "0"},
            {"Survival", survival ? "1" : "0"},
            {"TwoPlayerSurvival", survival && mode == 9 ? "1" : "0"},
            {"HealthBar", pick(0, 1) ? "1" : "0"},
            {"RandomSameWeapon", pick(0, 1) ? "1" : "0"},
            {"map", std::to_string(pick(0, 31))},
            {"weaponB", std::to_string(pick(0, 30))},
            {"weaponR", std::to_string(pick(0, 30))},
            {"AccesorieB", std::to_string(pick(0, 29))},
            {"AccesorieR", std::to_string(pick(0, 29))},
            {"ComputerB", "1"},
            {"ComputerR", onePlayer ? "0" : "1"},
            {"AiLevelB", std::to_string(pick(1, 9))},
            {"AiLevelR", std::to_string(pick(1, 9))},
        };
        if (onePlayer) fields.emplace_back("AiLevel", fields.back().second);
    }

    std::string gameCommand(int steps) const {
        std::string line = "knockabout --headless --scene GamePlay --seed " + std::to_string(seed) + " --steps " +
                           std::to_string(steps);
        for (const auto& [field, value] : fields) line += " --set " + field + "=" + value;
        return line;
    }
};

struct Result {
    std::uint64_t seed = 0;
    int steps = 0;
    int arena = 0;  // the arena the bout was fought on
    bool ended = false;  // false with no failure: undecided at the game-time limit
    std::string failure;  // empty when every check held
};

bool fighterPart(const GameObject& object) {
    return object.layer() == layer::kBlueBody || object.layer() == layer::kRedBody;
}

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Result runBout(std::uint64_t seed, int maxSteps) {
    static const bool registered = [] {
        registerGameScenes(SceneRegistry::game());
        GameManagerFields::registerAll(GameFieldRegistry::game());
        return true;
    }();
    (void)registered;
    Bout bout(seed);
    Result result;
    result.seed = seed;
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("knockabout-soak-" + std::to_string(::getpid()));
    Engine engine({.seed = seed, .dataDir = data});
    for (const auto& [field, value] : bout.fields) {
        if (std::string problem = GameFieldRegistry::game().set(engine, field, value); !problem.empty()) {
            result.failure = "bad field: " + problem;
            return result;
        }
    }
    engine.loadSceneNow("GamePlay");
    int loads = engine.sceneLoads();
    std::size_t startObjects = 0;
    for (; result.steps < maxSteps; ++result.steps) {
        engine.runSteps(1);
        Scene& scene = engine.scene();
        if (result.steps == 0) startObjects = scene.objects().size();
        if (engine.sceneLoads() != loads) {
            result.ended = true;  // the bout ended and the fight reloaded for the next
            break;
        }
        for (RigidBody* body : scene.findAll<RigidBody>()) {
            Vec2 p = body->position();
            if (!finite(p) || !finite(body->velocity()) || !std::isfinite(body->rotation())) {
                result.failure = "non-finite body " + body->gameObject().name;
            } else if ((std::abs(p.x) > kFarOutside || std::abs(p.y) > kFarOutside) && fighterPart(body->gameObject())) {
                result.failure = "fighter part " + body->gameObject().name + " far outside the arena";
            }
            if (!result.failure.empty()) break;
        }
        if (result.failure.empty() && scene.objects().size() > kObjectGrowthLimit * static_cast<double>(startObjects)) {
            result.failure = "objects grew from " + std::to_string(startObjects) + " to " + std::to_string(scene.objects().size());
        }
        if (result.failure.empty()) {
            auto bars = scene.findAll<barre>();
            if (std::any_of(bars.begin(), bars.end(), [](const barre* b) { return b->STOP && !b->SurvivalModeOff; })) {
                result.ended = true;  // survival over: the game-over view waits for the player
                break;
            }
        }
        if (!result.failure.empty()) break;
    }
    if (auto begins = engine.scene().findAll<GameBegin>(); !begins.empty()) result.arena = begins.front()->RandomMap;
    std::filesystem::remove_all(data);
    return result;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// How a worker ends besides a plain exit: what the parent reads from its status.
constexpr int kLeaksFound = 4;
constexpr int kPipeBroken = 3;

void say(int out, const std::string& line) {
    if (::write(out, line.data(), line.size()) < 0) std::_Exit(kPipeBroken);
}

// One worker's share: bouts first + k·jobs. Writes one line per bout to the pipe, then its memory.
void work(const Options& o, int worker, int jobs, int out) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(o.seconds);
    std::vector<long> memory;  // resident KiB after every kMemorySampleBouts bouts
    long done = 0;
    for (long i = worker; o.seconds > 0 || i < o.bouts; i += jobs) {
        if (o.seconds > 0 && std::chrono::steady_clock::now() > deadline) break;
        std::uint64_t seed = o.firstSeed + static_cast<std::uint64_t>(i);
        // Said first, so that a bout that takes the worker down is still named.
        say(out, "S " + std::to_string(worker) + " " + std::to_string(seed) + "\n");
        ::alarm(o.hangSeconds);  // a bout that never returns ends the worker with SIGALRM
        Result r = runBout(seed, o.maxSteps());
        ::alarm(0);
        if (++done % kMemorySampleBouts == 0) memory.push_back(residentKilobytes());
        say(out, "B " + std::to_string(r.seed) + " " + std::to_string(r.steps) + " " + std::to_string(r.arena) + " " +
                     (r.ended ? "1" : "0") + " " + r.failure + "\n");
    }
    if (memory.size() >= 3) {
        // Bouts done at the first sample, at the middle one and at the last.
        std::size_t middle = memory.size() / 2, last = memory.size() - 1;
        auto at = [](std::size_t sample) { return std::to_string(static_cast<long>(sample + 1) * kMemorySampleBouts); };
        say(out, "M " + at(0) + " " + std::to_string(memory[0]) + " " + at(middle) + " " + std::to_string(memory[middle]) +
                     " " + at(last) + " " + std::to_string(memory[last]) + "\n");
    }
#if defined(__SANITIZE_ADDRESS__)
    // The worker leaves with _Exit, past the sanitizer's own leak check at exit.
    if (__lsan_do_recoverable_leak_check() != 0) std::_Exit(kLeaksFound);
#endif
}

// Memory growth of one worker, KiB per bout, over all its bouts and over their second half.
struct Growth {
    double whole = 0;
    double secondHalf = 0;
};

std::string describeStop(int status, const Options& o) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        return "the engine hung: the bout was still running after " + std::to_string(o.hangSeconds) + " s of wall time";
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == kLeaksFound) return "the sanitizer found leaks (its report is above)";
    if (WIFSIGNALED(status)) return "the worker stopped on signal " + std::to_string(WTERMSIG(status));
    return "the worker stopped with status " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer report is above)";
}

int soak(const Options& o) {
    int jobs = o.jobs > 0 ? o.jobs : static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    int fds[2];
    if (::pipe(fds) != 0) return 1;
    std::vector<pid_t> workers;
    for (int w = 0; w < jobs; ++w) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            Log::setEcho(false);
            work(o, w, jobs, fds[1]);
            std::_Exit(0);
        }
        workers.push_back(pid);
    }
    ::close(fds[1]);
    auto started = std::chrono::steady_clock::now();
    long bouts = 0, failures = 0, steps = 0, undecided = 0;
    std::map<int, std::vector<std::uint64_t>> undecidedByArena;
    std::vector<std::uint64_t> running(static_cast<std::size_t>(jobs), 0);
    std::vector<Growth> growth;
    FILE* in = ::fdopen(fds[0], "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, in)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (line.starts_with("S ")) {
            int worker = 0;
            std::uint64_t seed = 0;
            std::sscanf(line.c_str(), "S %d %lu", &worker, &seed);
            if (worker >= 0 && worker < jobs) running[static_cast<std::size_t>(worker)] = seed;
        } else if (line.starts_with("B ")) {
            std::uint64_t seed = 0;
            int boutSteps = 0, arena = 0, ended = 0, used = 0;
            std::sscanf(line.c_str(), "B %lu %d %d %d %n", &seed, &boutSteps, &arena, &ended, &used);
            ++bouts;
            steps += boutSteps;
            std::string failure = line.substr(static_cast<std::size_t>(used));
            if (!failure.empty()) {
                ++failures;
                std::printf("FAIL seed %lu at step %d: %s\n  repeat: soak --bout %lu\n  or:     %s\n", seed, boutSteps,
                            failure.c_str(), seed, Bout(seed).gameCommand(boutSteps + 1).c_str());
            } else if (!ended) {
                ++undecided;
                undecidedByArena[arena].push_back(seed);
            }
        } else if (line.starts_with("M ")) {
            long at[3] = {}, kib[3] = {};
            std::sscanf(line.c_str(), "M %ld %ld %ld %ld %ld %ld", &at[0], &kib[0], &at[1], &kib[1], &at[2], &kib[2]);
            if (at[2] > at[1] && at[1] > at[0]) {
                growth.push_back({static_cast<double>(kib[2] - kib[0]) / static_cast<double>(at[2] - at[0]),
                                  static_cast<double>(kib[2] - kib[1]) / static_cast<double>(at[2] - at[1])});
            }
        }
    }
    std::fclose(in);
    for (std::size_t w = 0; w < workers.size(); ++w) {
        int status = 0;
        ::waitpid(workers[w], &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
        ++failures;
        std::uint64_t seed = running[w];
        std::printf("FAIL seed %lu: %s\n  repeat: soak --bout %lu\n", seed, describeStop(status, o).c_str(), seed);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %ld bouts, %ld failures, %ld undecided after %.0f s of game time; %ld steps (%.0f game seconds) "
                "in %.0f s on %d workers\n",
                bouts, failures, undecided, o.maxSeconds, steps, steps * Engine::kStep, seconds, jobs);
    if (!undecidedByArena.empty()) {
        std::printf("undecided by arena (arena: bouts, first seed):");
        for (const auto& [arena, seeds] : undecidedByArena) std::printf("  %d: %zu, %lu", arena, seeds.size(), seeds.front());
        std::printf("\n");
    }
    if (!growth.empty()) {
        double whole = 0, secondHalf = 0;
        for (const Growth& g : growth) {
            whole += g.whole;
            secondHalf += g.secondHalf;
        }
        auto n = static_cast<double>(growth.size());
        std::printf("memory growth per bout: %.2f KiB from bout %ld on, %.2f KiB over the second half (resident, mean "
                    "over workers)\n",
                    whole / n, kMemorySampleBouts, secondHalf / n);
    }
    return failures == 0 ? 0 : 1;
}

int repeatBout(const Options& o) {
    Result r = runBout(o.repeat, o.maxSteps());
    std::string verdict = !r.failure.empty() ? r.failure
                          : r.ended          ? "every check held"
                                             : "every check held; undecided at the game-time limit";
    std::printf("seed %lu: %d steps on arena %d, %s\n", r.seed, r.steps, r.arena, verdict.c_str());
    std::printf("game: %s\n", Bout(r.seed).gameCommand(r.steps + 1).c_str());
    return r.failure.empty() ? 0 : 1;
}

}  // namespace
}  // namespace ka

int main(int argc, char** argv) {
    ka::Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto number = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "error: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--bouts") o.bouts = std::atol(number());
        else if (arg == "--seconds") o.seconds = std::atof(number());
        else if (arg == "--jobs") o.jobs = std::atoi(number());
        else if (arg == "--first-seed") o.firstSeed = std::strtoull(number(), nullptr, 10);
        else if (arg == "--max-seconds") o.maxSeconds = std::atof(number());
        else if (arg == "--hang-seconds") o.hangSeconds = static_cast<unsigned>(std::atoi(number()));
        else if (arg == "--bout") o.repeat = std::strtoull(number(), nullptr, 10);
        else {
            std::fprintf(stderr, "usage: soak [--bouts N | --seconds S] [--jobs J] [--first-seed S] [--max-seconds S] "
                                 "[--hang-seconds S] | --bout SEED\n");
            return 2;
        }
    }
    if (!(o.maxSeconds > 0) || o.hangSeconds == 0) {
        std::fprintf(stderr, "error: --max-seconds and --hang-seconds need a positive value\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return o.repeat ? ka::repeatBout(o) : ka::soak(o);
}
