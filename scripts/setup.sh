#!/usr/bin/env bash
# Installs whatever quantaro needs that this Debian machine lacks, then configures and builds
# into build/. Quick and quiet when everything is already there.
#   scripts/setup.sh [extra cmake arguments]
set -euo pipefail

packages=(cmake g++ make qtbase5-dev gettext libbenchmark-dev)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# Configure messages go to stdout and are dropped; errors reach stderr.
cmake -S "$root" -B "$root/build" "$@" > /dev/null
cmake --build "$root/build" --parallel "$(nproc)"
