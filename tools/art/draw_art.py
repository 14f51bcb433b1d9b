#!/usr/bin/env python3
"""Writes the game's pictures as SVG files, one group at a time.

  draw_art.py --list                      group and name of every picture
  draw_art.py --group G --out-dir DIR     DIR/<Name>.svg for the group's pictures
  draw_art.py --manifest FILE             the finds table as JSON

Files whose content did not change are left alone, so only changed pictures
are rasterised again."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zorvik_art import catalog  # noqa: E402
from zorvik_art.finds import manifest  # noqa: E402
from zorvik_art.svg import write_if_changed  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--group")
    parser.add_argument("--out-dir")
    parser.add_argument("--manifest")
    args = parser.parse_args()
    if args.list:
        for group, pictures in catalog.GROUPS.items():
            for name, _ in pictures():
                print(f"{group} {name}")
    if args.group:
        if args.group not in catalog.GROUPS or not args.out_dir:
            parser.error("--group needs a known group and --out-dir")
        os.makedirs(args.out_dir, exist_ok=True)
        for name, render in catalog.GROUPS[args.group]():
            write_if_changed(os.path.join(args.out_dir, f"{name}.svg"), render())
    if args.manifest:
        write_if_changed(args.manifest, manifest())


if __name__ == "__main__":
    main()
