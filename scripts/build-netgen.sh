#!/usr/bin/env bash
# Builds Netgen from Debian's own source package for the volume mesher
# (Mesh/). Debian's libnglib-dev installs only the C interface (nglib.h), and
# its libraries are built with MPI and Python, so the C++ headers the mesher
# needs (meshing, occ, interface, core) would not match their layout. This
# build has the same version, links the machine's OCCT, and nothing else: no
# GUI, Python, MPI or tests, -O2 without debug information.
#
# The result is cached outside the checkout (like ccache), keyed by the
# installed libnglib-dev version and this script, so a second build or a fresh clone reuses it;
# parallel builds wait for the first and reuse its result. Prints the install
# prefix on its last line.
#
# The deb-src entry lives in a private apt configuration used by this script
# alone; the machine's sources stay as they are.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

# The cache is keyed by the Debian version and by this script, which decides
# what is built: a build made by an earlier form of it is never reused.
VERSION="$(dpkg-query -W -f='${Version}' libnglib-dev)-$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)"
SRC_PACKAGE="$(dpkg-query -W -f='${source:Package}' libnglib-dev)"
SRC_VERSION="$(dpkg-query -W -f='${source:Version}' libnglib-dev)"
CACHE_ROOT="${VELTO_NETGEN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/velto/netgen}"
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

SRC="$(velto_debian_source "$WORK" "$SRC_PACKAGE" "$SRC_VERSION" build-netgen)"

# Debian's fix-version.patch sets properties on the GUI targets, which do not
# exist without the GUI: configuring fails unless it is taken back.
if [ -f "$SRC/debian/patches/fix-version.patch" ]; then
  patch -d "$SRC" -R -p1 -s < "$SRC/debian/patches/fix-version.patch" >&2
fi
# The mesher links the core, meshing, OCC and interface libraries, and of the
# interface it needs only the Abaqus and Fluent volume-mesh writers and the
# shared meshing parameters: the interface is cut down to those. Its other
# files (the C and file-format interfaces, the other writers) are what needs
# the CSG, 2D-geometry and visualisation libraries, which are then not built
# at all; with them the cold build took twice as long. The STL geometry, the
# C interface, tutorials, documents and tests are left out too.
sed -i -E '/^add_subdirectory\((stlgeom|visualization|csg|geom2d)\)/d' "$SRC/libsrc/CMakeLists.txt"
sed -i -E '/^add_subdirectory\((tutorials|py_tutorials|doc|nglib|tests)\)/d' "$SRC/CMakeLists.txt"
# The meshing parameters that the OCC library and the mesher share are
# defined in the C interface (nginterface.cpp), which also drags in the CSG and
# 2D geometries: the cut-down interface defines them alone.
cat > "$SRC/libsrc/interface/velto_mparam.cpp" <<'CXX'
#include <mystdlib.h>
#include <meshing.hpp>

namespace netgen
{
  DLL_HEADER MeshingParameters mparam;
}
CXX
cat > "$SRC/libsrc/interface/CMakeLists.txt" <<'CMAKE'
add_definitions(-DNGINTERFACE_EXPORTS)
add_library(interface ${NG_LIB_TYPE} velto_mparam.cpp writeabaqus.cpp writefluent.cpp)
target_link_libraries(interface mesh)
install(TARGETS interface ${NG_INSTALL_DIR})
install(FILES writeuser.hpp DESTINATION ${NG_INSTALL_DIR_INCLUDE}/interface COMPONENT netgen_devel)
CMAKE

# Unity batches take about 40 % off the compile; the OCC library and the two
# writers define file-local helpers of the same name in several files, so they
# are compiled file by file.
for lib in occ interface; do
  echo "set_target_properties($lib PROPERTIES UNITY_BUILD OFF)" >> "$SRC/libsrc/$lib/CMakeLists.txt"
done

echo "build-netgen: building the mesher libraries (OCC, no GUI, Python or MPI)" >&2
start=$(date +%s)
cmake -S "$SRC" -B "$WORK/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" \
  -DUSE_OCC=ON -DUSE_PYTHON=OFF -DUSE_GUI=OFF -DUSE_MPI=OFF \
  -DUSE_SUPERBUILD=OFF -DUSE_NATIVE_ARCH=OFF -DENABLE_UNIT_TESTS=OFF \
  -DUSE_JPEG=OFF -DUSE_MPEG=OFF -DUSE_INTERNAL_TCL=OFF \
  -DINSTALL_PROFILES=OFF -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >&2
cmake --build "$WORK/build" -j "${VELTO_NETGEN_JOBS:-4}" >&2
cmake --install "$WORK/build" >&2
echo "build-netgen: built in $(( $(date +%s) - start )) s" >&2
touch "$PREFIX/.complete"
echo "$PREFIX"
