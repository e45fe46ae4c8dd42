# The Debian packages the program and its tests need, and the one way they are
# installed: only those missing, so a machine that has them all asks apt nothing.
# Sourced by start.sh and setup.sh.

# What building and running the program needs.
program_packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libzip-dev libpugixml-dev
                  fonts-dejavu-core xdg-utils)
# What the test suite and the benchmarks need besides: the readers of the
# written files, the X server and a small window manager for the window-system
# tests, the stick's file system and a file system that ignores permissions for
# the save tests.
test_packages=(libbenchmark-dev python3 python3-docx python3-openpyxl xauth xvfb twm x11-utils poppler-utils
               exfat-fuse exfatprogs bindfs)
# The fuzz targets: clang and its libFuzzer (libclang_rt.fuzzer of Debian 12's clang).
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
    local installed missing=() p
    # dpkg-query fails for a package it has never heard of: only what it prints counts.
    installed=" $(dpkg-query -W -f='${Package}:${db:Status-Status} ' "$@" 2>/dev/null || true) "
    for p in "$@"; do
        [[ "$installed" == *" $p:installed "* ]] || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    # Through env, since sudo drops the caller's environment.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Whether the build folder $1 was set up for Ninja (by a configuration that may
# not have finished).
ninja_cache() {
    grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$1/CMakeCache.txt"
}

# Whether the build folder $1 is configured, with Ninja, and its configuration
# finished: a failed one leaves the cache but no build.ninja.
configured() {
    ninja_cache "$1" && [ -f "$1/build.ninja" ]
}

# Configures the build folder $1 with Ninja and the options after it; a folder
# configured by another generator is configured afresh. build.ninja goes first,
# so a configuration that fails is redone the next time.
configure() {
    local build="$1"
    shift
    ninja_cache "$build" || rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
    rm -f "$build/build.ninja"
    cmake -S . -B "$build" -G Ninja "$@"
}

# The program's own build in folder $1, as the start command needs it: configured
# unless it already is, without the tests and benchmarks (their tools are not
# installed by the start command) and without the fuzz build's clang.
prepare_program_build() {
    configured "$1" || configure "$1" -DVORLUX_TESTS=OFF -DVORLUX_FUZZ=OFF
}
