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

# Debian's source list, with deb-src added, in a private apt state.
APT_DIR="$WORK/apt"
mkdir -p "$APT_DIR/lists/partial" "$APT_DIR/archives/partial"
SRC_LIST="$APT_DIR/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  case "$f" in
    *.sources)
      # deb822: each stanza's URIs, suites and components.
      awk '
        /^Types:/ { types=$0 } /^URIs:/ { uri=$2 } /^Suites:/ { $1=""; suites=$0 }
        /^Components:/ { $1=""; comps=$0 }
        /^$/ { if (uri != "" && types ~ /deb/) { n=split(suites, s, " "); for (i=1;i<=n;i++) print "deb-src " uri " " s[i] comps } uri="" }
        END { if (uri != "" && types ~ /deb/) { n=split(suites, s, " "); for (i=1;i<=n;i++) print "deb-src " uri " " s[i] comps } }
      ' "$f" ;;
    *.list) sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f" ;;
  esac
done | grep -E 'debian(-security)?[[:space:]]' > "$SRC_LIST" || true
if [ ! -s "$SRC_LIST" ]; then
  echo "build-tsan-tbb: no Debian archive in the apt sources" >&2
  exit 1
fi
APT_OPTS=(-o Dir::Etc::SourceList="$SRC_LIST" -o Dir::Etc::SourceParts=/dev/null
          -o Dir::State::Lists="$APT_DIR/lists" -o Dir::Cache::Archives="$APT_DIR/archives"
          -o APT::Sandbox::User=root)
echo "build-tsan-tbb: fetching the onetbb $VERSION source package" >&2
apt-get "${APT_OPTS[@]}" update -qq >&2
(cd "$WORK" && apt-get "${APT_OPTS[@]}" source -qq "onetbb=$VERSION" >&2)
SRC="$(find "$WORK" -maxdepth 1 -type d -name 'onetbb-*' | head -n 1)"
if [ -z "$SRC" ]; then
  echo "build-tsan-tbb: the source package did not unpack" >&2
  exit 1
fi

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
