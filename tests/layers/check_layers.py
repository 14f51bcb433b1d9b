#!/usr/bin/env python3
"""Keeps the layers of the code: run on the source tree, it lists every include that crosses a
layer the wrong way and fails when there is one.

  common/ (what the game and the server share) stands on the standard library alone: it includes
  nothing from engine/, game/, server/, app/ or tools/; everything else may include it.
  engine/ knows nothing of the game: it includes nothing from game/ or app/.
  Only engine/platform/ talks to SDL, OpenSSL, curl or the operating system: their headers appear
  nowhere else in engine/, game/ or app/ (server/, tools/, bench/ and tests/ are not checked).
  The game does not choose the platform: game/ includes nothing from engine/platform/ (app/ does).
  engine/core/ is the ground floor: it includes no other part of the engine.
  The modules on it (physics, input, render, audio, assets, settings) include neither the frame
  loop above them (runtime/) nor the platform; input/ and render/ do not include each other.
"""
import re
import sys
from pathlib import Path

CHECKED = ("engine", "game", "app", "common")
# A source tree has these; common/ is checked when it is there.
REQUIRED = ("engine", "game", "app")
SOURCE_SUFFIXES = {".hpp", ".cpp", ".h", ".cc", ".inl"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# Headers of the libraries and of the operating system that only the platform may use.
PLATFORM_HEADERS = [
    re.compile(p)
    for p in (
        r"^SDL2?/", r"^SDL(_[A-Za-z0-9_]+)?\.h$", r"^openssl/", r"^curl/",
        r"^(unistd|fcntl|dirent|dlfcn|pthread|poll|termios|signal|syslog|pwd|grp|netdb|spawn|"
        r"semaphore|windows|winsock2|ws2tcpip|jni)\.h$",
        r"^(sys|netinet|arpa|linux|android|mach)/",
    )
]


def layer_of(relative):
    """The checked top folder, and for the engine its module ("core", "platform", ...)."""
    parts = relative.parts
    if len(parts) < 2 or parts[0] not in CHECKED:
        return None, None
    module = parts[1] if parts[0] == "engine" and len(parts) > 2 else None
    return parts[0], module


MODULES = {"physics", "input", "render", "audio", "assets", "settings"}
NOT_EACH_OTHER = {"input": "render", "render": "input"}


def engine_module_of(included):
    match = re.match(r"^engine/([^/]+)/", included)
    return match.group(1) if match else None


def problems_of(relative, included):
    top, module = layer_of(relative)
    found = []
    if top == "common" and re.match(r"^(engine|game|server|app|tools)/", included):
        found.append("common/ includes a side that stands on it")
    if top == "engine" and re.match(r"^(game|app)/", included):
        found.append("the engine includes the game or the driver")
    target = engine_module_of(included)
    if top == "game" and target == "platform":
        found.append("the game includes the platform, which only the driver chooses")
    if top == "engine" and target and target != module:
        if module == "core":
            found.append(f"engine/core/ includes engine/{target}/")
        elif module in MODULES and target in ("runtime", "platform"):
            found.append(f"engine/{module}/ includes engine/{target}/, a layer above it")
        elif NOT_EACH_OTHER.get(module) == target:
            found.append(f"engine/{module}/ includes engine/{target}/")
    if module != "platform" and any(p.search(included) for p in PLATFORM_HEADERS):
        found.append("a platform header outside engine/platform/")
    return found


def includes_of(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(2)


def check(root):
    """Every violation under root, as "path:line: include: what is wrong"."""
    root = Path(root)
    violations = []
    for top in CHECKED:
        if not (root / top).is_dir():
            continue
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            relative = path.relative_to(root)
            for number, included in includes_of(path):
                for problem in problems_of(relative, included):
                    violations.append(f"{relative}:{number}: {included}: {problem}")
    return violations


def main(argv):
    if len(argv) != 2:
        print("usage: check_layers.py SOURCE_ROOT", file=sys.stderr)
        return 2
    if not all((Path(argv[1]) / top).is_dir() for top in REQUIRED):
        print(f"check_layers.py: {argv[1]} has no engine/, game/ and app/", file=sys.stderr)
        return 2
    violations = check(argv[1])
    for v in violations:
        print(v)
    print(f"{len(violations)} include(s) cross a layer" if violations else "the layers hold")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
