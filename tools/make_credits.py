#!/usr/bin/env python3
"""Makes the game's credits and the package's copyright file from ASSETS.md, the one list of
every shipped asset with its origin, author and licence. The build runs it:

    make_credits.py cpp ASSETS.md OUT.cpp
        the credits list the in-game Credits panel shows (content/Credits.h)
    make_credits.py copyright ASSETS.md LICENSE packaging/licenses OUT
        the machine-readable copyright file: the code's licence, then each asset licence with
        its files

Every table under a "## Section (`folder/`)" heading of ASSETS.md is read; a row whose number
of cells differs from its table's heading stops the build with the line number, so a broken
table never ships a shorter list.
"""
import os
import sys

# ASSETS.md's licence names, and the short names the copyright format uses for them.
LICENCES = {
    "CC-BY 3.0": "CC-BY-3.0",
    "CC-BY-SA 3.0": "CC-BY-SA-3.0",
    "CC0": "CC0-1.0",
    "OFL-1.1": "OFL-1.1",
    "MIT": "Expat",
}
# Who "ours" is in the copyright file.
OURS = "The Bowkeep developers"


def fail(where, message):
    sys.exit(f"make_credits: {where}: {message}")


def read_rows(path):
    """Every table row of ASSETS.md as a dict with the section's title and folder, the row's
    cells by column heading, and the line it came from."""
    rows, section, folder, heading = [], None, None, None
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for number, line in enumerate(lines, 1):
        if line.startswith("## "):
            title = line[3:].strip()
            section, folder, heading = title, None, None
            if " (`" in title:
                section = title[: title.index(" (`")]
                first = title.split("`")[1]
                folder = first if first.endswith("/") else os.path.dirname(first) + "/"
            continue
        if not line.startswith("|"):
            heading = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if heading is None:
            heading = cells
            continue
        if all(set(c) <= set("-: ") for c in cells):
            continue
        if len(cells) != len(heading):
            fail(f"{path}:{number}", f"the row has {len(cells)} cells, its table {len(heading)}")
        if section is None:
            fail(f"{path}:{number}", "a table before the first section heading")
        row = dict(zip(heading, cells))
        for need in ("Author", "Licence"):
            if need not in row:
                fail(f"{path}:{number}", f"the table has no {need} column")
        rows.append({"section": section, "folder": folder, "heading": heading, "cells": row, "line": number})
    if not rows:
        fail(path, "no asset rows found")
    return rows


def plain(text):
    """Text as the game's fonts show it: no Markdown code marks, Latin-1 dashes."""
    return text.replace("`", "").replace("\u2014", "-").replace("\u2013", "-")


def licence_of(row):
    """The short licence name of a row ("OFL-1.1 - `X.LICENSE.txt`" is OFL-1.1)."""
    text = plain(row["cells"]["Licence"])
    for name, short in LICENCES.items():
        if text == name or text.startswith(name + " "):
            return short
    fail(f"ASSETS.md:{row['line']}", f"unknown licence {text!r}; add it to make_credits.py")


def credit_fields(row):
    """Name, origin, author and licence of a row as the Credits panel shows them."""
    heading, cells = row["heading"], row["cells"]
    name = plain(cells[heading[0]])
    if "Origin" in cells:
        origin = plain(cells["Origin"])
    else:  # the icon table names each icon in its collection
        origin = plain(f"{heading[1]}: {cells[heading[1]]}")
    return name, origin, plain(cells["Author"]), plain(cells["Licence"])


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_cpp(rows, out):
    lines = [
        "// Made by tools/make_credits.py from ASSETS.md at build time; edit ASSETS.md instead.",
        '#include "content/Credits.h"',
        "",
        "namespace bk {",
        "",
        "namespace {",
        "constexpr AssetCredit kCredits[] = {",
    ]
    for row in rows:
        fields = (row["section"],) + credit_fields(row)
        lines.append("    {" + ", ".join(cpp_string(f) for f in fields) + "},")
    lines += ["};", "}  // namespace", "", "std::span<const AssetCredit> assetCredits() { return kCredits; }", "",
              "}  // namespace bk", ""]
    write_file(out, "\n".join(lines))


def files_of(row):
    """The shipped files a row stands for, below the source tree."""
    heading, cells = row["heading"], row["cells"]
    if heading[0] != "File":  # a table of the icons inside one atlas
        return [row["folder"] + "icons.png", row["folder"] + "icons.txt"]
    name = cells["File"].split(" ")[0].replace("NxN", "*")
    return [row["folder"] + name]


def holder(author):
    author = plain(author)
    return OURS if author.startswith("Bowkeep") else author


def write_copyright(rows, code_licence, licence_dir, out):
    # One paragraph per author and licence, in the order of ASSETS.md.
    groups = {}
    for row in rows:
        key = (holder(row["cells"]["Author"]), licence_of(row))
        groups.setdefault(key, [])
        for f in files_of(row):
            if f not in groups[key]:
                groups[key].append(f)
    with open(code_licence, encoding="utf-8") as f:
        mit = f.read().strip().split("\n")
    copyright_line = next((l for l in mit if l.startswith("Copyright")), "")
    years = copyright_line.replace("Copyright (c)", "").replace(OURS, "").strip()
    text = [
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
        "Upstream-Name: bowkeep",
        "Comment: Made from ASSETS.md, which says where each asset came from.",
        "",
        "Files: *",
        f"Copyright: {years} {OURS}",
        "License: Expat",
        "",
    ]
    for (author, licence), files in groups.items():
        text += ["Files: " + "\n ".join(files), f"Copyright: {author}", f"License: {licence}", ""]
    used = ["Expat"] + sorted({licence for (_, licence) in groups} - {"Expat"})
    for licence in used:
        if licence == "Expat":
            body = [l for l in mit[mit.index(copyright_line) + 1:]]
        elif licence == "CC0-1.0":
            body = ["On Debian systems, the full text of the CC0 1.0 Universal dedication is in",
                    "/usr/share/common-licenses/CC0-1.0."]
        else:
            path = os.path.join(licence_dir, licence)
            if not os.path.exists(path):
                fail(path, f"no text for the licence {licence}")
            with open(path, encoding="utf-8") as f:
                body = [l[1:] if l.startswith(" ") else l for l in f.read().rstrip("\n").split("\n")]
        while body and not body[0].strip():
            body.pop(0)
        text.append(f"License: {licence}")
        text += [" " + l if l.strip() and l.strip() != "." else " ." for l in body]
        text.append("")
    write_file(out, "\n".join(text).rstrip("\n") + "\n")


def write_file(path, text):
    """Writes the file (always: the build compares its time with its sources)."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) == 4 and argv[1] == "cpp":
        write_cpp(read_rows(argv[2]), argv[3])
    elif len(argv) == 6 and argv[1] == "copyright":
        write_copyright(read_rows(argv[2]), argv[3], argv[4], argv[5])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
