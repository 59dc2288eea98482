#!/usr/bin/env bash
# Fails when the library's files include each other in a circle. A component is a name with
# its files: unit.h, unit_p.h and unit.cpp are "unit". Arrows point from a component to those
# whose headers it includes; the layers go translation, units, categories, converter, query,
# and an arrow back up is allowed only where the public API needs it:
#   unit -> unitcategory   Unit::category() returns the unit's category
#   value -> converter     Value(qreal, UnitId) finds the unit through the process converter
#   scripts/check-includes.sh
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root/src"
allowed=$'unit unitcategory\nvalue converter'

component() {
    local name=${1##*/}
    name=${name%.in}
    name=${name%.*}
    echo "${name%_p}"
}

edges=$(
    for file in *.h *.cpp *.h.in download/*.cpp; do
        [ -e "$file" ] || continue
        from=$(component "$file")
        sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | while read -r header; do
            [ -e "$header" ] || continue # generated (config_p.h) or outside src/
            to=$(component "$header")
            [ "$from" = "$to" ] || echo "$from $to"
        done
    done | sort -u | grep -v -x -F -f <(printf '%s\n' "$allowed") || true
)
if ! loops=$(printf '%s\n' "$edges" | tsort 2>&1 > /dev/null) || [ -n "$loops" ]; then
    echo "check-includes: components of src/ include each other in a circle:" >&2
    printf '%s\n' "$loops" | grep -v "input contains a loop" | sed "s/^tsort: //; s/^/  /" >&2
    exit 1
fi
echo "check-includes: $(printf '%s\n' "$edges" | wc -l) arrows between the components of src/, no circle"
