#!/usr/bin/env bash
# The school package as a school's technician gets it: built by cpack from this build, unpacked
# into a temporary root, its control data, desktop entries and AppStream data checked, the
# teacher's workshop asked for its help, and the unpacked program started offscreen until
# "startup.html" has rendered; then, where this machine allows it (root, a mount namespace and
# overlayfs), installed for real on a throwaway copy of the system: a teacher of the group
# diatrofi changes a word, an upgrade ships another word list and a new picture, the school's
# word stays and the picture is added, and a purge takes the school's content away.
#   tst_package.sh BUILD_DIR PREFIX (where the package puts the kit)
set -euo pipefail
build=$1
prefix=$2
work=$(mktemp -d)
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$work"/out/diatrofi_*_amd64.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was made"

control=$(dpkg-deb -f "$deb")
echo "$control" | grep -qx "Package: diatrofi" || fail "package name"
echo "$control" | grep -qx "Section: education" || fail "section"
depends=$(echo "$control" | sed -n 's/^Depends: //p')
for needed in libqt6webenginewidgets6 libqt6webenginecore6-bin libqt6widgets6 fonts-dejavu-core \
  libzip4 passwd; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t)
grep -qx "./postinst" <<<"$scripts" || fail "no postinst"
grep -qx "./postrm" <<<"$scripts" || fail "no postrm"

root="$work/root"
dpkg-deb -x "$deb" "$root"
kit="$root$prefix"
# The content is the school's, outside the package's files; the originals stay shipped.
[ "$(readlink "$kit/files")" = /var/lib/diatrofi/files ] || fail "files/ is no link to the school's content"
[ -f "$root/usr/share/diatrofi/files/limata.txt" ] || fail "no shipped originals"
[ -f "$kit/files.orig/limata.txt" ] || fail "no original data files beside the kit"
# As postinst lays it out, inside the unpacked root.
rm "$kit/files"
cp -R "$root/usr/share/diatrofi/files" "$kit/files"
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
for id in Diatrofi Teacher; do
  metainfo="$root/usr/share/metainfo/org.diatrofi.$id.metainfo.xml"
  [ -f "$metainfo" ] || fail "no AppStream data for $id"
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 \
      || { cat "$work/appstream.log"; fail "AppStream data of $id"; }
  fi
done
grep -q "<launchable type=\"desktop-id\">org.diatrofi.Teacher.desktop</launchable>" \
  "$root/usr/share/metainfo/org.diatrofi.Teacher.metainfo.xml" || fail "workshop's AppStream launchable"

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
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=

# The next version: another shipped word list and a new picture.
next="$work/next"
dpkg-deb -R "$deb" "$next"
sed -i 's/^Version: .*/Version: 99.0/' "$next/DEBIAN/control"
printf 'ΝΕΑΛΕΞΗ=από την επόμενη έκδοση\r\n' | iconv -t cp1253 >>"$next/usr/share/diatrofi/files/limata.txt"
cp "$next/usr/share/diatrofi/files/frouta.bmp" "$next/usr/share/diatrofi/files/neo.bmp"
(cd "$next" && find . -type f ! -path './DEBIAN/*' -printf '%P\0' | xargs -0 md5sum >DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$next" "$work/next.deb" >/dev/null || fail "the next version was not made"

steps="$work/steps.sh"
cat >"$steps" <<STEPS
set -eu
say() { echo "FAIL: \$*"; exit 1; }
dpkg -i --force-depends "$deb" >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log; say "install"; }
[ "\$(stat -c %G:%a /var/lib/diatrofi/files)" = diatrofi:2775 ] || say "content folder's group and mode"
useradd -M teacher && usermod -a -G diatrofi teacher && useradd -M guest
as() { who=\$1; shift; setpriv --reuid "\$who" --regid "\$who" --init-groups sh -c "\$*"; }
as teacher "printf 'ΣΧΟΛΕΙΟ=λέξη του σχολείου\\r\\n' | iconv -t cp1253 >>$prefix/files/limata.txt" \
  || say "a member of diatrofi cannot change a word"
if as guest "echo x >>$prefix/files/limata.txt" 2>/dev/null; then say "anyone may change the content"; fi
# The workshop's own verdict: a member edits in place, anyone else is told who may and how.
if [ -x "$build/tests/teacher/tst_teachermodel" ]; then
  for who in teacher:1 guest:0; do
    as "\${who%:*}" "DIATROFI_SCHOOL_MEMBER=\${who#*:} $build/tests/teacher/tst_teachermodel schoolContentForMembersOnly" \
      >/tmp/model.log 2>&1 && grep -q "^PASS   : .*schoolContentForMembersOnly" /tmp/model.log \
      || { cat /tmp/model.log; say "the workshop's verdict on the school's content for \${who%:*}"; }
  done
fi
[ -z "\$(dpkg --verify diatrofi)" ] || { dpkg --verify diatrofi; say "the package's own files changed"; }
dpkg -i --force-depends "$work/next.deb" >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log; say "upgrade"; }
words=\$(iconv -f cp1253 /var/lib/diatrofi/files/limata.txt)
case "\$words" in *ΣΧΟΛΕΙΟ=*) ;; *) say "the upgrade lost the school's word" ;; esac
case "\$words" in *ΝΕΑΛΕΞΗ=*) say "the upgrade overwrote the school's word list" ;; esac
cmp -s /var/lib/diatrofi/files/neo.bmp /usr/share/diatrofi/files/neo.bmp || say "the new shipped picture was not added"
[ "\$(stat -c %G /var/lib/diatrofi/files/neo.bmp)" = diatrofi ] || say "the new picture's group"
dpkg --purge diatrofi >/tmp/dpkg.log 2>&1 || { cat /tmp/dpkg.log; say "purge"; }
[ ! -e /var/lib/diatrofi ] || say "the purge left /var/lib/diatrofi"
echo installed
STEPS
overlay="$work/overlay"
mkdir -p "$overlay/upper" "$overlay/work" "$overlay/merged"
if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
  echo "SKIP install, upgrade and purge: needs root and a mount namespace"
elif ! unshare -m sh -c "mount -t overlay overlay -o lowerdir=/,upperdir=$overlay/upper,workdir=$overlay/work $overlay/merged" 2>/dev/null; then
  echo "SKIP install, upgrade and purge: overlayfs cannot be mounted here"
else
  unshare -m sh -c "mount -t overlay overlay -o lowerdir=/,upperdir=$overlay/upper,workdir=$overlay/work $overlay/merged &&
    mount --bind /proc $overlay/merged/proc && mount --bind /dev $overlay/merged/dev &&
    chroot $overlay/merged sh $steps" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "installed on a copy of the system"; }
  grep -qx installed "$work/install.log" || { cat "$work/install.log"; fail "the install steps did not finish"; }
fi
echo "The package installs, validates and starts."
