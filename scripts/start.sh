#!/usr/bin/env bash
# Sets up, builds and starts the program: only the program and its data folders
# are built, so a start with nothing changed shows the start window at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${program_packages[@]}"
prepare_program_build build
cmake --build build --target vorlux_program
exec build/vorlux/vorlux "$@"
