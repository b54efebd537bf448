#!/usr/bin/env python3
"""Cuts the CJK font down to the characters the game can show, for the web page.

usage: subset-font.py FONT OUT ASSETS_DIR [SOURCE...]
Keeps printable ASCII, every character of the text files under ASSETS_DIR (language tables,
word lists) and every non-ASCII character written in the given source files (texts drawn in
code). The font's first face is used when FONT is a collection.
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def chars_of(path):
    try:
        with open(path, encoding="utf-8") as f:
            return set(f.read())
    except (UnicodeDecodeError, OSError):
        return set()


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font_path, out_path, assets = sys.argv[1], sys.argv[2], sys.argv[3]
    wanted = {chr(c) for c in range(0x20, 0x7F)}
    for root, _, files in os.walk(assets):
        for name in files:
            if name.endswith((".xml", ".txt")):
                wanted |= chars_of(os.path.join(root, name))
    for source in sys.argv[4:]:
        wanted |= {c for c in chars_of(source) if ord(c) > 0x7F}
    wanted = {c for c in wanted if ord(c) >= 0x20}

    font = TTFont(font_path, fontNumber=0, lazy=False)
    options = subset.Options()
    options.hinting = False  # stb_truetype ignores it
    options.layout_features = []
    options.name_IDs = [1, 2]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    font.save(out_path)
    kept = len(font.getBestCmap())
    print(f"font subset: {kept} of {len(wanted)} characters, {os.path.getsize(out_path)} bytes")


if __name__ == "__main__":
    main()
