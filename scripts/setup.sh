#!/usr/bin/env bash
# Installs whatever quantaro needs that this Debian machine lacks, then configures build/ and
# builds into it, quietly: by default the library, its catalogues and the tool; with --tests
# everything, tests included.
#   scripts/setup.sh [--tests] [extra cmake arguments]
#   scripts/setup.sh --packages <debian package>...   only install those, if missing
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0
    echo "setup: installing ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$@" > /dev/null
}

# The German end-to-end test runs the tool under de_DE.UTF-8; Debian generates only the
# locales enabled in /etc/locale.gen.
ensure_locale() {
    local name=$1 normalized
    normalized=$(echo "$name" | sed 's/UTF-8$/utf8/')
    locale -a 2>/dev/null | grep -qx -e "$name" -e "$normalized" && return 0
    install_missing locales
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    if grep -q "^# *$name UTF-8" /etc/locale.gen; then
        "${sudo[@]}" sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name UTF-8" /etc/locale.gen; then
        echo "$name UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen > /dev/null
    fi
    "${sudo[@]}" locale-gen > /dev/null
}

if [ "${1:-}" = "--packages" ]; then
    shift
    install_missing "$@"
    exit 0
fi

targets=(--target quantaro quantaro_catalogues quantaro_tool)
test_packages=()
if [ "${1:-}" = "--tests" ]; then
    shift
    targets=()
    # CLDR's unit data, which tst_cldrids checks the converter's CLDR unit ids against.
    test_packages=(unicode-cldr-core)
fi

install_missing cmake g++ make pkg-config qtbase5-dev gettext "${test_packages[@]}"
ensure_locale de_DE.UTF-8

# Quiet on success; on failure the log says what went wrong.
log=$root/build/setup.log
mkdir -p "$root/build"
if ! { cmake -S "$root" -B "$root/build" "$@" && \
       cmake --build "$root/build" --parallel "$(nproc)" "${targets[@]}"; } > "$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "setup: failed; the whole log is $log" >&2
    exit 1
fi
