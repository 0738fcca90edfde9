#!/usr/bin/env bash
# Compose the three music loops (compose_music.py), render them offline with
# fluidsynth and the FluidR3 General MIDI soundfont (Debian packages
# fluidsynth and fluid-soundfont-gm), and encode them to OGG Vorbis into
# assets/music/. Only the .ogg files are committed.
#
# Each MIDI file holds its piece twice; we keep exactly the second pass
# (sample-accurate), so the loop end flows into the loop start with the
# reverb tail of the end already under the start.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/assets/music}"
QUALITY="${OGG_QUALITY:-1}"
RATE=44100
SF2=/usr/share/sounds/sf2/FluidR3_GM.sf2

need=()
command -v fluidsynth >/dev/null || need+=(fluidsynth)
[ -e "$SF2" ] || need+=(fluid-soundfont-gm)
command -v sox >/dev/null || need+=(sox)
command -v oggenc >/dev/null || need+=(vorbis-tools)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
    apt-get install -y --no-install-recommends "${need[@]}"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
python3 "$ROOT/tools/assets/compose_music.py" "$WORK"
mkdir -p "$OUT"

for name in menu_theme battle store; do
    fluidsynth -q -n -i -F "$WORK/$name.wav" -T wav -r "$RATE" -g 0.5 \
        -o synth.reverb.active=1 -o synth.chorus.active=1 \
        "$SF2" "$WORK/$name.mid" >/dev/null 2>&1
    read -r start len < "$WORK/$name.loop"
    s0=$(python3 -c "print(round($start*$RATE))")
    n=$(python3 -c "print(round($len*$RATE))")
    sox "$WORK/$name.wav" -b 16 "$WORK/$name.loop.wav" trim "${s0}s" "${n}s" gain -n -1
    oggenc -Q -q "$QUALITY" -o "$OUT/$name.ogg" "$WORK/$name.loop.wav"
    printf '%-16s %6.2f s  %8d bytes\n' "$name.ogg" "$(soxi -D "$WORK/$name.loop.wav")" \
        "$(stat -c %s "$OUT/$name.ogg")"
done
