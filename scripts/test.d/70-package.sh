#!/usr/bin/env bash
# The Debian package of the release build: made with CPack, its files and dependencies
# checked, the desktop entry, store listing and manual pages validated as shipped; then
# installed with apt, started from its installed path and from its menu entry in a window
# under Xvfb, and removed again. Pictures of both starts go to build/release/package/.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build/release
out=$build/package
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
work=$(mktemp -d)
installed=no
cleanup() {
  if [ "$installed" = yes ]; then
    "${SUDO[@]}" apt-get remove -y -q stratovex > "$work/remove.log" 2>&1 || cat "$work/remove.log" >&2
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package: $*" >&2; exit 1; }

# Up to date after the release build; CPack would otherwise build everything with all cores.
cmake --build "$build" -j4 > "$work/build.log" || { cat "$work/build.log" >&2; exit 1; }
rm -f "$out"/stratovex_*.deb
(cd "$build" && cpack -G DEB) > "$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$out"/stratovex_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single stratovex_*.deb in $out"
deb=$(realpath "${debs[0]}")

# The files a desktop install needs, and nothing pulled in by the build's own libraries.
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' > "$work/files"
expected=(/usr/bin/stratovex /usr/bin/stratovex-save /usr/share/applications/stratovex.desktop
  /usr/share/icons/hicolor/scalable/apps/stratovex.svg
  /usr/share/man/man6/stratovex.6.gz /usr/share/man/man1/stratovex-save.1.gz)
sizes=(16 22 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/stratovex.png"); done
for file in "${expected[@]}"; do grep -qxF "$file" "$work/files" || fail "$file is not in the package"; done
grep -qE '^/usr/share/metainfo/[a-z0-9.]+\.metainfo\.xml$' "$work/files" || fail "no store listing in the package"
unexpected=$(grep -vE '/$|^/usr/bin/|^/usr/share/(applications|icons|man|metainfo)/' "$work/files" || true)
[ -z "$unexpected" ] || fail "unexpected files in the package: $unexpected"

# Dependencies from the shared libraries, plus the fonts the game looks up.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<< "$depends" | awk '{print $1}')
for dep in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libpugixml1v5 \
    libfontconfig1 fonts-nanum; do
  grep -qxF "$dep" <<< "$names" || fail "Depends lacks $dep: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in section games"

# What ships is what the desktop, the software centre and man read.
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/stratovex.desktop"
grep -qxE 'Categories=(.*;)?Game;.*' "$work/root/usr/share/applications/stratovex.desktop" || fail "the entry is not a game"
appstreamcli validate --no-net "$work/root"/usr/share/metainfo/*.metainfo.xml > "$work/appstream.log" ||
  { cat "$work/appstream.log" >&2; fail "the store listing does not validate"; }
for page in man6/stratovex.6.gz man1/stratovex-save.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/root/usr/share/man/$page" > "$work/page.txt" 2> "$work/page.err"
  [ ! -s "$work/page.err" ] || { cat "$work/page.err" >&2; fail "$page has faults"; }
  grep -q '^NAME' "$work/page.txt" || fail "$page shows no NAME section"
done
for size in "${sizes[@]}"; do
  got=$(identify -format '%wx%h' "$work/root/usr/share/icons/hicolor/${size}x${size}/apps/stratovex.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done

# Installing changes the whole machine: one run of this part at a time.
exec 9> /tmp/stratovex-package-test.lock
flock -w 900 9 || fail "another package test holds /tmp/stratovex-package-test.lock"
if dpkg-query -W -f='${Status}' stratovex 2> /dev/null | grep -q "install ok installed"; then
  fail "stratovex is installed on this machine already; remove it before the package test"
fi
installed=yes
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" > "$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "apt could not install $deb"; }

game=$(command -v stratovex) || fail "stratovex is not on the PATH after installing"
[ "$game" = /usr/bin/stratovex ] || fail "stratovex is at $game"
version=$(dpkg-deb -f "$deb" Version)
for program in stratovex stratovex-save; do
  got=$("/usr/bin/$program" --version)
  [[ "$got" == "$program ${version%-*}"* ]] || fail "$program --version says '$got'"
done

# From its installed path: a short play in a window, straight into the game, saved at its end.
timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/stratovex --skip-title --frames 240 --lang en \
  --data-folder "$work/installed-data" --screenshot "$out/package-installed.png" --screenshot-frame 200 \
  2> "$work/installed.err" || { grep -v '^ALSA' "$work/installed.err" >&2; fail "the installed game failed"; }
/usr/bin/stratovex-save check "$work/installed-data/savedGames.gd" > /dev/null ||
  fail "the installed game left no save that loads"

# From the menu: the desktop entry found by its id, started as a desktop would, with the game's
# own data folder under a home of this run. A click on the title starts the game; it is ended
# as a session would end it, and must save.
cat > "$work/menu.sh" <<'SH'
set -euo pipefail
home=$1 picture=$2
# The game started from the entry: /usr/bin/stratovex with this run's data home.
find_game() {
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2> /dev/null)" = /usr/bin/stratovex ] || continue
    tr '\0' '\n' < "$proc/environ" 2> /dev/null | grep -qxF "XDG_DATA_HOME=$home" && { basename "$proc"; return; }
  done
  return 0
}
running() { [ -e "/proc/$1" ] && [ "$(awk '{print $3}' "/proc/$1/stat" 2> /dev/null)" != Z ]; }
XDG_DATA_HOME=$home gtk-launch stratovex
pid=""
for _ in $(seq 100); do pid=$(find_game); [ -n "$pid" ] && break; sleep 0.1; done
[ -n "$pid" ] || { echo "package: the menu entry started no game" >&2; exit 1; }
timeout 30 xdotool search --sync --onlyvisible --pid "$pid" > /dev/null ||
  { kill "$pid"; echo "package: the game from the menu showed no window" >&2; exit 1; }
sleep 2
xdotool mousemove --sync 640 360 click 1
sleep 3
import -window root "$picture"
kill -TERM "$pid"
for _ in $(seq 150); do running "$pid" || exit 0; sleep 0.1; done
kill -KILL "$pid"
echo "package: the game from the menu did not end when asked" >&2
exit 1
SH
timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/menu.sh" "$work/menu-home" \
  "$out/package-menu.png" 2> "$work/menu.err" || { grep -v '^ALSA' "$work/menu.err" >&2; fail "the menu start failed"; }
/usr/bin/stratovex-save check "$work/menu-home/stratovex/savedGames.gd" > /dev/null ||
  fail "the game started from the menu left no save that loads"

"${SUDO[@]}" apt-get remove -y -q stratovex > "$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "apt could not remove it"; }
installed=no
[ ! -e /usr/bin/stratovex ] && [ ! -e /usr/share/applications/stratovex.desktop ] || fail "files left after removing"
echo "package: $(basename "$deb") built, checked, installed, started from $game and its menu entry, removed;" \
  "pictures in $out"
