#!/usr/bin/env bash
# Installs, builds (CI configuration) and runs the converter on a sample file:
# a STEP file into the native format and to STEP again, then the native file
# back to STEP. Usage: scripts/run-main.sh [file] (default: the repository's
# own sample, doc/samples/block-with-hole.step).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
# A file named relative to where the command was given.
SAMPLE="${1:-$VELTO_ROOT/doc/samples/block-with-hole.step}"
case "$SAMPLE" in /*) ;; *) SAMPLE="$PWD/$SAMPLE" ;; esac
if [ ! -f "$SAMPLE" ]; then
  echo "run-main.sh: $SAMPLE is no file: name a file to convert, or none for the sample" >&2
  exit 1
fi
cd "$VELTO_ROOT"
"$VELTO_ROOT/scripts/build.sh" ci
BUILD="$VELTO_ROOT/build/ci"
CONV="$BUILD/bin/tornavellconv"
OUT="$VELTO_ROOT/build/out"
mkdir -p "$OUT"
NAME="$(basename "${SAMPLE%.*}")"

echo "== tornavellconv: $SAMPLE -> native XML and STEP"
"$CONV" -i "$SAMPLE" -e "$OUT/$NAME.xml" "$OUT/$NAME.step"

echo "== tornavellconv: the native file back to STEP"
"$CONV" -i "$OUT/$NAME.xml" -e "$OUT/$NAME-back.stp"

echo "== written"
ls -l "$OUT/$NAME.xml" "$OUT/$NAME.step" "$OUT/$NAME-back.stp"
for F in "$SAMPLE" "$OUT/$NAME.step" "$OUT/$NAME-back.stp"; do
  echo "$F: $(grep -c 'MANIFOLD_SOLID_BREP(' "$F" || true) solids, $(grep -c 'ADVANCED_FACE(' "$F" || true) faces"
done
