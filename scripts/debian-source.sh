# Sourced by the scripts that build a Debian source package for the project
# (build-tsan-tbb.sh, build-netgen.sh): fetches and unpacks a source package
# with Debian's source list, deb-src added, in a private apt state under the
# work folder. The machine's sources stay as they are.
#
# velto_debian_source <work folder> <package> <version> <script name>
# prints the unpacked source folder.
velto_debian_source() {
  local work="$1" package="$2" version="$3" name="$4"
  local apt_dir="$work/apt"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
  local src_list="$apt_dir/sources.list"
  local f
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
  done | grep -E 'debian(-security)?[[:space:]]' > "$src_list" || true
  if [ ! -s "$src_list" ]; then
    echo "$name: no Debian archive in the apt sources" >&2
    return 1
  fi
  local apt_opts=(-o Dir::Etc::SourceList="$src_list" -o Dir::Etc::SourceParts=/dev/null
                  -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::Archives="$apt_dir/archives"
                  -o APT::Sandbox::User=root)
  echo "$name: fetching the $package $version source package" >&2
  apt-get "${apt_opts[@]}" update -qq >&2
  (cd "$work" && apt-get "${apt_opts[@]}" source -qq "$package=$version" >&2)
  local src
  src="$(find "$work" -maxdepth 1 -type d -name "$package-*" | head -n 1)"
  if [ -z "$src" ]; then
    echo "$name: the source package did not unpack" >&2
    return 1
  fi
  echo "$src"
}
