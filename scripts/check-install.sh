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
# The installed headers are the public ones of src/ (every header not *_p.h), and the two the
# build writes.
expected_headers=$( (cd "$root/src" && ls -- *.h | grep -v '_p\.h$'; echo quantaro_export.h; echo quantaro_version.h) | sort)
installed_headers=$(cd "$prefix/include/quantaro" && ls | sort)
if [ "$installed_headers" != "$expected_headers" ]; then
    echo "the installed headers are not the public ones:" >&2
    diff <(printf '%s\n' "$expected_headers") <(printf '%s\n' "$installed_headers") >&2 || true
    exit 1
fi
cmp "$root/LICENSE" "$prefix/share/doc/quantaro/LICENSE"
export LD_LIBRARY_PATH="$prefix/lib:${LD_LIBRARY_PATH:-}"

echo "check-install: the package version file"
# find_package(Quantaro <version>) in a project of its own: 0 when the package serves it.
finds() {
    local config=$1 version=$2 dir
    dir=$(mktemp -d "$scratch/find.XXXXXX")
    printf 'cmake_minimum_required(VERSION 3.16)\nproject(find CXX)\nfind_package(Quantaro %s REQUIRED CONFIG PATHS "%s" NO_DEFAULT_PATH)\n' \
        "$version" "$config" > "$dir/CMakeLists.txt"
    cmake -S "$dir" -B "$dir/build" > /dev/null 2>&1
}
installed=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$prefix/lib/cmake/Quantaro/QuantaroConfigVersion.cmake")
IFS=. read -r major minor _ <<< "$installed"
# Before 1.0 every minor version has its own ABI: only the same major.minor is served.
for version in "$major.$minor" "$installed"; do
    finds "$prefix/lib/cmake/Quantaro" "$version" || { echo "a $installed package refuses $version" >&2; exit 1; }
done
for version in "$major.$((minor + 1))" "$major.9" "$((major + 1)).0"; do
    ! finds "$prefix/lib/cmake/Quantaro" "$version" || { echo "a $installed package serves $version" >&2; exit 1; }
done
if ((minor > 0)); then
    ! finds "$prefix/lib/cmake/Quantaro" "$major.$((minor - 1))" || { echo "a $installed package serves $major.$((minor - 1))" >&2; exit 1; }
fi
# The same version file made for a later minor version refuses the one installed.
later=$scratch/later/lib/cmake/Quantaro
mkdir -p "$later"
cp "$prefix/lib/cmake/Quantaro/"*.cmake "$later/"
sed -i "s/^set(PACKAGE_VERSION \".*\")$/set(PACKAGE_VERSION \"$major.9.0\")/" "$later/QuantaroConfigVersion.cmake"
! finds "$later" "$major.$minor" || { echo "a $major.9.0 package serves $major.$minor" >&2; exit 1; }

echo "check-install: find_package client"
cmake -S "$root/tests/consumer" -B "$scratch/cmake-client" -DCMAKE_PREFIX_PATH="$prefix" > /dev/null
cmake --build "$scratch/cmake-client" --parallel "$jobs" > /dev/null
ctest --test-dir "$scratch/cmake-client" --output-on-failure

echo "check-install: find_package client of the build tree"
cmake -S "$root/tests/consumer" -B "$scratch/build-tree-client" -DQuantaro_DIR="$build" > /dev/null
cmake --build "$scratch/build-tree-client" --parallel "$jobs" > /dev/null
test "$(sed -n 's/^Quantaro_DIR:[A-Z]*=//p' "$scratch/build-tree-client/CMakeCache.txt")" -ef "$build"
# It runs on the build tree's library, not on the installed one.
env -u LD_LIBRARY_PATH ldd "$scratch/build-tree-client/consumer" | grep "=> $build/.*libquantaro" > /dev/null
env -u LD_LIBRARY_PATH ctest --test-dir "$scratch/build-tree-client" --output-on-failure

echo "check-install: pkg-config client"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
test "$(pkg-config --variable=prefix quantaro)" -ef "$prefix"
# Qt Network is the shared library's own: none of its flags reach a client.
if [ -e "$prefix/lib/libquantaro.so" ] && pkg-config --cflags --libs quantaro | grep -i network; then
    echo "pkg-config hands Qt Network to clients of the shared library" >&2
    exit 1
fi
# shellcheck disable=SC2046
c++ -std=c++17 -fPIC "$root/tests/consumer/main.cpp" -o "$scratch/pkg-config-client" \
    $(pkg-config --cflags --libs quantaro)
"$scratch/pkg-config-client"

echo "check-install: add_subdirectory client"
# No build type given: quantaro must not set one in the parent's cache.
cmake -S "$root/tests/consumer/subproject" -B "$scratch/subproject-client" > /dev/null
cmake --build "$scratch/subproject-client" --parallel "$jobs" > /dev/null
ctest --test-dir "$scratch/subproject-client" --output-on-failure
# The parent installs what it names itself; quantaro as a subproject installs nothing.
cmake --install "$scratch/subproject-client" --prefix "$scratch/subproject-installed" > /dev/null
parent_installed=$(cd "$scratch/subproject-installed" && find . ! -type d | sort)
if [ "$parent_installed" != "./bin/consumer" ]; then
    echo "a parent of quantaro installs more than its own program:" >&2
    printf '%s\n' "$parent_installed" >&2
    exit 1
fi

if [ -x "$prefix/bin/quantaro" ]; then
    echo "check-install: the moved tool"
    test "$(env -u LD_LIBRARY_PATH "$prefix/bin/quantaro" 5 kJ kcal)" = "5 kJ = 1.19423 kcal"
    # The moved library and tool find the catalogues installed with them.
    test "$(env -u LD_LIBRARY_PATH LC_ALL=de_DE.UTF-8 LANGUAGE=de "$prefix/bin/quantaro" \
        --long 5 kJ kcal)" = "5 Kilojoule = 1,19423 Kilokalorien"
fi
module=$prefix/lib/quantaro/libquantaro-download.so
if grep -q '^QUANTARO_ONLINE_RATES:BOOL=ON$' "$build/CMakeCache.txt"; then
    echo "check-install: the download module"
    # Beside the library, all its libraries found, its one entry point its only export.
    test -f "$module"
    if ldd "$module" | grep 'not found'; then
        echo "the moved download module misses libraries" >&2
        exit 1
    fi
    test "$(nm -D --defined-only "$module" | awk '{ print $3 }')" = quantaro_download_v1
    # The moved library opens the moved module for a download: the moved tool converts
    # currency without a table, in a network namespace of its own where nothing is reachable.
    if [ -x "$prefix/bin/quantaro" ] && unshare --net true 2> /dev/null; then
        mkdir -p "$scratch/data"
        loaded=$(unshare --net env -u LD_LIBRARY_PATH LD_DEBUG=files \
            XDG_DATA_HOME="$scratch/data" XDG_DATA_DIRS="$scratch/data" \
            "$prefix/bin/quantaro" 1 USD EUR 2>&1 > /dev/null \
            | sed -n 's/.*file=\([^ ]*libquantaro-download\.so\) .*generating link map.*/\1/p' \
            | head -n 1 || true)
        test -n "$loaded" || { echo "the moved library opened no download module" >&2; exit 1; }
        test "$loaded" -ef "$module" || { echo "the moved library opened $loaded" >&2; exit 1; }
    else
        echo "check-install: no network namespace here, the module's loading left unchecked"
    fi
else
    test ! -e "$module"
fi
echo "check-install: all clients built and ran"
