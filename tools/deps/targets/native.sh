# The desktop itself (x86-64 here) with the host's g++. Box2D is built here too rather than taken
# from libbox2d-dev, so that its rotations use the game's portable trigonometry (patches/box2d).
# Like Debian's own package: -O2 with Box2D's assertions on.
KA_TARGET_PACKAGES=(g++)
KA_TARGET_RECIPES=(box2d)
KA_TARGET_CMAKE_WRAPPER=()
KA_TARGET_BUILD_TYPE=None
KA_TARGET_CMAKE_ARGS=(-DCMAKE_CXX_FLAGS=-O2)

# The tool chain's version: part of every cache key.
ka_target_identity() { g++ --version | head -n 1; uname -m; }

ka_target_find_argument() { (IFS=';'; echo "-DCMAKE_PREFIX_PATH=$*"); }
