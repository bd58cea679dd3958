#!/usr/bin/env bash
# The school package as a school's technician gets it: built by cpack from this build, unpacked
# into a temporary root, its control data, desktop entries and AppStream data checked, the
# teacher's workshop asked for its help, and the unpacked program started offscreen until
# "startup.html" has rendered.
#   tst_package.sh BUILD_DIR PREFIX (where the package puts the kit)
set -euo pipefail
build=$1
prefix=$2
work=$(mktemp -d)
trap 'kill "${pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$work"/out/diatrofi_*_amd64.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was made"

control=$(dpkg-deb -f "$deb")
echo "$control" | grep -qx "Package: diatrofi" || fail "package name"
echo "$control" | grep -qx "Section: education" || fail "section"
depends=$(echo "$control" | sed -n 's/^Depends: //p')
for needed in libqt6webenginewidgets6 libqt6webenginecore6-bin libqt6widgets6 fonts-dejavu-core; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
kit="$root$prefix"
[ -x "$kit/diatrofi" ] || fail "no program in $prefix"
for f in startup.html start0.html style.css files/limata.txt files/gnosis.txt files/lexis.txt; do
  [ -f "$kit/$f" ] || fail "the kit lacks $f"
done
[ "$(readlink "$root/usr/bin/diatrofi")" = "$prefix/diatrofi" ] || fail "launcher link"
[ "$(readlink "$root/usr/bin/diatrofi-check")" = "$prefix/diatrofi-check" ] || fail "checker link"
[ -x "$kit/diatrofi-teacher" ] || fail "no teacher's workshop in $prefix"
[ "$(readlink "$root/usr/bin/diatrofi-teacher")" = "$prefix/diatrofi-teacher" ] || fail "workshop link"
"$kit/diatrofi-check" >"$work/check.log" || { cat "$work/check.log"; fail "the checker finds the unpacked kit unclean"; }
desktop="$root/usr/share/applications/org.diatrofi.Diatrofi.desktop"
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx "Name=Διατροφή" "$desktop" || fail "desktop entry name"
grep -qx "Categories=Education;" "$desktop" || fail "desktop entry category"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/diatrofi.svg" ] || fail "scalable icon"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/diatrofi.png" ] || fail "48 x 48 icon"
teacher="$root/usr/share/applications/org.diatrofi.Teacher.desktop"
desktop-file-validate "$teacher" || fail "workshop's desktop entry"
grep -qx "Name=Διατροφή: εργαστήρι εκπαιδευτικού" "$teacher" || fail "workshop's entry name"
grep -qx "Categories=Education;" "$teacher" || fail "workshop's entry category"
grep -qx "Exec=diatrofi-teacher" "$teacher" || fail "workshop's entry command"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/diatrofi-teacher.svg" ] || fail "workshop's icon"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/diatrofi-teacher.png" ] || fail "workshop's 48 x 48 icon"
# Its help, in Greek, without a screen (no display at all).
env -u DISPLAY -u WAYLAND_DISPLAY "$kit/diatrofi-teacher" --help >"$work/help" 2>&1 \
  || { cat "$work/help"; fail "diatrofi-teacher --help"; }
grep -q "^Χρήση: diatrofi-teacher \[ΦΑΚΕΛΟΣ\]" "$work/help" || { cat "$work/help"; fail "workshop's help text"; }
metainfo="$root/usr/share/metainfo/org.diatrofi.Diatrofi.metainfo.xml"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "AppStream data"; }
fi

# The unpacked program finds its content beside itself and renders its start page.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen DIATROFI_TRACE_STARTUP=1 \
  "$kit/diatrofi" 2>"$work/trace" &
pid=$!
for _ in $(seq 300); do
  grep -q "page-loaded" "$work/trace" && break
  sleep 0.1
done
grep -q "page-loaded ok" "$work/trace" || { cat "$work/trace"; fail "the unpacked program did not render startup.html"; }
echo "The package installs, validates and starts."
