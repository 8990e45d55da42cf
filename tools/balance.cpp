// Computer against computer across the weapon catalogue: a win-rate matrix, per-weapon win rates,
// pictures and a summary. See --help and the README.
#include <cstdlib>
#include <iostream>
#include "balance/BalanceOptions.h"
#include "balance/BalanceRun.h"

int main(int argc, char** argv) {
    ka::balance::BalanceOptions::Parsed parsed = ka::balance::BalanceOptions::parse({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        std::cerr << "error: " << parsed.error << " (see --help)\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << ka::balance::BalanceOptions::usage();
        return 0;
    }
    // Headless: no display and no sound card, even for the pictures.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return ka::balance::BalanceRun::run(parsed.options, std::cout, std::cerr);
}
