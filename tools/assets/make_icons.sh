#!/usr/bin/env bash
# Build the UI icon atlas assets/icons/icons.png (+ icons.txt) from the
# game-icons set (npm package @iconify-json/game-icons, CC-BY 3.0).
#
# Each icon is drawn white on transparent into a 128x128 cell (the glyph is
# 120x120, centred, so neighbouring cells never bleed when sampled with
# filtering). Cells are laid out in a grid of 4 columns. icons.txt lists one
# icon per line: "name x y w h" in pixels of the atlas.
#
# Needs: npm (the package is installed into a temp folder, not the repo),
# python3 (standard library only) and rsvg-convert (librsvg2-bin).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
OUT="${1:-$ROOT/assets/icons}"
VERSION="${GAME_ICONS_VERSION:-1.2.4}"

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
command -v python3 >/dev/null || need+=(python3)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
    apt-get install -y --no-install-recommends "${need[@]}"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
npm install --silent --no-audit --no-fund --prefix "$WORK" "@iconify-json/game-icons@$VERSION" >/dev/null
JSON="$WORK/node_modules/@iconify-json/game-icons/icons.json"

mkdir -p "$OUT"
python3 - "$JSON" "$WORK/atlas.svg" "$OUT/icons.txt" <<'EOF'
import json, sys

# atlas name -> game-icons name
ICONS = [
    ("bow",            "pocket-bow"),
    ("crossbow",       "crossbow"),
    ("coins",          "two-coins"),
    ("chest",          "open-treasure-chest"),
    ("tower",          "stone-tower"),
    ("castle",         "castle"),
    ("broken_wall",    "broken-wall"),
    ("flaming_arrow",  "flaming-arrow"),
    ("oil_drum",       "oil-drum"),
    ("mounted_knight", "mounted-knight"),
    ("dragon_head",    "dragon-head"),
    ("crosshair",      "crosshair"),
    ("sound",          "speaker"),
    ("sound_off",      "speaker-off"),
    ("settings",       "cog"),
    ("pause",          "pause-button"),
    ("play",           "play-button"),
    ("heart",          "hearts"),
    ("upgrade",        "upgrade"),
    ("trophy",         "trophy-cup"),
    # one for each bow of the store besides "bow" (the default) and "crossbow"
    ("bow_darkwood",   "high-shot"),
    ("bow_banana",     "banana"),
    ("bow_branch",     "tree-branch"),
]
COLS, CELL, PAD = 4, 128, 4

data = json.load(open(sys.argv[1]))
icons, aliases = data["icons"], data.get("aliases", {})
vb_w, vb_h = data.get("width", 512), data.get("height", 512)

def lookup(name):
    if name in icons:
        return icons[name]
    if name in aliases:
        return lookup(aliases[name]["parent"])
    raise SystemExit("icon not found: " + name)

rows = (len(ICONS) + COLS - 1) // COLS
W, H = COLS * CELL, rows * CELL
svg = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H)]
lines = []
for i, (name, src) in enumerate(ICONS):
    ic = lookup(src)
    w, h = ic.get("width", vb_w), ic.get("height", vb_h)
    x, y = (i % COLS) * CELL, (i // COLS) * CELL
    s = (CELL - 2 * PAD) / max(w, h)
    body = ic["body"].replace("currentColor", "#ffffff")
    svg.append('<clipPath id="c%d"><rect x="%d" y="%d" width="%d" height="%d"/></clipPath>' % (i, x, y, CELL, CELL))
    svg.append('<g clip-path="url(#c%d)"><g transform="translate(%g %g) scale(%g)" fill="#ffffff">%s</g></g>'
               % (i, x + PAD + (CELL - 2 * PAD - w * s) / 2, y + PAD + (CELL - 2 * PAD - h * s) / 2, s, body))
    lines.append("%s %d %d %d %d" % (name, x, y, CELL, CELL))
svg.append("</svg>")
open(sys.argv[2], "w").write("\n".join(svg))
open(sys.argv[3], "w").write("\n".join(lines) + "\n")
print("atlas %dx%d, %d icons" % (W, H, len(ICONS)))
EOF

rsvg-convert -b none -o "$OUT/icons.png" "$WORK/atlas.svg"
ls -l "$OUT"
