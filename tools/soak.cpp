// Long randomised runs of the real fight, computer against computer, with the invariants checked
// at every step. Each bout is its own seeded run: the seed draws the mode, arena, weapons and
// levels, so that any failure is repeated by its seed alone.
//   soak [--bouts N | --seconds S] [--jobs J] [--first-seed S] [--max-steps N]
//   soak --bout SEED          repeat one bout, with its checks, and say what it found
// Prints one line per failure with the command lines that repeat it, then a summary.
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "state/GameManagerFields.h"
#include "state/barre.h"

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
    int maxSteps = 20000;
    std::uint64_t repeat = 0;
};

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
    bool ended = false;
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
    if (result.failure.empty() && !result.ended) result.failure = "the bout did not end in " + std::to_string(maxSteps) + " steps";
    std::filesystem::remove_all(data);
    return result;
}

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// One worker's share: bouts first + k·jobs. Writes one line per bout to the pipe, then its memory.
void work(const Options& o, int worker, int jobs, int out) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(o.seconds);
    long firstMemory = 0;
    long done = 0;
    for (long i = worker; o.seconds > 0 || i < o.bouts; i += jobs) {
        if (o.seconds > 0 && std::chrono::steady_clock::now() > deadline) break;
        // Said first, so that a bout that takes the worker down is still named.
        std::string starting = "S " + std::to_string(worker) + " " + std::to_string(o.firstSeed + static_cast<std::uint64_t>(i)) + "\n";
        if (::write(out, starting.data(), starting.size()) < 0) std::_Exit(3);
        Result r = runBout(o.firstSeed + static_cast<std::uint64_t>(i), o.maxSteps);
        if (++done == 10) firstMemory = residentKilobytes();  // after the caches have filled
        std::string line = "B " + std::to_string(r.seed) + " " + std::to_string(r.steps) + " " + r.failure + "\n";
        if (::write(out, line.data(), line.size()) < 0) std::_Exit(3);
    }
    std::string memory = "M " + std::to_string(done) + " " + std::to_string(firstMemory) + " " +
                         std::to_string(residentKilobytes()) + "\n";
    if (::write(out, memory.data(), memory.size()) < 0) std::_Exit(3);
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
    long bouts = 0, failures = 0, steps = 0, growthSamples = 0;
    std::vector<std::uint64_t> running(static_cast<std::size_t>(jobs), 0);
    double growthPerBout = 0;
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
            int boutSteps = 0, used = 0;
            std::sscanf(line.c_str(), "B %lu %d %n", &seed, &boutSteps, &used);
            ++bouts;
            steps += boutSteps;
            std::string failure = line.substr(static_cast<std::size_t>(used));
            if (!failure.empty()) {
                ++failures;
                std::printf("FAIL seed %lu at step %d: %s\n  repeat: soak --bout %lu\n  or:     %s\n", seed, boutSteps,
                            failure.c_str(), seed, Bout(seed).gameCommand(boutSteps + 1).c_str());
            }
        } else if (line.starts_with("M ")) {
            long done = 0, first = 0, last = 0;
            std::sscanf(line.c_str(), "M %ld %ld %ld", &done, &first, &last);
            if (done > 20 && first > 0) {
                growthPerBout += static_cast<double>(last - first) / static_cast<double>(done - 10);
                ++growthSamples;
            }
        }
    }
    std::fclose(in);
    bool workerFailed = false;
    for (std::size_t w = 0; w < workers.size(); ++w) {
        int status = 0;
        ::waitpid(workers[w], &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
        workerFailed = true;
        ++failures;
        std::uint64_t seed = running[w];
        std::printf("FAIL seed %lu: the worker stopped abnormally (%s %d)\n  repeat: soak --bout %lu\n", seed,
                    WIFSIGNALED(status) ? "signal" : "status", WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status), seed);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %ld bouts, %ld failures, %ld steps (%.0f game seconds) in %.0f s on %d workers\n", bouts, failures,
                steps, steps * Engine::kStep, seconds, jobs);
    if (growthSamples > 0) {
        std::printf("memory growth per bout: %.2f KiB (resident, mean over workers)\n", growthPerBout / growthSamples);
    }
    return failures == 0 && !workerFailed ? 0 : 1;
}

int repeatBout(const Options& o) {
    Result r = runBout(o.repeat, o.maxSteps);
    std::printf("seed %lu: %d steps, %s\n", r.seed, r.steps, r.failure.empty() ? "every check held" : r.failure.c_str());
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
        else if (arg == "--max-steps") o.maxSteps = std::atoi(number());
        else if (arg == "--bout") o.repeat = std::strtoull(number(), nullptr, 10);
        else {
            std::fprintf(stderr, "usage: soak [--bouts N | --seconds S] [--jobs J] [--first-seed S] [--max-steps N] | --bout SEED\n");
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return o.repeat ? ka::repeatBout(o) : ka::soak(o);
}
