#!/usr/bin/env bash
# Runs fuzz targets of the fuzz preset (build/fuzz), one process each, a few
# at a time, over their seeds, with AddressSanitizer, UndefinedBehaviorSanitizer
# and leak detection on. Leaks inside code that is not ours (the kernel, the
# C library, assimp) are suppressed by function name: scripts/fuzz.lsan.supp
# for every target, and the target's own <harness>.lsan.supp beside its
# source when there is one.
#
#   scripts/run-fuzz.sh [-t seconds] [-j parallel] [-x "libFuzzer flags"] fuzz_ParaRead fuzz_JTReader ...
#
# Each target's corpus is build/fuzz/corpus/<harness>: seeds written there by
# the format's seed script on the first run, findings and new inputs kept
# between runs; the harness's seeds/ folder (committed crafted inputs) and the
# shared test files of its format are read as further seed folders. Logs,
# crash, leak and timeout inputs go to build/fuzz/runs/<harness>/. Exits
# non-zero when a target stopped on a finding.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
cd "$VELTO_ROOT"

seconds=600
parallel=6
extra=""
while getopts "t:j:x:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) parallel=$OPTARG ;;
    x) extra=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { sed -n '2,16p' "$0"; exit 2; }

build=$VELTO_ROOT/build/fuzz
programs=$build/fuzz
testdata=${VELTO_TESTDATA_DIR:-$VELTO_ROOT/../shared/testdata}
# The seed scripts want Debian's modules (olefile, ezdxf), not a user's
# interpreter ahead of it on PATH.
py=/usr/bin/python3
[ -x "$py" ] || py=python3

# The harness's source folder, found by its name.
harness_dir() {
  local src
  src=$(find "$VELTO_ROOT" -path "$build" -prune -o -path "*/fuzz/*" -name "$1.cxx" -print | head -n 1)
  [ -n "$src" ] && dirname "$src"
}

# Writes the generated seeds of a harness into its corpus, once.
make_seeds() {
  local name=$1 corpus=$2
  [ -e "$corpus/.seeded" ] && return 0
  mkdir -p "$corpus"
  case $name in
    ParaRead|ParaParse|ParaGraph|ParaSavers) "$py" Para/fuzz/xt_seeds.py "$programs" "$corpus" "" "$testdata" ;;
    SLDRead|SLDStorage) "$py" SLD/tests/common/sld_fixtures.py seeds "$corpus" "$testdata" ;;
    SLDStructure|SLDDecompress)
      local part=structure
      [ "$name" = SLDDecompress ] && part=decompress
      "$py" SLD/tests/common/sld_fixtures.py seeds "$build/corpus/sld-seeds" "$testdata" &&
        cp -rn "$build/corpus/sld-seeds/$part/." "$corpus/" ;;
    JTCodec) "$py" JT/fuzz/jtcodec_seeds.py "$corpus" ;;
    JTReader|JTSavers) "$py" JT/fuzz/jt_seeds.py --raw "$corpus" "$testdata" ;;
    JTParse) "$py" JT/fuzz/jt_seeds.py "$corpus" "$testdata" ;;
    ACISRead|ACISParse|ACISDecoder) "$py" ACIS/fuzz/acis_seeds.py "$corpus" "$testdata" ;;
    IFCRead|IFCParse|IFCGeometry|IFCSchema_Record)
      local part=read
      case $name in IFCParse) part=parse ;; IFCGeometry) part=geometry ;; IFCSchema_Record) part=record ;; esac
      "$py" IFC/fuzz/ifc_fuzz_seeds.py "$build/corpus/ifc-seeds" "$testdata" &&
        cp -n "$build/corpus/ifc-seeds/$part/"* "$corpus/" ;;
    RhinoReader) "$py" Rhino/fuzz/rhino_seeds.py "$corpus" "$testdata" ;;
    IGESReader|IGESParse|IGESRoundTrip) "$py" IGES/fuzz/iges_seeds.py "$corpus" "$testdata" ;;
    obj_parser) "$py" OBJ/fuzz/obj_seeds.py "$corpus" ;;
    stl_reader) "$py" STL/fuzz/stl_seeds.py "$corpus" ;;
    dxf_acis_extractor) "$py" DXF/fuzz/dxf_seeds.py "$corpus" "$testdata" ;;
  esac || { echo "$name: the seed script failed" >&2; return 1; }
  touch "$corpus/.seeded"
}

# Folders of real files a harness reads as they are.
shared_seeds() {
  case $1 in
    dxf_acis_extractor) echo "$testdata/dxf" ;;
    fbx_*) echo "$testdata/fbx" ;;
    collada_reader) echo "$testdata/dae" ;;
    stl_reader) echo "$testdata/stl" ;;
    obj_parser) echo "$testdata/obj" ;;
    x3d_reader) echo "$testdata/x3d" ;;
  esac
}

run_one() {
  local target=$1 name=${1#fuzz_} dir out corpus supp dict folders
  dir=$(harness_dir "$name") || { echo "$target: no harness source" >&2; return 1; }
  [ -x "$programs/$target" ] || { echo "$target: not built (ninja -C build/fuzz fuzz/$target)" >&2; return 1; }
  out=$build/runs/$name
  corpus=$build/corpus/$name
  mkdir -p "$out"
  make_seeds "$name" "$corpus" > "$out/seeds.log" 2>&1 || return 1
  supp=$out/lsan.supp
  cat scripts/fuzz.lsan.supp > "$supp"
  [ -f "$dir/$name.lsan.supp" ] && cat "$dir/$name.lsan.supp" >> "$supp"
  dict=$(ls "$dir"/*.dict 2>/dev/null | head -n 1)
  folders=()
  [ -d "$dir/seeds" ] && folders+=("$dir/seeds")
  for f in $(shared_seeds "$name"); do [ -d "$f" ] && folders+=("$f"); done
  # Full unwinding at allocation: the kernel's libraries keep no frame
  # pointers, so a fast unwind loses the frames the suppressions name.
  ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:malloc_context_size=40:handle_abort=1:allocator_may_return_null=1 \
  LSAN_OPTIONS=suppressions=$supp:print_suppressions=1:fast_unwind_on_malloc=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$programs/$target" -max_total_time="$seconds" -rss_limit_mb=4096 -timeout=25 \
      -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$out/" \
      ${dict:+-dict="$dict"} $extra "$corpus" "${folders[@]}" > "$out/fuzz.log" 2>&1
  local rc=$?
  local stats
  stats=$(grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$out/fuzz.log" | tr '\n' ' ')
  echo "$target: exit $rc, $stats corpus $(ls "$corpus" | wc -l) files, log $out/fuzz.log"
  return $rc
}

failed=0
running=0
for target in "$@"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$parallel" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
