#!/usr/bin/env bash
# Takes the corpora of corpus_rerun.sh out of the repositories' snapshots
# (the fetch tool's bare git folders under MIRRORS), file by file: a
# snapshot may lack its largest objects, and one missing object would end a
# whole `git archive`. Each file missing is named on the error output.
#
#   corpus_take.sh [NAME...]     (default: every corpus)
#
# MIRRORS (required) holds owner+name/repo; CORPORA (required) receives
# the files, under the names corpus_rerun.sh reads.
set -euo pipefail
MIRRORS=${MIRRORS:?"set MIRRORS to the folder of the repositories' snapshots"}
CORPORA=${CORPORA:?"set CORPORA to the folder to fill"}

# take REPO REV DEST REGEX [FOLDERS...]: the files of REV whose path ends
# with REGEX (case-insensitive), below FOLDERS.
take() {
  local repo=$MIRRORS/$1/repo rev=$2 dest=$CORPORA/$3 re=$4
  shift 4
  git -C "$repo" ls-tree -r "$rev" --format='%(objectname) %(path)' -- "$@" | grep -iE " .*($re)\$" |
    while read -r object path; do
      mkdir -p "$dest/$(dirname "$path")"
      git -C "$repo" cat-file blob "$object" > "$dest/$path" 2> /dev/null || { rm -f "$dest/$path"; echo "absent: $1 $path" >&2; }
    done
}

# librecad: an even sample of 60 of its drawings (the sorted paths, every
# 1337/60th from the first) and its largest.
librecad() {
  local repo=$MIRRORS/LibreCAD+LibreCAD/repo
  git -C "$repo" ls-tree -r -l HEAD | python3 -c '
import sys
rows = [line.split("\t", 1) for line in sys.stdin.read().splitlines()]
sizes = {path: int(meta.split()[3]) for meta, path in rows if path.lower().endswith(".dxf")}
paths = sorted(sizes)
step = len(paths) / 60
chosen = [paths[int(i * step)] for i in range(60)]
largest = max(sizes, key=sizes.get)
print("\n".join(chosen + ([largest] if largest not in chosen else [])))' |
    while read -r path; do
      mkdir -p "$CORPORA/LibreCAD/$(dirname "$path")"
      git -C "$repo" show "HEAD:$path" > "$CORPORA/LibreCAD/$path" 2> /dev/null || echo "absent: LibreCAD $path" >&2
    done
}

all=(castle-engine universal_robot PrusaSlicer openscad ezdxf LibreCAD cadquery jscad occt opennurbs ifcos webifc xbim osbim)
for name in "${@:-${all[@]}}"; do
  case $name in
    # VRML's textures and inlined files beside them, so that Coin and ours
    # read the same scene.
    castle-engine) take castle-engine+demo-models HEAD castle-engine '\.(wrl|wrl\.gz|wrz|dae|obj|mtl|stl|png|jpg|jpeg|gif|inc)' ;;
    universal_robot) take ros-industrial+universal_robot HEAD universal_robot '\.(dae|stl)' ;;
    PrusaSlicer) take prusa3d+PrusaSlicer HEAD PrusaSlicer '\.(stl|obj|mtl|step|stp|3mf)' tests/data resources ;;
    openscad) take openscad+openscad HEAD openscad '\.(stl|obj|dxf)' tests ;;
    ezdxf) take mozman+ezdxf HEAD ezdxf '\.dxf' ;;
    LibreCAD) librecad ;;
    cadquery) take CadQuery+cadquery HEAD cadquery '\.dxf' ;;
    jscad) take jscad+OpenJSCAD.org HEAD jscad '\.dxf' ;;
    # OCCT's data is the public test data set of commit 284acce0 (its main
    # line holds a few files only).
    occt) take Open-Cascade-SAS+OCCT 284acce0 occt '\.(step|stp|igs|iges|brep)' data/step data/iges data/brep ;;
    opennurbs) take mcneel+opennurbs HEAD opennurbs '\.3dm' example_files ;;
    ifcos) take IfcOpenShell+files HEAD ifcos '\.ifc' ;;
    webifc) take ThatOpen+engine_web-ifc HEAD webifc '\.ifc' tests/ifcfiles ;;
    xbim) take xBimTeam+XbimEssentials HEAD xbim '\.ifc' ;;
    osbim) take opensourceBIM+IFC-files HEAD osbim '\.ifc' ;;
    *) echo "corpus_take.sh: no corpus $name" >&2; exit 2 ;;
  esac
done
