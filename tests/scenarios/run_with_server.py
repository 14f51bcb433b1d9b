#!/usr/bin/python3
"""Runs a scenario script against our own zorvik-scores: the server starts on a free loopback
port with its data in a fresh folder, the game gets a config that names it, and the server stops
at the end.

A script may be cut into several runs of the game by comment lines "# run: OPTIONS": each part
is one launch with the header's options and its own. Each device (--device-id) keeps its data
folder from one run to the next, as a phone keeps its store between launches.

usage: run_with_server.py GAME SERVER SCRIPT WORK STATUS SCENE OPTIONS
"""
import os
import re
import shlex
import shutil
import subprocess
import sys
import threading
from pathlib import Path

START_SECONDS = 30
LISTENING = re.compile(r"listening on http://127\.0\.0\.1:([0-9]+)/")


def parts(script):
    """The script's runs: (extra options, lines) in order."""
    runs = [([], [])]
    for line in script.read_text(encoding="utf-8").splitlines():
        m = re.match(r"^# *run: *(.*)$", line)
        if m:
            runs.append((shlex.split(m.group(1)), []))
        else:
            runs[-1][1].append(line)
    # Lines before the first "# run:" are the header and the first run, unless they hold no command.
    first = runs[0][1]
    if len(runs) > 1 and all(not l.strip() or l.lstrip().startswith("#") for l in first):
        header = runs.pop(0)[1]
        runs = [(opts, header + lines) for opts, lines in runs]
    return runs


def device_of(options):
    for i, option in enumerate(options):
        if option == "--device-id" and i + 1 < len(options):
            return options[i + 1]
    return "default"


def start_server(server, work):
    data = work / "server"
    data.mkdir(parents=True)
    process = subprocess.Popen([server, "--listen", "127.0.0.1:0", "--data-dir", str(data)],
                               stderr=subprocess.PIPE, text=True)
    found = {}
    ready = threading.Event()

    def read():
        with open(work / "server.log", "w", encoding="utf-8") as log:
            for line in process.stderr:
                log.write(line)
                log.flush()
                m = LISTENING.search(line)
                if m and "port" not in found:
                    found["port"] = int(m.group(1))
                    ready.set()
        ready.set()

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    if not ready.wait(START_SECONDS) or "port" not in found:
        process.kill()
        sys.exit("zorvik-scores did not start (see server.log)")
    return process, reader, found["port"]


def main():
    game, server, script, work, status, scene, options = sys.argv[1:8]
    script, work = Path(script), Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    process, reader, port = start_server(server, work)
    try:
        config = work / "zorvik.toml"
        config.write_text(f'[scores]\nbase_address = "http://127.0.0.1:{port}/"\n', encoding="utf-8")
        for number, (extra, lines) in enumerate(parts(script), start=1):
            every = shlex.split(options) + extra
            data = work / ("data-" + device_of(every))
            data.mkdir(exist_ok=True)
            part = work / f"run{number}.zs"
            part.write_text("\n".join(lines) + "\n", encoding="utf-8")
            command = [game, "--headless", "--data-dir", str(data), "--script", str(part), "--config", str(config)]
            if scene:
                command += ["--scene", scene]
            result = subprocess.run(command + every, cwd=work)
            # Only the last run may end otherwise than well, as the header says.
            wanted = int(status) if number == len(parts(script)) else 0
            if result.returncode != wanted:
                sys.exit(f"{script.name}: run {number} ended with {result.returncode}, expected {wanted}")
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        reader.join(5)


if __name__ == "__main__":
    main()
