# 64-bit ARM Linux (a phone's processor) through Debian's cross compiler; the game's other
# libraries come from Debian's arm64 packages (multiarch, tools/setup.sh ka_enable_arm64). Run
# under qemu-user by the cross-build check. Built like the desktop's: -O2 with assertions on.
KA_TARGET_PACKAGES=(g++-aarch64-linux-gnu)
KA_TARGET_RECIPES=(box2d)
KA_TARGET_CMAKE_WRAPPER=()
KA_TARGET_BUILD_TYPE=None
KA_TARGET_CMAKE_ARGS=(-DCMAKE_TOOLCHAIN_FILE="$root/tools/cross/aarch64-linux-gnu.cmake" -DCMAKE_CXX_FLAGS=-O2)

# The tool chain's version and its CMake file: part of every cache key.
ka_target_identity() { aarch64-linux-gnu-g++ --version | head -n 1; cat "$root/tools/cross/aarch64-linux-gnu.cmake"; }

ka_target_find_argument() { (IFS=';'; echo "-DCMAKE_PREFIX_PATH=$*"); }
