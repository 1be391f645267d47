#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: when nothing is
# missing it only asks dpkg and returns within a second.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache lld pkg-config git
  libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev
  libocct-ocaf-dev libocct-data-exchange-dev libocct-visualization-dev
  libgl-dev libgl1-mesa-dri libglx-mesa0 libegl-mesa0 mesa-utils
  libtbb-dev libfreetype-dev
  libboost-dev libboost-system-dev libboost-filesystem-dev libboost-iostreams-dev
  libboost-locale-dev libboost-thread-dev libboost-random-dev libboost-program-options-dev
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qml-module-qtquick2
  qml-module-qtquick-window2 qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-layouts qml-module-qtgraphicaleffects qml-module-qttest qml-module-qtquick-controls openssl
  libeigen3-dev libflatbuffers-dev flatbuffers-compiler rapidjson-dev libutfcpp-dev
  zlib1g-dev liblzma-dev libnglib-dev libtinygltf-dev libassimp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core occt-misc openbox
  clang-14 libclang-rt-14-dev
  libxml2-utils libgsf-bin python3-olefile python3-ezdxf python3-collada python3-meshio
  locales view3dscene libcoin-dev assimp-utils nodejs time faketime
)

# Tests check that numbers ignore a decimal-comma locale: one is made here,
# once, rather than by each test run.
ensure_comma_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "install-deps: making the de_DE.UTF-8 locale"
    $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "install-deps: cannot make de_DE.UTF-8; locale tests will be skipped"
  fi
}

# The glTF tests also check written files with the Khronos validator when a
# copy is installed on the machine; it is not a Debian package, so this script
# never downloads it (the tests skip that check without it).

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm oracles: every <Tree>/tests/npm/ folder with a package.json and a
# committed package-lock.json is installed with `npm ci` into
# $VELTO_NPM_CACHE/<Tree> (default ~/.cache/velto/npm), once per lock-file
# content, outside the checkout. Tests find the modules there
# (NODE_PATH=$VELTO_NPM_CACHE/<Tree>/node_modules) and fail when they are
# missing.
install_npm_oracles() {
  local root cache lock tree dest stamp sum
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  cache="${VELTO_NPM_CACHE:-$HOME/.cache/velto/npm}"
  for lock in "$root"/*/tests/npm/package-lock.json; do
    [ -f "$lock" ] || continue
    tree="$(basename "$(dirname "$(dirname "$(dirname "$lock")")")")"
    dest="$cache/$tree"
    sum="$(cat "$lock" "$(dirname "$lock")/package.json" | sha256sum | cut -d' ' -f1)"
    stamp="$dest/.lock-sha256"
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$sum" ] && [ -d "$dest/node_modules" ]; then
      continue
    fi
    if ! command -v npm > /dev/null; then
      echo "install-deps: npm is missing; cannot install the $tree test oracles" >&2
      return 1
    fi
    echo "install-deps: installing the $tree npm test oracles into $dest"
    rm -rf "$dest" && mkdir -p "$dest"
    cp "$lock" "$(dirname "$lock")/package.json" "$dest/"
    (cd "$dest" && npm ci --no-audit --no-fund --loglevel=error) && echo "$sum" > "$stamp"
  done
}

if [ ${#missing[@]} -eq 0 ]; then
  ensure_comma_locale
  install_npm_oracles
  exit 0
fi

echo "install-deps: installing ${#missing[@]} package(s): ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Several builds may start at once on one machine: wait for the package
# lock instead of failing on it.
APT_WAIT=(-o DPkg::Lock::Timeout=900)
$SUDO apt-get "${APT_WAIT[@]}" update -qq
$SUDO apt-get "${APT_WAIT[@]}" install -y -qq --no-install-recommends "${missing[@]}"
ensure_comma_locale
install_npm_oracles
