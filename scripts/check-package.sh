#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary root and checks it as
# an installation: every file in its place under /usr, computed dependencies,
# the desktop file and AppStream metainfo valid, and the unpacked program
# answering --help with no display and filling a new user's libraries with
# the samples on its first start. Does not install anything on the machine.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build-package)
# A BUILD_DIR that is already configured (scripts/test.sh passes its test
# build) is packaged as it is, from the objects it already holds; it must be
# an optimised build without the sanitizers. Otherwise the folder is
# configured for the program alone. The package holds the same files either
# way, stripped.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-package}"
jobs="$(nproc)"
id="org.vendrel.Vendrel"

fail() { echo "check-package: $*" >&2; exit 1; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }

if [ -f "$build/CMakeCache.txt" ]; then
  case "$(cached CMAKE_BUILD_TYPE)" in
    Release | RelWithDebInfo) ;;
    *) fail "$build is a $(cached CMAKE_BUILD_TYPE) build; package a Release or RelWithDebInfo one" ;;
  esac
  [ "$(cached VENDREL_SANITIZE)" != ON ] || fail "$build is built with the sanitizers"
else
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENDREL_BUILD_TESTS=OFF \
        -DVENDREL_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -j"$jobs"
rm -f "$build"/vendrel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/vendrel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack did not build one vendrel_*.deb"
deb="${debs[0]}"
echo "Checking $deb"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg -x "$deb" "$root"

# Everything lives under /usr; nothing in /etc, /opt or /usr/local.
outside="$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -E '^\./(usr(/.*)?)?$' || true)"
[ -z "$outside" ] || fail "files outside /usr: $outside"

# The computed dependencies name the Qt libraries the program links.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
  grep -q -E "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# Each package is named once (an alternative "a | b" counts as its first name).
twice="$(sed -E 's/ *\([^)]*\)//g; s/ *\|[^,]*//g' <<<"$depends" | tr ',' '\n' | tr -d ' ' | sort | uniq -d)"
[ -z "$twice" ] || fail "Depends names $twice more than once: $depends"

for file in usr/bin/vendrel \
            "usr/share/applications/$id.desktop" \
            "usr/share/icons/hicolor/scalable/apps/$id.svg" \
            "usr/share/metainfo/$id.metainfo.xml" \
            usr/share/man/man1/vendrel.1.gz \
            usr/share/doc/vendrel/copyright; do
  [ -s "$root/$file" ] || fail "missing or empty: /$file"
done
file -b "$root/usr/bin/vendrel" | grep -q 'ELF 64-bit LSB pie executable' || fail "/usr/bin/vendrel is not an executable"
file -b "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q 'SVG' || fail "the icon is not SVG"
zcat "$root/usr/share/man/man1/vendrel.1.gz" | grep -q '^\.TH VENDREL 1' || fail "the man page does not read"

# The copyright file is machine-readable: the format line, then paragraphs
# whose Files and License fields are all set, every licence named in a Files
# paragraph given its text in a stand-alone License paragraph.
check_copyright() {
  awk '
    NR == 1 { if ($0 !~ /^Format: https:\/\/www\.debian\.org\/doc\/packaging-manuals\/copyright-format\/1\.0\/?$/) bad = "no Format line"; next }
    /^$/ { close_paragraph(); next }
    /^[A-Za-z-]+:/ { field = $1; sub(/:$/, "", field); value = $0; sub(/^[^:]*: */, "", value); fields[field] = value; seen = 1; next }
    /^[ \t]/ { if (!seen) bad = "continuation line outside a paragraph: " $0; if (field == "License") text[fields["License"]] = 1; next }
    { bad = "line is neither a field nor a continuation: " $0 }
    function close_paragraph() {
      if (!seen) return
      if ("Files" in fields) {
        if (!("Copyright" in fields) || fields["Copyright"] == "") bad = "Files " fields["Files"] " without Copyright"
        if (!("License" in fields) || fields["License"] == "") bad = "Files " fields["Files"] " without License"
        else used[fields["License"]] = 1
        files++
      }
      delete fields; seen = 0
    }
    END {
      close_paragraph()
      if (files == 0) bad = "no Files paragraph"
      for (license in used) if (!(license in text)) bad = "no text for the licence " license
      if (bad) { print bad; exit 1 }
    }' "$1"
}
problem="$(check_copyright "$root/usr/share/doc/vendrel/copyright")" || fail "the copyright file: $problem"
grep -q '^Files: \*$' "$root/usr/share/doc/vendrel/copyright" || fail "the copyright file covers not every file"

# The samples are installed whole and unchanged.
diff -r samples "$root/usr/share/vendrel/samples" || fail "the installed samples differ from samples/"

desktop-file-validate "$root/usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null
grep -q "^Icon=$id$" "$root/usr/share/applications/$id.desktop" || fail "the desktop file names another icon"
grep -q "^Exec=vendrel " "$root/usr/share/applications/$id.desktop" || fail "the desktop file starts another program"

# The unpacked program answers without a display.
help="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/vendrel" --help)"
for option in --library --details --template --outline --import --chord --pdf --output --paper --replace; do
  grep -q -- "$option" <<<"$help" || fail "--help does not list $option"
done
version="$(env -u DISPLAY "$root/usr/bin/vendrel" --version)"
[ "$version" = "Vendrel $(dpkg-deb -f "$deb" Version)" ] || fail "--version says '$version'"
status=0
env -u DISPLAY "$root/usr/bin/vendrel" --chord 5 >/dev/null 2>"$work/error" || status=$?
[ "$status" -eq 2 ] && [ "$(wc -l <"$work/error")" -eq 1 ] || fail "a bad command line gives status $status"

# First start of a new user: the window comes up (still running when the
# timeout ends it) and the libraries are filled from the unpacked samples,
# which the program finds relative to its own folder.
mkdir -p "$work/home"
status=0
HOME="$work/home" XDG_DATA_HOME="" XDG_CONFIG_HOME="" \
  xvfb-run -a -s "-screen 0 1280x1024x24" timeout 10 "$root/usr/bin/vendrel" >"$work/window.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/window.log" >&2; fail "the window did not stay up (status $status)"; }
diff -r samples "$work/home/.local/share/Vendrel" || fail "the first start did not copy the samples"

echo "check-package: $deb is complete and valid"
