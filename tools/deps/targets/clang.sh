# The desktop (x86-64 here) with clang 14 instead of g++: the cross-build check compares the two
# compilers' matches. Built like the native target: -O2 with Box2D's assertions on.
KA_TARGET_PACKAGES=(clang-14)
KA_TARGET_RECIPES=(box2d)
KA_TARGET_CMAKE_WRAPPER=()
KA_TARGET_BUILD_TYPE=None
KA_TARGET_CMAKE_ARGS=(-DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_CXX_FLAGS=-O2)

# The tool chain's version: part of every cache key.
ka_target_identity() { clang++-14 --version | head -n 1; uname -m; }

ka_target_find_argument() { (IFS=';'; echo "-DCMAKE_PREFIX_PATH=$*"); }
