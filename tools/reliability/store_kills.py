#!/usr/bin/env python3
"""Kills the game with SIGKILL while it saves, and checks its store after every kill.

usage: store_kills.py ZORVIK [--kills N] [--seed N] [--work DIR]

Each cycle the harness writes the store the way the game does (temporary file, fsync, rename):
the state a script starts from (money, upgrade levels, detectors, the menu inventory) and one
more marker key of its own. It then starts a headless run of one of the scripts beside this file
(shop purchases, sales, a whole round), kills it at a random moment of the run and reads
settings.json. The data folder goes on from cycle to cycle, .previous copy and log included.

After every kill the store must parse and hold only well-formed entries (else it is torn), keep
every key the harness wrote (else a key is lost), and keep the money honest: the money plus what
was bought or is still unsold stays what it was (so a kill neither gives money nor takes it
without the goods), and a round leaves the money as it was.
"""
import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
CONFIG = HERE / "no-score-server.toml"
STORE = "settings.json"
ARGS = ["--screen", "640x360", "--dt", "0.05", "--system-language", "English", "--date", "2026-06-15"]

# Upgrade base prices doubling per level, and the detectors' prices.
UPGRADES = {"Wykrywanie": 250, "Super": 400, "UlepszenieCzasuLadowania": 1000}
DETECTORS = {1: 5000, 2: 15000, 3: 40000}
ITEM_PRICES = {"Przedmiot5": 63, "Przedmiot9": 104}


def entry(kind, value):
    return {"kind": kind, "value": value}


def text(store, key):
    item = store.get(key)
    return item["value"] if item and item["kind"] == "str" else ""


def integer(store, key):
    item = store.get(key)
    return item["value"] if item and item["kind"] == "int" else 0


def money(store):
    return int(text(store, "Pieniadze") or "0")


def spent(store):
    total = sum(base * (2 ** integer(store, key) - 1) for key, base in UPGRADES.items())
    return total + sum(price for n, price in DETECTORS.items() if text(store, f"OdblokowanyWykrywacz{n}") == "T")


def unsold(store):
    names = [n for n in text(store, "EkwipunekWMenuT").split("*")[:-1]]
    counts = [float(c) for c in text(store, "IlosciPrzedmiotowWEkwipunkuWMenuT").split("*")[:-1]]
    return sum(ITEM_PRICES[n] * int(c) for n, c in zip(names, counts))


def shop_state(store):
    store["Pieniadze"] = entry("str", "90000")
    for key in UPGRADES:
        store[key] = entry("int", 0)
    for n in DETECTORS:
        store[f"OdblokowanyWykrywacz{n}"] = entry("str", "N")


def sell_state(store):
    store["Pieniadze"] = entry("str", "7")
    store["EkwipunekWMenuT"] = entry("str", "Przedmiot5*Przedmiot9*")
    store["IlosciPrzedmiotowWEkwipunkuWMenuT"] = entry("str", "10*3*")


def round_state(store):
    store["Pieniadze"] = entry("str", "1500")
    store["CzasTrwania"] = entry("int", 1)
    store["POWITANIE"] = entry("str", "T")
    # A charged battery, so that every cycle's round may start.
    for key in ("ZmniejszBaterie", "StartowyCzas", "PozostalyCzas"):
        store.pop(key, None)


# script, scene, how the harness sets it up, the value the money check keeps, and how far the
# script has got (a kill never takes a saved purchase or sale back)
SCRIPTS = {
    "shop": ("shop.zs", "Menu Startowe", shop_state, lambda s: money(s) + spent(s), spent),
    "sell": ("sell.zs", "Menu Startowe", sell_state, lambda s: money(s) + unsold(s), lambda s: -unsold(s)),
    "round": ("round.zs", None, round_state, money, lambda s: 0),
}


def write_store(folder, store):
    path = folder / STORE
    temporary = folder / (STORE + ".harness")
    with open(temporary, "w") as f:
        json.dump(store, f, indent=2)
        f.write("\n")
        f.flush()
        os.fsync(f.fileno())
    os.rename(temporary, path)
    descriptor = os.open(folder, os.O_RDONLY)
    os.fsync(descriptor)
    os.close(descriptor)


def read_store(folder):
    """The store, or None when it is torn."""
    try:
        store = json.loads((folder / STORE).read_text())
    except (OSError, ValueError):
        return None
    if not isinstance(store, dict):
        return None
    for value in store.values():
        if not isinstance(value, dict) or set(value) != {"kind", "value"}:
            return None
        if value["kind"] == "int" and not isinstance(value["value"], int):
            return None
        if value["kind"] == "str" and not isinstance(value["value"], str):
            return None
    return store


def command(zorvik, folder, script):
    file, scene = SCRIPTS[script][:2]
    line = [zorvik, "--headless", "--script", str(HERE / "scripts" / file), "--data-dir", str(folder),
            "--config", str(CONFIG), "--seed", "7"] + ARGS
    return line + (["--scene", scene] if scene else [])


