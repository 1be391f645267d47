#!/usr/bin/env bash
# Builds oneTBB from Debian's own source package with ThreadSanitizer
# instrumentation, for the tsan preset only: Debian's libtbb is not
# instrumented, so the sanitizer cannot see TBB's hand-overs between threads
# and reports every task's first touch of shared data as a race.
#
# The result is cached outside the checkout (like ccache), keyed by the
# installed libtbb-dev version, so a second build or a fresh clone reuses it.
# Prints the install prefix on its last line.
#
# The deb-src entry lives in a private apt configuration used by this script
# alone; the machine's sources stay as they are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

VERSION="$(dpkg-query -W -f='${Version}' libtbb-dev)"
CACHE_ROOT="${VELTO_TSAN_TBB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velto/onetbb-tsan}"
PREFIX="$CACHE_ROOT/$VERSION"
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$CACHE_ROOT"
exec 9>"$CACHE_ROOT/.lock"
flock 9 # one build at a time on the machine; the others wait and reuse it
if [ -f "$PREFIX/.complete" ]; then
  echo "$PREFIX"
  exit 0
fi

WORK="$(mktemp -d "$CACHE_ROOT/build.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

SRC="$(velto_debian_source "$WORK" onetbb "$VERSION" build-tsan-tbb)"

echo "build-tsan-tbb: building with TBB_SANITIZE=thread" >&2
cmake -S "$SRC" -B "$WORK/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DCMAKE_INSTALL_LIBDIR=lib \
  -DTBB_SANITIZE=thread \
  -DTBB_TEST=OFF -DTBB_EXAMPLES=OFF -DTBB_STRICT=OFF \
  -DTBBMALLOC_BUILD=ON -DTBBMALLOC_PROXY_BUILD=OFF >&2
cmake --build "$WORK/build" -j "${VELTO_TSAN_TBB_JOBS:-4}" >&2
cmake --install "$WORK/build" >&2
touch "$PREFIX/.complete"
echo "$PREFIX"
