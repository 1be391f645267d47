#!/usr/bin/env bash
# The IFC jobs of the speed bar, each file converted by tornavellconv beside
# web-ifc meshing it, both pinned to the same cores, in turn, median of 3
# (Tornavell/bench/peer_files.py): peer seconds / ours, above 1 ours ahead.
#
#   LINDEN - Kozijnen.ifc to STEP: buildingsmart-community/
#     Community-Sample-Test-Files, "IFC 2.3.0.1 (IFC 2x3)/Schependomlaan/
#     Coordination model and subcontractors models/BIMsight Projectdata1/
#     LINDEN - Kozijnen.ifcZIP", unzipped (Tekla Structures 20.1, 1,438
#     window frames: chains of cuts of extrusions)
#   ISSUE_021_Mini Project.ifc to OBJ: ThatOpen/engine_web-ifc
#     tests/ifcfiles/public
#   AC14-FZK-Haus.ifc to OBJ: the shared test data (testdata/ifc)
#   LargeTriangulatedCoordinates.ifc to OBJ: xBimTeam/XbimEssentials
#     Tests/TestFiles
#
# Usage: ifc_peer_bar.sh [--cores 14] [--build DIR] FOLDER
# FOLDER holds the public files under the names above; a file missing from
# it is left out, and said. Nothing here is run by CI.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(dirname "$(dirname "$HERE")")"
OPTIONS=()
while [ $# -gt 1 ]; do
  OPTIONS+=("$1" "$2")
  shift 2
done
FOLDER="${1:?usage: ifc_peer_bar.sh [--cores 14] [--build DIR] FOLDER}"
JOBS=()
for JOB in "LINDEN - Kozijnen.ifc:stp" "ISSUE_021_Mini Project.ifc:obj" "AC14-FZK-Haus.ifc:obj" "LargeTriangulatedCoordinates.ifc:obj"; do
  NAME="${JOB%:*}"
  FILE="$FOLDER/$NAME"
  # The house is in the shared test data beside the checkout.
  [ -e "$FILE" ] || [ "$NAME" != "AC14-FZK-Haus.ifc" ] || FILE="$ROOT/../shared/testdata/ifc/$NAME"
  if [ -e "$FILE" ]; then
    JOBS+=("$FILE:${JOB##*:}")
  else
    echo "left out: no $FILE" >&2
  fi
done
exec python3 "$ROOT/Tornavell/bench/peer_files.py" "${OPTIONS[@]}" "${JOBS[@]}"
