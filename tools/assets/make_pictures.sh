#!/usr/bin/env bash
# Build the how-to-play pictures assets/pictures/howto_*.png from the game's own scene: the
# built game plays a short scripted scene in a small window under a virtual display and takes a
# screenshot of it (drawing the bow, aiming round the tower, fire and oil arrows, the upgrade
# screen). Run after `make build`; the pictures are committed, so a build needs none of this.
#
# Needs: xvfb-run (xvfb, xauth) and the game built in build/release.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
GAME="${GAME:-$ROOT/build/release/bowkeep}"
OUT="${1:-$ROOT/assets/pictures}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

START='press StartMenu/StartScreen/StartButton
seconds 3'
CAM='"Camera Container/Aim/Main Camera"'

cat > "$WORK/draw.txt" <<EOF
$START
gyro attitude 0.5735764 0 0 0.8191520
call SpawnU Spawn.dificulty 6
seconds 6
touch down 0.5 0.5
seconds 0.9
screenshot "$OUT/howto_draw.png"
EOF
cat > "$WORK/aim.txt" <<EOF
$START
call SpawnL Spawn.dificulty 8
gyro attitude 0.6087614 0 0 0.7933533
set HorzRig Transform.eulerAngles 0 290 0
seconds 9
screenshot "$OUT/howto_aim.png"
EOF
cat > "$WORK/arrows.txt" <<EOF
$START
call SpawnU Spawn.dificulty 10
gyro attitude 0.5735764 0 0 0.8191520
call $CAM Shoot.AddFireArrow
call $CAM Shoot.AddFireArrow
call $CAM Shoot.AddOilArrow
call $CAM Shoot.AddOilArrow
seconds 7
press Canvas/OilArrowButton
touch down 0.5 0.5
frames 2
touch up
seconds 1.5
press Canvas/FireArrowButton
touch down 0.5 0.5
frames 2
touch up
seconds 1.2
screenshot "$OUT/howto_arrows.png"
EOF
cat > "$WORK/upgrades.txt" <<EOF
$START
gyro attitude 0.6087614 0 0 0.7933533
call $CAM Upgrades.increaseMoney 40
seconds 1.5
set Canvas/EndOfRound GameObject.active true
frames 5
screenshot "$OUT/howto_upgrades.png"
EOF

for scene in draw aim arrows upgrades; do
    rm -f "$WORK/settings.json"
    xvfb-run -a -s "-screen 0 1280x720x24" "$GAME" --window 480x270 --quality 3 --seed 2 \
        --settings "$WORK/settings.json" --script "$WORK/$scene.txt"
done
