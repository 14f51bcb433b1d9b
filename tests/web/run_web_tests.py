#!/usr/bin/env python3
"""Runs the browser tests when there is a web build to load, else tells how to make one and
exits with 77, which ctest reports as skipped.

Usage: run_web_tests.py SITE-FOLDER COMMAND...
"""
import subprocess
import sys
from pathlib import Path


def main() -> int:
    site, command = Path(sys.argv[1]), sys.argv[2:]
    if not (site / "zorvik.wasm").is_file():
        print(f"no web build in {site}: `make web` makes one")
        return 77
    return subprocess.run(command).returncode


if __name__ == "__main__":
    sys.exit(main())
