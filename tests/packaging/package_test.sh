#!/usr/bin/env bash
# Builds the Debian package of a build and checks what it holds and what it depends on: every
# library the game links, found through the packages that own them here, and the OpenGL library
# SDL opens at run time.
# usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$root" >"$root/cpack.log" 2>&1 || { cat "$root/cpack.log" >&2; fail "cpack failed"; }
deb=("$root"/bowkeep_"$version"_*.deb)
[ -f "${deb[0]}" ] || fail "no bowkeep_${version}_*.deb was made: $(ls "$root")"

[ "$(dpkg-deb -f "$deb" Package)" = bowkeep ] || fail "the package is not named bowkeep"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is not in the games section"

depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
needed=$(readelf -d "$build/bowkeep" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
resolved=$(ldd "$build/bowkeep")
for lib in $needed; do
    path=$(awk -v l="$lib" '$1 == l && $2 == "=>" && !found { print $3; found = 1 }' <<<"$resolved")
    owner=
    for p in "$path" "/usr$path" "$(readlink -f "$path")"; do  # dpkg may know it by any of these
        owner=$(dpkg -S "$p" 2>/dev/null | awk -F: 'NR == 1 { print $1 }') && break
    done
    [ -n "$owner" ] || fail "no package here owns $lib"
    grep -qxF "$owner" <<<"$names" || fail "Depends lacks $owner (for $lib): $depends"
done
grep -qxF libgl1 <<<"$names" || fail "Depends lacks libgl1: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$root/files"
grep -v -e '^\./$' -e '^\./usr/' "$root/files" && fail "the package puts files outside /usr"
for f in bin/bowkeep share/applications/bowkeep.desktop share/icons/hicolor/48x48/apps/bowkeep.png \
    share/icons/hicolor/scalable/apps/bowkeep.svg share/doc/bowkeep/ASSETS.md share/man/man6/bowkeep.6.gz \
    share/doc/bowkeep/AveriaSansGWF-Bold.LICENSE.txt share/bowkeep/sounds/click.ogg \
    share/bowkeep/music/battle.ogg share/bowkeep/fonts/AveriaSansGWF-Bold.ttf share/bowkeep/icons/icons.txt \
    share/doc/bowkeep/copyright share/doc/bowkeep/README.md; do
    grep -qx "\./usr/$f" "$root/files" || fail "the package lacks /usr/$f"
done
dpkg-deb -x "$deb" "$root/unpacked"
readelf -S "$root/unpacked/usr/bin/bowkeep" | grep -qE '\.debug_|\.symtab' && fail "the packaged game is not stripped"
echo "package test passed: $(basename "$deb"), Depends: $depends"
