#!/usr/bin/env bash
# Wall time of one tool query against a bare QCoreApplication program that prints one line,
# run alternately so that both see the same machine:
#   bench/walltime.sh [build directory with the benchmarks, default build-bench] [runs, default 50]
# Prints the median of each and their ratio. Timings move with the machine's load: CI prints
# them, nothing compares them with a limit.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
runs=${2:-50}
tool=$build/tools/quantaro
bare=$build/bench/bare_program
for binary in "$tool" "$bare"; do
    [ -x "$binary" ] || { echo "walltime.sh: $binary is not built" >&2; exit 1; }
done
export LC_ALL=C.UTF-8 LANGUAGE= TALVEN_NO_DOWNLOAD=1

# Microseconds one run of a command took.
elapsed() {
    local start=$EPOCHREALTIME
    "$@" > /dev/null
    local end=$EPOCHREALTIME
    echo $(((${end/./} - ${start/./})))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One run of each first, so neither pays for a cold page cache.
elapsed "$tool" 5 kJ kcal > /dev/null
elapsed "$bare" > /dev/null
for ((i = 0; i < runs; ++i)); do
    elapsed "$tool" 5 kJ kcal >> "$work/tool"
    elapsed "$bare" >> "$work/bare"
done
toolMedian=$(median < "$work/tool")
bareMedian=$(median < "$work/bare")
echo "Wall time, median of $runs alternating runs"
printf '%-58s %9s us\n' "tool process \"quantaro 5 kJ kcal\"" "$toolMedian"
printf '%-58s %9s us\n' "bare QCoreApplication program" "$bareMedian"
awk -v t="$toolMedian" -v b="$bareMedian" \
    'BEGIN { printf "%-58s %9.2f\n", "tool / bare program", t / b }'
