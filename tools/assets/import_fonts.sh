#!/usr/bin/env bash
# Copy the two OFL-1.1 fonts (unmodified) and their Debian copyright texts
# into assets/fonts/.
#   Klaudia-Bold.ttf          fonts-klaudia-berenika  (titles, buttons)
#   AveriaSansGWF-Bold.ttf    fonts-averia-sans-gwf   (numbers, body text)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/assets/fonts}"

KLAUDIA=/usr/share/fonts/truetype/klaudia-berenika/Klaudia-Bold.ttf
AVERIA=/usr/share/fonts/truetype/averia-gwf/AveriaSansGWF-Bold.ttf

need=()
[ -e "$KLAUDIA" ] || need+=(fonts-klaudia-berenika)
[ -e "$AVERIA" ]  || need+=(fonts-averia-sans-gwf)
if [ ${#need[@]} -gt 0 ]; then
    apt-get install -y --no-install-recommends "${need[@]}"
fi

mkdir -p "$OUT"
cp "$KLAUDIA" "$OUT/Klaudia-Bold.ttf"
cp /usr/share/doc/fonts-klaudia-berenika/copyright "$OUT/Klaudia-Bold.LICENSE.txt"
cp "$AVERIA" "$OUT/AveriaSansGWF-Bold.ttf"
cp /usr/share/doc/fonts-averia-sans-gwf/copyright "$OUT/AveriaSansGWF-Bold.LICENSE.txt"
ls -l "$OUT"
