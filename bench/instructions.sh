#!/usr/bin/env bash
# Instruction counts per operation under callgrind: they repeat exactly from run to run, where
# timings on a shared machine move by tens of percent.
#   bench/instructions.sh [build directory with the benchmarks, default build-bench]
# Each in-process figure is the difference of two runs of bench/instructions.cpp with a
# different repeat count, less the same difference for a loop with an empty body (or, for
# the names path, one walking the same table), divided by the operations added: what is left
# is the cost of one operation, without start-up or harness.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build-bench}" && pwd)
program=$build/bench/instructions
tool=$build/tools/quantaro
bare=$build/bench/bare_program
for binary in "$program" "$tool" "$bare"; do
    [ -x "$binary" ] || { echo "instructions.sh: $binary is not built" >&2; exit 1; }
done
command -v valgrind > /dev/null || { echo "instructions.sh: valgrind is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One language for every run: no catalogue is loaded, and numbers render as in C.
export LC_ALL=C.UTF-8 LANGUAGE= TALVEN_NO_DOWNLOAD=1

# The instructions a command executed, all of them or (with --loop) those in measureLoop().
instructions() {
    local options=()
    if [ "$1" = "--loop" ]; then
        options=(--collect-atstart=no --toggle-collect=measureLoop)
        shift
    fi
    local stdin=/dev/null
    if [ "$1" = "--stdin" ]; then
        stdin=$2
        shift 2
    fi
    valgrind --tool=callgrind "${options[@]}" --callgrind-out-file="$work/out" "$@" \
        < "$stdin" > "$work/stdout" 2> "$work/stderr" \
        || { cat "$work/stderr" >&2; echo "instructions.sh: $* failed" >&2; exit 1; }
    sed -n 's/^summary: *//p' "$work/out"
}

# (a(high) - a(low) - (b(high) - b(low))) / (operations per repeat * (high - low))
perOperation() {
    local operation=$1 baseline=$2 perRepeat=$3 low=$4 high=$5
    local a1 a2 b1 b2
    a1=$(instructions --loop "$program" "$operation" "$low")
    a2=$(instructions --loop "$program" "$operation" "$high")
    b1=$(instructions --loop "$program" "$baseline" "$low")
    b2=$(instructions --loop "$program" "$baseline" "$high")
    awk -v a1="$a1" -v a2="$a2" -v b1="$b1" -v b2="$b2" -v n="$perRepeat" -v d="$((high - low))" \
        'BEGIN { printf "%.0f\n", ((a2 - a1) - (b2 - b1)) / (n * d) }'
}

# A figure, and the most it may be where there is a target.
row() { printf '%-58s %12s instr%s\n' "$1" "$2" "${3:+   (target <= $3)}"; }

echo "Instructions per operation (callgrind, LC_ALL=C.UTF-8)"
row "names -> number (15 everyday conversions, per conversion)" \
    "$(perOperation names empty15 15 100 200)" 600
row "convert with resolved units (category.convert)" "$(perOperation resolved empty 1 1000 2000)" 120
row "a conversion by names (Value(5, unit(\"kJ\")) to \"kcal\")" \
    "$(perOperation byname empty 1 100 200)" 450
row "converter-wide unit lookup (per name)" "$(perOperation lookup empty15 30 100 200)" 120
row "parse + convert \"5 kJ in kcal\" (beyond the conversion)" \
    "$(perOperation parse byname 1 100 200)" 1500
row "  the same, read through results()" "$(perOperation parselist byname 1 100 200)"
row "  the same asked as \"how many kcal in 5 kJ?\"" \
    "$(perOperation parsequestion byname 1 100 200)" 3000
row "parse + convert \"1 1/2 cups in ml\" (beyond the conversion)" \
    "$(perOperation parsefraction bynamefraction 1 100 200)" 3000
row "Value::toString (5 kcal)" "$(perOperation render empty 1 100 200)"
row "Value::toSymbolString (5 kcal)" "$(perOperation symbolrender empty 1 100 200)"

first=$(instructions --loop "$program" construct 1)
three=$(instructions --loop "$program" construct 3)
empty=$(instructions --loop "$program" empty 1)
row "first converter of a process (binds the domain)" "$((first - empty))"
row "every later converter" "$(((three - first) / 2))"
firstLookup=$(instructions --loop "$program" firstlookup 1)
row "first converter and its first exact lookup (\"kcal\")" "$((firstLookup - empty))" 1500000
row "first suggestion of a converter, building what it needs" \
    "$(perOperation firstsuggestion empty 1 1 3)" 6000000

queries=("5 kJ kcal" "100 km/h to mph" "5kJ in kcal" "90 ms s" "8 l/100 km mpg" "1 atm psi"
         "4 Bft m/s" "500 nm eV" "60 RPM Hz" "1.5e3 kV V" "1 lb/ft³ kg/m³" "3 d h")
for count in 10000 20000; do
    for ((i = 0; i < count; ++i)); do
        printf '%s\n' "${queries[i % ${#queries[@]}]}"
    done > "$work/queries$count"
done
batch10=$(instructions --stdin "$work/queries10000" "$tool" -)
[ "$(wc -l < "$work/stdout")" -eq 10000 ] || { echo "instructions.sh: the tool failed a query" >&2; exit 1; }
batch20=$(instructions --stdin "$work/queries20000" "$tool" -)
row "tool batch query, beyond start-up (per query)" "$(((batch20 - batch10) / 10000))"
row "tool batch, 10,000 queries, start-up included (per query)" "$((batch10 / 10000))" 8000
row "program: start, converter, one conversion by names, exit" \
    "$(instructions "$program" startup 1)" 6000000
row "tool process: start, one conversion, exit" "$(instructions "$tool" 5 kJ kcal)" 7000000
# The same in German, with the build tree's catalogue, where the locale is there to ask for.
if locale -a 2> /dev/null | grep -qix 'de_DE.utf-\?8'; then
    german=$(LC_ALL=de_DE.UTF-8 instructions "$tool" 5 kJ kcal)
    grep -q '1,19423 kcal' "$work/stdout" \
        || { echo "instructions.sh: the German tool did not answer in German" >&2; exit 1; }
    row "  the same under LC_ALL=de_DE.UTF-8" "$german" 14000000
else
    echo "instructions.sh: no de_DE.UTF-8 locale, the German row is not measured" >&2
fi
row "bare QCoreApplication program: start, print, exit" "$(instructions "$bare")"
if [ -x /usr/bin/time ]; then
    rss=$(/usr/bin/time -f %M "$tool" 5 kJ kcal 2>&1 > /dev/null | tail -n 1)
    bareRss=$(/usr/bin/time -f %M "$bare" 2>&1 > /dev/null | tail -n 1)
    printf '%-58s %12s KiB   (target <= 10240)\n' "tool process, peak RSS" "$rss"
    printf '%-58s %12s KiB\n' "bare QCoreApplication program, peak RSS" "$bareRss"
fi
# Shared objects the loader maps for a query without a table currency, against the bare
# program's: the difference should be libquantaro alone.
mapped() { LD_DEBUG=files "$@" 2>&1 > /dev/null | sed -n 's/^[[:space:]]*[0-9]*:[[:space:]]*file=\([^ ]*\) .*generating link map.*/\1/p' | sort -u; }
mapped "$tool" 5 kJ kcal > "$work/tool.so"
mapped "$bare" > "$work/bare.so"
printf '%-58s %12s   (bare program %s; beyond it: %s)\n' "shared objects mapped, one query" \
    "$(wc -l < "$work/tool.so")" "$(wc -l < "$work/bare.so")" \
    "$(comm -23 "$work/tool.so" "$work/bare.so" | tr '\n' ' ')"
