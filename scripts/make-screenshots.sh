#!/usr/bin/env bash
# Pictures of the desktop program for the documentation: runs the in-process
# desktop test on a virtual display at 1280 x 800 and copies the pictures it
# takes into doc/. Needs a dev build of the GL tests:
#   ./scripts/build.sh dev -j3 TornavellGui_TornavellGuiGL_tests TornavellTestApp
#   scripts/make-screenshots.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"
build="${VELTO_BUILD_DIR:-$VELTO_ROOT/build/dev}"
out="$(mktemp -d "${TMPDIR:-/tmp}/velto-screens.XXXXXX")"
trap 'rm -rf "$out"' EXIT
VELTO_TEST_TMPDIR="$out" VELTO_BUILD_DIR="$build" \
  VELTO_TESTDATA_DIR="${VELTO_TESTDATA_DIR:-$(dirname "$VELTO_ROOT")/shared/testdata}" \
  "$VELTO_ROOT/scripts/with-display.sh" "$build/tests/TornavellGui_TornavellGuiGL_tests" \
  --gtest_filter='TornavellGuiGL_AsAUserTest.*'
mkdir -p doc
for shot in "$out"/TornavellGuiGL_AsAUser_*.png; do
  name="$(basename "$shot")"
  cp "$shot" "doc/desktop-${name#TornavellGuiGL_AsAUser_}"
  echo "doc/desktop-${name#TornavellGuiGL_AsAUser_}"
done
