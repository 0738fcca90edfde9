#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR, checks the files land in their places, and starts
# the installed game from another folder with no source tree in reach: it must find every asset
# beside itself, fall back to BOWKEEP_ASSETS, and stop with a clear error when neither holds them.
# The installed game carries no debugging information, its documentation is the one the manual
# page names, and the copyright file covers every asset with a licence of its own.
# Last, `make uninstall` must take away every file the install put there.
# usage: install_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
source=$2
version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# As `make install` does it.
DESTDIR="$root/dest" cmake --install "$build" --prefix /usr --strip >/dev/null
usr="$root/dest/usr"
for f in bin/bowkeep share/bowkeep/sounds/click.ogg share/bowkeep/music/menu_theme.ogg \
    share/bowkeep/fonts/Klaudia-Bold.ttf share/bowkeep/icons/icons.png share/applications/bowkeep.desktop \
    share/icons/hicolor/16x16/apps/bowkeep.png share/icons/hicolor/48x48/apps/bowkeep.png \
    share/icons/hicolor/256x256/apps/bowkeep.png share/icons/hicolor/scalable/apps/bowkeep.svg \
    share/doc/bowkeep/ASSETS.md share/man/man6/bowkeep.6.gz share/doc/bowkeep/Klaudia-Bold.LICENSE.txt \
    share/doc/bowkeep/README.md share/doc/bowkeep/LICENSE share/doc/bowkeep/copyright \
    share/doc/bowkeep/docs/SCRIPTING.md; do
    [ -s "$usr/$f" ] || fail "the install has no $f"
done
readelf -S "$usr/bin/bowkeep" | grep -qE '\.debug_|\.symtab' && fail "the installed game is not stripped"
for doc in share/doc/bowkeep/README.md share/doc/bowkeep/docs/SCRIPTING.md share/doc/bowkeep/copyright; do
    zcat "$usr/share/man/man6/bowkeep.6.gz" | grep -qF "$doc" || fail "the manual page does not name $doc"
done
# Each shipped asset of someone else's (or under a licence other than the code's) has its own
# paragraph in the copyright file: a Files pattern of its own besides the one for everything.
copyright="$usr/share/doc/bowkeep/copyright"
head -n1 "$copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
    fail "the copyright file is not in the machine-readable format"
mapfile -t patterns < <(awk '/^Files:/ { f = 1; sub(/^Files: */, ""); print; next } /^[^ ]/ { f = 0 }
    f { sub(/^ +/, ""); print }' "$copyright" | grep -vx '\*')
(cd "$usr/share/bowkeep" && find sounds music fonts icons -type f ! -name '*.LICENSE.txt') | while read -r f; do
    matched=
    for p in "${patterns[@]}"; do
        # shellcheck disable=SC2053  # the pattern is a glob on purpose
        [[ "assets/$f" == $p ]] && matched=1 && break
    done
    [ -n "$matched" ] || fail "the copyright file has no paragraph for assets/$f"
done
desktop-file-validate "$usr/share/applications/bowkeep.desktop" || fail "bowkeep.desktop is not valid"
[ "$("$usr/bin/bowkeep" --version)" = "bowkeep $version" ] || fail "the installed game is not version $version"

# Runs the installed game for one frame from an empty folder, with settings kept in the test's
# folder, started through ${launch[@]};
# $1 is BOWKEEP_ASSETS (or empty), the rest are extra flags. Leaves the exit status in $rc and
# stderr in $root/err.
mkdir "$root/elsewhere"
launch=()
play() {
    local env=$1; shift
    rc=0
    (cd "$root/elsewhere" && env -u BOWKEEP_ASSETS ${env:+BOWKEEP_ASSETS="$env"} XDG_DATA_HOME="$root/data" \
        "${launch[@]}" "$usr/bin/bowkeep" --frames 1 "$@") >/dev/null 2>"$root/err" || rc=$?
}
quiet() {  # the run succeeded with no warning or error
    [ "$rc" -eq 0 ] && ! grep -qE 'warning|error' "$root/err" || { cat "$root/err" >&2; fail "$1"; }
}

play "" --headless
quiet "the installed game did not run cleanly beside its assets"
# The folder beside the binary wins over BOWKEEP_ASSETS (an empty one would lose every sound).
mkdir -p "$root/empty/sounds"
play "$root/empty" --headless
quiet "BOWKEEP_ASSETS was preferred to the assets beside the installed binary"
# The window reads the fonts, the icon atlas and its own icon too. In sanitizer builds the
# system's GL and D-Bus libraries keep a few bytes until exit, so leaks are not checked there.
launch=(env ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n $((4200 + $$ % 4000)) -s "-screen 0 640x480x24")
play "" --window 640x480
if [ "$rc" -ne 0 ]; then  # virtual displays started at once by other tests may take the same number
    launch=(env ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen)
    play "" --window 640x480
fi
quiet "the installed game did not open its window cleanly"
launch=()

mv "$usr/share/bowkeep" "$root/moved"
play "$root/moved" --headless
quiet "the game did not fall back to BOWKEEP_ASSETS"
play "" --headless
[ "$rc" -eq 1 ] || fail "without assets the game exited with $rc, not 1"
grep -q "cannot find the game's assets; looked in $usr/share/bowkeep, $usr/bin/assets (BOWKEEP_ASSETS not set)" \
    "$root/err" || { cat "$root/err" >&2; fail "the missing-asset error does not say where the game looked"; }
mv "$root/moved" "$usr/share/bowkeep"
make -s -C "$source" uninstall PREFIX=/usr DESTDIR="$root/dest"
left=$(find "$root/dest" -type f)
[ -z "$left" ] || fail "make uninstall left: $left"
echo "install test passed"
