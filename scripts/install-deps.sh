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
  qml-module-qtquick-layouts qml-module-qtgraphicaleffects
  libeigen3-dev libflatbuffers-dev flatbuffers-compiler rapidjson-dev libutfcpp-dev
  zlib1g-dev liblzma-dev libnglib-dev libtinygltf-dev libassimp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core
  clang-14 libclang-rt-14-dev
  libxml2-utils libgsf-bin python3-olefile
  locales view3dscene assimp-utils nodejs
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

if [ ${#missing[@]} -eq 0 ]; then
  ensure_comma_locale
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
