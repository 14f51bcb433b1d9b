#!/usr/bin/env python3
"""Synthesises the game's sounds as WAV files, one group at a time.

  make_sounds.py --list                    group and name of every sound
  make_sounds.py --group G --out-dir DIR   DIR/<name>.wav for the group's sounds

Files whose content did not change are left alone."""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from zorvik_sound import beeps, effects, music, synth  # noqa: E402

GROUPS = {"beeps": beeps.sounds, "effects": effects.sounds, "music": music.sounds}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--group", choices=sorted(GROUPS))
    parser.add_argument("--out-dir")
    args = parser.parse_args()
    if args.list:
        for group, sounds in GROUPS.items():
            for name, _ in sounds():
                print(f"{group} {name}")
    if args.group:
        if not args.out_dir:
            parser.error("--group needs --out-dir")
        os.makedirs(args.out_dir, exist_ok=True)
        for name, make in GROUPS[args.group]():
            synth.write_if_changed(os.path.join(args.out_dir, f"{name}.wav"), make())


if __name__ == "__main__":
    main()
