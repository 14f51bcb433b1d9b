#!/usr/bin/env python3
"""Every character of the game's text tables, for cutting the browser build's fonts to them.

Usage: font_characters.py OUT.txt TABLE.json...  (each table maps row numbers to texts)
"""
import json
import sys


def main() -> int:
    out, tables = sys.argv[1], sys.argv[2:]
    characters = set()
    for table in tables:
        with open(table, encoding="utf-8") as f:
            for text in json.load(f).values():
                characters.update(text)
    characters.discard("\n")
    characters.discard("\t")
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(sorted(characters)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
