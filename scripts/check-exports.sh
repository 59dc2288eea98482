#!/usr/bin/env bash
# Fails when the shared library exports anything of quantaro's beyond the public handles:
# factories, unit kinds, the category data and the translation layer stay internal. Besides the
# handles' members: their qHash and QDebug operators, and the namespace's meta-object (the
# names of CategoryId and UnitId).
#   scripts/check-exports.sh build/src/libquantaro.so
set -euo pipefail
library=${1:?usage: check-exports.sh <libquantaro.so>}
public='(Unit|UnitCategory|Value|Converter|Query|Currency::lastConversionTableUpdate|Currency::conversionTableDate|Currency::missingRateReason)'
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
# The download module beside it, when the build has one, exports its entry point alone.
module=$(dirname "$library")/quantaro/libquantaro-download.so
if [ -e "$module" ]; then
    entries=$(nm -D --defined-only "$module" | awk '{ print $3 }')
    if [ "$entries" != quantaro_download_v1 ]; then
        echo "check-exports: $module exports more or other than quantaro_download_v1:" >&2
        printf '%s\n' "$entries" | sed 's/^/  /' >&2
        exit 1
    fi
fi
echo "check-exports: $(printf '%s\n' "$exported" | wc -l) symbols, all of the public handles"
