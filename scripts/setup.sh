#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need (only when one is
# missing) and builds everything, the tests and benchmarks included, into build/
# (or, with VORLUX_SANITIZE=ON, into build-sanitize/; or, with VORLUX_FUZZ=ON,
# the fuzz targets with clang and libFuzzer into build-fuzz/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

sanitize="${VORLUX_SANITIZE:-OFF}"
fuzz="${VORLUX_FUZZ:-OFF}"
packages=("${program_packages[@]}" "${test_packages[@]}")
[ "$fuzz" = "ON" ] && packages+=("${fuzz_packages[@]}")
install_missing "${packages[@]}"

build="build"
options=(-DVORLUX_SANITIZE="$sanitize" -DVORLUX_TESTS=ON)
[ "$sanitize" = "ON" ] && build="build-sanitize"
if [ "$fuzz" = "ON" ]; then
    build="build-fuzz"
    options=(-DVORLUX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
fi
# Configured each time, so tools installed since the last configuration (the
# X server, the benchmark library) are found.
configure "$build" "${options[@]}"
cmake --build "$build"
