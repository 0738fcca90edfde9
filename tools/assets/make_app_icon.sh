#!/usr/bin/env bash
# Render the application icon assets/icons/bowkeep.svg (ours, the one source picture) into the
# hicolor theme's PNG sizes, assets/icons/hicolor/NxN/apps/bowkeep.png. The install puts that tree
# and the SVG (as scalable/apps/bowkeep.svg) into share/icons/hicolor; the window icon is the
# 128x128 one.
#
# Needs: rsvg-convert (librsvg2-bin), installed when missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
SVG="$ROOT/assets/icons/bowkeep.svg"
OUT="$ROOT/assets/icons/hicolor"

if ! command -v rsvg-convert >/dev/null; then
    apt-get install -y --no-install-recommends librsvg2-bin
fi

for size in 16 24 32 48 64 128 256 512; do
    mkdir -p "$OUT/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" -o "$OUT/${size}x${size}/apps/bowkeep.png" "$SVG"
done
find "$OUT" -name "*.png" | sort | xargs ls -l
