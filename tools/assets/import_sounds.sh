#!/usr/bin/env bash
# Import the game's sound effects into assets/sounds/ as small mono OGG Vorbis.
#
# Sources (see ASSETS.md for authors and licences):
#   - Debian package openclonk-data: Sound.ocg (unpacked with c4group from
#     the openclonk package), CC-BY 3.0 unless noted.
#   - Debian package 0ad-data: mods/public/public.zip, CC-BY-SA 3.0,
#     Wildfire Games (horse sounds, building collapse).
#   - A few layers synthesised here with sox (ours, CC0).
#
# Every file is converted to mono, 44.1 kHz, silence-trimmed, peak-normalised
# to -1 dBFS and encoded with a low Vorbis quality to stay small.
#
# Usage: tools/assets/import_sounds.sh [output-dir]   (default: assets/sounds)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/assets/sounds}"
QUALITY="${OGG_QUALITY:-2}"
RATE=44100

OC_SOUND=/usr/share/games/openclonk/Sound.ocg
ZAD_ZIP=/usr/share/games/0ad/mods/public/public.zip

need_pkgs=()
command -v sox    >/dev/null || need_pkgs+=(sox)
command -v oggenc >/dev/null || need_pkgs+=(vorbis-tools)
command -v c4group >/dev/null || need_pkgs+=(openclonk)
[ -e "$OC_SOUND" ] || need_pkgs+=(openclonk-data)
[ -e "$ZAD_ZIP" ]  || need_pkgs+=(0ad-data)
command -v python3 >/dev/null || need_pkgs+=(python3)
if [ ${#need_pkgs[@]} -gt 0 ]; then
    echo "installing: ${need_pkgs[*]}"
    apt-get install -y --no-install-recommends "${need_pkgs[@]}"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# --- unpack sources into the temp folder ---------------------------------
cp "$OC_SOUND" "$WORK/Sound.ocg"
(cd "$WORK" && c4group Sound.ocg -x >/dev/null 2>&1)
OC="$WORK/Sound.ocg"
[ -d "$OC/UI.ocg" ] || { echo "c4group did not unpack Sound.ocg" >&2; exit 1; }

ZAD="$WORK/0ad"
python3 - "$ZAD_ZIP" "$ZAD" <<'EOF'
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
for name in [
    "audio/actor/fauna/death/death_horse_10.ogg",
    "audio/actor/fauna/death/death_horse_11.ogg",
    "audio/attack/destruction/building_collapse_large_01.ogg",
]:
    z.extract(name, sys.argv[2])
EOF

mkdir -p "$OUT"

# conv NAME SOURCE [extra sox effects...]
# Mono, 44.1 kHz, effects, trim leading/trailing silence, normalise, encode.
conv() {
    local name="$1" src="$2"; shift 2
    local tmp="$WORK/$name.wav"
    sox "$src" -b 16 "$tmp" remix - rate "$RATE" "$@" \
        silence 1 0.002 -60d reverse silence 1 0.002 -60d reverse \
        gain -n -1
    oggenc -Q -q "$QUALITY" -o "$OUT/$name.ogg" "$tmp"
    printf '%-22s %6.2f s  %6d bytes\n' "$name.ogg" \
        "$(soxi -D "$tmp")" "$(stat -c %s "$OUT/$name.ogg")"
}

# loopify NAME SOURCE START LEN XFADE: cut LEN seconds from START and
# cross-fade the tail into the material just before START, so the file
# loops without a click.
loopify() {
    local name="$1" src="$2" start="$3" len="$4" xf="$5"
    local a="$WORK/$name.loop_a.wav" b="$WORK/$name.loop_b.wav"
    local head
    head=$(echo "$start - $xf" | bc -l)
    sox "$src" -b 16 "$a" remix - rate "$RATE" trim "$start" "$len" fade t 0 "$len" "$xf"
    sox "$src" -b 16 "$b" remix - rate "$RATE" trim "$head" "$xf" fade t "$xf" \
        pad "$(echo "$len - $xf" | bc -l)" 0
    sox -m -v 1 "$a" -v 1 "$b" -b 16 "$WORK/$name.looped.wav"
    sox "$WORK/$name.looped.wav" "$WORK/$name.wav" gain -n -3
    oggenc -Q -q "$QUALITY" -o "$OUT/$name.ogg" "$WORK/$name.wav"
    printf '%-22s %6.2f s  %6d bytes (loop)\n' "$name.ogg" \
        "$(soxi -D "$WORK/$name.wav")" "$(stat -c %s "$OUT/$name.ogg")"
}

W="$OC/Objects.ocg/Weapons.ocg"
H="$OC/Hits.ocg"
M="$H/Materials.ocg"

# --- bow and arrows --------------------------------------------------------
# Release: recorded bow shot layered with a synthesised low string pluck
# (sox "pluck" is a Karplus-Strong style plucked string).
sox -n -r "$RATE" -c 1 -b 16 "$WORK/pluck.wav" synth 0.45 pluck 98 fade q 0.002 0.45 0.3 gain -6
sox -n -r "$RATE" -c 1 -b 16 "$WORK/pluck2.wav" synth 0.35 pluck 196 fade q 0.002 0.35 0.25 gain -12
sox "$W/Bow.ocg/Shoot1.ogg" -b 16 "$WORK/bowshot.wav" remix - rate "$RATE"
sox -m "$WORK/bowshot.wav" "$WORK/pluck.wav" "$WORK/pluck2.wav" "$WORK/bow_release_mix.wav"
conv bow_release     "$WORK/bow_release_mix.wav"
conv bow_creak       "$M/Wood.ocg/WoodCreak3.ogg"
conv arrow_hit       "$H/ProjectileHitLiving1.ogg"
conv arrow_hit_wood  "$M/Wood.ocg/DullWoodHit1.ogg"

# --- round start / end ----------------------------------------------------
conv war_trumpet     "$OC/UI.ocg/Trumpet.ogg"
conv fanfare         "$OC/UI.ocg/Fanfare.wav" fade t 0 0 0.4

# --- siege ----------------------------------------------------------------
conv catapult_launch "$OC/Objects.ocg/Catapult_Launch.ogg"
conv rock_hit        "$M/Rock.ocg/RockHit1.ogg"
conv fireball        "$OC/Fire.ocg/Fireball.ogg"
conv wall_collapse   "$ZAD/audio/attack/destruction/building_collapse_large_01.ogg" \
                     trim 0 3.6 fade t 0 3.6 1.2
conv tower_hit       "$OC/Structures.ocg/StoneGate.ocg/GateHit.ogg"

# --- treasure, shop, UI ---------------------------------------------------
conv chest_rumble    "$OC/Environment.ocg/Disasters.ocg/Earthquake.ogg" fade t 0.05 0 0.5
conv chest_open      "$OC/Structures.ocg/Chest.ocg/Open.ogg"
conv coins           "$OC/UI.ocg/Cash.ogg"
conv click           "$OC/UI.ocg/Click.wav"
conv tick            "$OC/UI.ocg/Tick.ogg"

# --- enemies --------------------------------------------------------------
conv death_villager  "$OC/Clonk.ocg/Skin.ocg/Farmer.ocg/Die1.ogg"
conv death_knight    "$OC/Clonk.ocg/Skin.ocg/Adventurer.ocg/Die1.wav" pitch -200
conv death_horse     "$ZAD/audio/actor/fauna/death/death_horse_10.ogg" fade t 0 0 0.3
conv death_dragon    "$OC/Animals.ocg/Monster.ocg/Die.wav" pitch -500 reverb 30
conv dragon_roar     "$OC/Animals.ocg/Monster.ocg/Growl2.wav" pitch -400 reverb 30
conv horse_neigh     "$ZAD/audio/actor/fauna/death/death_horse_11.ogg" fade t 0 0 0.3
conv swing           "$W/WeaponSwing1.ogg"
conv sword_hit       "$W/WeaponHit2.ogg"
conv shield_hit_metal "$W/Shield.ocg/MetalHit1.ogg"
conv shield_hit_wood "$W/Shield.ocg/WoodHit1.ogg"
conv footstep        "$OC/Clonk.ocg/Movement.ocg/StepHard1.ogg"

# --- fire and oil ---------------------------------------------------------
loopify fire         "$OC/Fire.ocg/Fire.ogg" 1.0 4.0 0.5
conv inflame         "$OC/Fire.ocg/Inflame.ogg"
conv oil_splash      "$OC/Liquids.ocg/Splash2.wav"

total=$(du -cb "$OUT"/*.ogg | tail -1 | cut -f1)
echo "total: $total bytes in $(ls "$OUT"/*.ogg | wc -l) files"
