#!/usr/bin/env bash
# The corpus check over every corpus doc/corpus.md gives a summary line of,
# one run per corpus: NAME.jsonl and NAME.md in OUT.
#
#   corpus_rerun.sh [--build DIR] [--out DIR] [--only NAME[,NAME...]] [-j N]
#
# CORPORA (required) holds each repository's files as
# doc/corpus.md says how to take them, under the names below. The converter
# judged is --build's (default: this checkout's build/ci); the readers and the
# peer are this checkout's (build/ci/bin/vrml_coin_oracle,
# build/bench/bench/bench_BRepWriters_FiguresPeer and bench_DXF_ModelFigures),
# the DXF reader's driver too: build them first.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
CORPORA=${CORPORA:?"set CORPORA to the folder corpus_take.sh filled"}
BUILD=$ROOT/build/ci
OUT=$ROOT/build/corpus
ONLY=
JOBS=4
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) BUILD=$2; shift 2 ;;
    --out) OUT=$2; shift 2 ;;
    --only) ONLY=,$2,; shift 2 ;;
    -j) JOBS=$2; shift 2 ;;
    *) echo "corpus_rerun.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done

# name | options | folders under CORPORA
RUNS=(
  "castle-engine||castle-engine"
  "universal_robot||universal_robot"
  "PrusaSlicer||PrusaSlicer"
  "openscad||openscad"
  "ezdxf||ezdxf"
  "LibreCAD||LibreCAD"
  "cadquery||cadquery"
  "jscad||jscad"
  "occt-step|--roundtrip|occt/data/step"
  "occt-iges|--roundtrip|occt/data/iges"
  "occt-brep|--roundtrip|occt/data/brep"
  # An even sample of 300 of the 1,487: the figures doc/corpus.md gives.
  "occt-brep-300|--roundtrip --sample 300|occt/data/brep"
  "opennurbs|--roundtrip|opennurbs"
  "ifcos|--roundtrip|ifcos"
  "webifc|--roundtrip|webifc"
  "xbim|--roundtrip|xbim"
  "osbim|--roundtrip|osbim"
)
# A corpus whose run fails is named at the end; the others still run.
failed=()
for run in "${RUNS[@]}"; do
  IFS='|' read -r name options folders <<< "$run"
  [[ -z "$ONLY" || "$ONLY" == *",$name,"* ]] || continue
  paths=()
  for folder in $folders; do paths+=("$CORPORA/$folder"); done
  # shellcheck disable=SC2086 # the options are words
  python3 "$HERE/corpus_check.py" --build "$BUILD" -j "$JOBS" $options --out "$OUT" --label "$name" "${paths[@]}" ||
    failed+=("$name")
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "corpus_rerun.sh: the check failed on ${failed[*]}" >&2
  exit 1
fi
