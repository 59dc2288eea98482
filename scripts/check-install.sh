#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves the whole tree elsewhere, and builds and runs
# three clients: one through find_package, one through pkg-config (both against the moved
# tree), and one that takes quantaro in with add_subdirectory.
#   scripts/check-install.sh [build directory]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
jobs=$(nproc)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/installed" > /dev/null
mv "$scratch/installed" "$scratch/moved"
prefix=$scratch/moved
test -f "$prefix/include/quantaro/unitcategory.h"
test ! -e "$prefix/include/quantaro/unitcategory_p.h"
export LD_LIBRARY_PATH="$prefix/lib:${LD_LIBRARY_PATH:-}"

echo "check-install: find_package client"
cmake -S "$root/tests/consumer" -B "$scratch/cmake-client" -DCMAKE_PREFIX_PATH="$prefix" > /dev/null
cmake --build "$scratch/cmake-client" --parallel "$jobs" > /dev/null
ctest --test-dir "$scratch/cmake-client" --output-on-failure

echo "check-install: pkg-config client"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
test "$(pkg-config --variable=prefix quantaro)" -ef "$prefix"
# shellcheck disable=SC2046
c++ -std=c++17 -fPIC "$root/tests/consumer/main.cpp" -o "$scratch/pkg-config-client" \
    $(pkg-config --cflags --libs quantaro)
"$scratch/pkg-config-client"

echo "check-install: add_subdirectory client"
# No build type given: quantaro must not set one in the parent's cache.
cmake -S "$root/tests/consumer/subproject" -B "$scratch/subproject-client" > /dev/null
cmake --build "$scratch/subproject-client" --parallel "$jobs" > /dev/null
ctest --test-dir "$scratch/subproject-client" --output-on-failure

if [ -x "$prefix/bin/quantaro" ]; then
    echo "check-install: the moved tool"
    test "$(env -u LD_LIBRARY_PATH "$prefix/bin/quantaro" 5 kJ kcal)" = "5 kJ = 1.19423 kcal"
fi
echo "check-install: all clients built and ran"