def signature(path):
    """What changes when the file is replaced or written in place."""
    try:
        status = path.stat()
        return status.st_ino, status.st_mtime_ns, status.st_size
    except OSError:
        return None


def full_run(zorvik, work, script):
    """Runs the script to its end once on a fresh folder: it must pass and keep the money check.
    Returns how many times it wrote the store and when it did so first."""
    folder = work / f"full-{script}"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    store = {}
    SCRIPTS[script][2](store)
    write_store(folder, store)
    kept = SCRIPTS[script][3](store)
    run = subprocess.Popen(command(zorvik, folder, script), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           text=True)
    saves, first, _ = watch_saves(run, folder, None)
    stderr = run.stderr.read()
    after = read_store(folder)
    if run.wait() != 0 or after is None or SCRIPTS[script][3](after) != kept:
        sys.exit(f"store_kills: the {script} script does not pass on its own:\n{stderr[-2000:]}")
    return saves, first


def watch_saves(run, folder, until):
    """Counts the store's writes while the run lasts, or until `until` of them; returns the count,
    the seconds to the first, and the last store read whole after a write (None before any)."""
    started = time.monotonic()
    last = signature(folder / STORE)
    saves, first, seen = 0, None, None
    while run.poll() is None and (until is None or saves < until):
        now = signature(folder / STORE)
        if now != last:
            last = now
            saves += 1
            first = first if first is not None else time.monotonic() - started
            seen = read_store(folder) or seen
        time.sleep(0.0005)
    return saves, first or 0.0, seen


def check(before, seen, after, script):
    """What is wrong with the store after a kill, or None. `seen` is the last store the run was
    seen to save whole, if any: its keys are owed too."""
    if after is None:
        return "torn"
    lost = [key for key in {**before, **(seen or {})} if key not in after]
    if lost:
        return "lost keys " + ", ".join(sorted(lost))
    changed = [key for key in before if key.startswith("Harness") and after[key] != before[key]]
    if changed:
        return "changed markers " + ", ".join(changed)
    kept = SCRIPTS[script][3]
    if kept(after) != kept(before):
        return f"money check {kept(before)} -> {kept(after)} (money {money(before)} -> {money(after)})"
    progress = SCRIPTS[script][4]
    if seen and progress(after) < progress(seen):
        return f"a saved step taken back (money {money(seen)} saved, {money(after)} after the kill)"
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--kills", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", type=pathlib.Path)
    parser.add_argument("--scripts", nargs="*", default=list(SCRIPTS))
    args = parser.parse_args()
    chance = random.Random(args.seed)
    work = args.work or pathlib.Path(tempfile.mkdtemp(prefix="zorvik-store-kills-"))
    work.mkdir(parents=True, exist_ok=True)
    durations = {script: full_run(args.zorvik, work, script) for script in args.scripts}
    folder = work / "data"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir()

    store = {}
    failures = []
    counts = {"torn": 0, "lost": 0, "money": 0}
    changed_by_run = among = ended = 0
    for kill in range(args.kills):
        script = args.scripts[kill % len(args.scripts)]
        SCRIPTS[script][2](store)
        store[f"Harness{kill}"] = entry("int", kill)
        write_store(folder, store)
        before = json.loads(json.dumps(store))
        run = subprocess.Popen(command(args.zorvik, folder, script), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        # After a random number of its saves, a few milliseconds on: during a save or between two;
        # with none, somewhere in its start.
        saves, first = durations[script]
        wanted = chance.randint(0, max(saves - 1, 0))
        seen = None
        if wanted == 0:
            time.sleep(chance.uniform(0, first))
        else:
            _, _, seen = watch_saves(run, folder, wanted)
            time.sleep(chance.uniform(0, 0.004))
        finished = run.poll() is not None
        run.send_signal(signal.SIGKILL)
        run.wait()
        ended += finished
        among += 0 < wanted and not finished
        after = read_store(folder)
        problem = check(before, seen, after, script)
        if problem:
            kind = "torn" if problem == "torn" else "lost" if problem.startswith(("lost", "changed", "a saved")) else "money"
            counts[kind] += 1
            failures.append(f"kill {kill} ({script}): {problem}")
            # Go on from what the harness last wrote, so one fault is not counted again.
            store = before
        else:
            changed_by_run += after != before
            store = after
        if (kill + 1) % 100 == 0:
            print(f"store_kills: {kill + 1} kills, {len(failures)} faults so far", file=sys.stderr, flush=True)

    runs = ", ".join(f"{s} {durations[s][0]} saves" for s in args.scripts)
    print(f"store_kills: {args.kills} kills (whole runs: {runs}); {among} among the saves, "
          f"{args.kills - among - ended} in the start, {ended} runs had ended first; {changed_by_run} stores changed by "
          f"their run; torn {counts['torn']}, lost {counts['lost']}, money {counts['money']}")
    for failure in failures[:20]:
        print("  " + failure)
    if not failures and not args.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
