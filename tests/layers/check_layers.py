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
  engine/services/ (what the platform offers the game beside drawing and sound) is one of them.
  game/ stands on floors: a subsystem includes only the subsystems on the floors below its own,
  so no two folders include each other; game/shared/ is the bottom floor every subsystem may use.
  A contract text (a scene, object, message or stored name) is written once: a constant
  kName = "text" appears in one header only; others include that header (an alias kOther = kName
  writes nothing twice). A few texts are two contracts that happen to read the same.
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
        r"^SDL2?/", r"^SDL(_[A-Za-z0-9_]+)?\.h$", r"^openssl/", r"^curl/", r"^emscripten(\.h$|/)",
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


MODULES = {"physics", "input", "render", "audio", "assets", "settings", "services"}
NOT_EACH_OTHER = {"input": "render", "render": "input"}


# The floors of game/, bottom first. Subsystems on one floor do not include each other.
GAME_FLOORS = [
    ["shared"],
    ["storage"],
    ["config", "languages"],
    ["movement", "online", "support"],
    ["effects"],
    ["menu"],
    ["ads", "round"],
    ["scenes"],
]
FLOOR_OF = {folder: level for level, folders in enumerate(GAME_FLOORS) for folder in folders}

# Texts that two contracts share by chance, and the headers that may each write them.
SAME_TEXT = {
    "ON": {"game/storage/StoredFlags.hpp", "game/shared/StatusIcons.hpp"},  # a switch's value, a sprite
    "NajlepszyWynik": {"game/storage/StoredKeys.hpp", "common/scores/Protocol.hpp"},  # a key, a form field
    "Zorvik": {"game/movement/MovementNames.hpp", "game/round/RoundNames.hpp"},  # an object, a sprite prefix
}


def game_folder_of(path_text):
    match = re.match(r"^game/([^/]+)/", path_text)
    return match.group(1) if match else None


def floor_problem(relative, included):
    """What is wrong with a game/ folder including another, or None."""
    source, target = game_folder_of(relative.as_posix()), game_folder_of(included)
    if not source or not target or source == target:
        return None
    for folder in (source, target):
        if folder not in FLOOR_OF:
            return f"game/{folder}/ stands on no floor of game/"
    if FLOOR_OF[target] >= FLOOR_OF[source]:
        return f"game/{source}/ includes game/{target}/, which is not on a floor below it"
    return None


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
    if top == "game":
        problem = floor_problem(relative, included)
        if problem:
            found.append(problem)
    return found


# A constant's definition from a string literal: kName = "text" (a declaration may span lines).
CONTRACT_TEXT = re.compile(r'\b(k[A-Z]\w*)\s*=\s*"((?:[^"\\\n]|\\.)*)"')
COMMENT = re.compile(r"//[^\n]*")


def texts_of(path):
    """(line, name, text) of every constant a header writes from a string literal."""
    source = COMMENT.sub("", path.read_text(encoding="utf-8", errors="replace"))
    for match in CONTRACT_TEXT.finditer(source):
        yield source.count("\n", 0, match.start()) + 1, match.group(1), match.group(2)


def twice_written(root, headers):
    """Every text written by more than one header, as "path:line: ..." for each header past the first
    (past those SAME_TEXT names for it)."""
    writers = {}
    for path in headers:
        relative = path.relative_to(root).as_posix()
        for number, name, text in texts_of(path):
            places = writers.setdefault(text, {})
            places.setdefault(relative, (number, name))
    found = []
    for text, places in writers.items():
        allowed = SAME_TEXT.get(text, set())
        first = next((p for p in places if p in allowed), next(iter(places)))
        for relative, (number, name) in places.items():
            if relative != first and relative not in allowed:
                found.append(f'{relative}:{number}: {name} = "{text}": the text is written again (first in '
                             f"{first}:{places[first][0]}); include the receiver's header instead")
    return sorted(found)


def includes_of(path):
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(2)


def check(root):
    """Every violation under root: "path:line: include: what is wrong" for an include, then
    "path:line: name = text: ..." for a text written again."""
    root = Path(root)
    violations = []
    headers = []
    for top in CHECKED:
        if not (root / top).is_dir():
            continue
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            relative = path.relative_to(root)
            if path.suffix == ".hpp":
                headers.append(path)
            for number, included in includes_of(path):
                for problem in problems_of(relative, included):
                    violations.append(f"{relative}:{number}: {included}: {problem}")
    return violations + twice_written(root, headers)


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
    print(f"{len(violations)} include(s) or text(s) break the layers" if violations else "the layers hold")
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
