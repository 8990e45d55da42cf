#include "app/WindowRun.h"

#include <cstdio>

namespace ka {

int runWindow(Engine&, const RunOptions&) {
    std::fprintf(stderr, "error: this build has no window front end yet\n");
    return 1;
}

}  // namespace ka
