#!/usr/bin/env bash
# Pictures of the desktop program for the documentation: runs the in-process
# desktop test that uses the window only through mouse clicks and keys, on a
# virtual display at 1280 x 800, and copies what the screen showed into doc/:
# the start page, a model imported through the Import panel, its structure
# tree open, a part picked with its properties, the context menu, and a
# distance measured between two faces clicked in the view. Needs a
# build of the GL tests:
#   cmake --build build/ci -j4 --target TornavellGui_TornavellGuiGL_tests
#   VELTO_BUILD_DIR=build/ci scripts/make-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"
build="${VELTO_BUILD_DIR:-$VELTO_ROOT/build/dev}"
out="$(mktemp -d "${TMPDIR:-/tmp}/velto-screens.XXXXXX")"
trap 'rm -rf "$out"' EXIT
# One program start per process, as the test runner runs them.
for test in ModelImportedStructureAndRedraw MeasureExportAndSecondDocument; do
  VELTO_TEST_TMPDIR="$out" VELTO_BUILD_DIR="$build" \
    VELTO_TESTDATA_DIR="${VELTO_TESTDATA_DIR:-$(dirname "$VELTO_ROOT")/shared/testdata}" \
    "$VELTO_ROOT/scripts/with-display.sh" "$build/tests/TornavellGui_TornavellGuiGL_tests" \
    --gtest_filter="TornavellGuiGL_DesktopUserTest.$test"
done
mkdir -p doc
# The test's pictures, by what they show, under the documentation's names.
while read -r shot name; do
  cp "$out/DesktopUser_$shot.png" "doc/desktop-$name.png"
  echo "doc/desktop-$name.png"
done <<'LIST'
0_start 1_start
1_imported 2_imported
2_structure 3_structure
3_properties 4_picked
4_menu 5_menu
5_measured 6_measured
LIST
