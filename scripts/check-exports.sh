#!/usr/bin/env bash
# Fails when the shared library exports anything of quantaro's beyond the public handles:
# factories, unit kinds, the category data and the translation layer stay internal. Besides the
# handles' members: their qHash and QDebug operators, and the namespace's meta-object (the
# names of CategoryId and UnitId).
#   scripts/check-exports.sh build/src/libquantaro.so
set -euo pipefail
library=${1:?usage: check-exports.sh <libquantaro.so>}
public='(Unit|UnitCategory|Value|Converter|Query|Currency::lastConversionTableUpdate|Currency::conversionTableDate)'
exported=$(nm -D --defined-only "$library" | c++filt | cut -d' ' -f3- | grep 'Quantaro::' || true)
leaks=$(printf '%s\n' "$exported" | sed -E 's/\(.*//' | sort -u \
    | grep -v -E "^((vtable|typeinfo|typeinfo name) for )?Quantaro::$public(::|$)" \
    | grep -v -E "^Quantaro::(qHash|operator<<|staticMetaObject)$" || true)
if [ -z "$exported" ]; then
    echo "check-exports: $library exports no quantaro symbol at all" >&2
    exit 1
fi
if [ -n "$leaks" ]; then
    echo "check-exports: $library exports internals:" >&2
    printf '%s\n' "$leaks" | sed 's/^/  /' >&2
    exit 1
fi
echo "check-exports: $(printf '%s\n' "$exported" | wc -l) symbols, all of the public handles"
