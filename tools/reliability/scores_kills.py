#!/usr/bin/env python3
"""Kills zorvik-scores (SQLite) with SIGKILL while registrations are in flight, restarts it on the
same data folder and checks that every registration it answered "OK" is still there.

usage: scores_kills.py ZORVIK_SCORES [--kills N] [--clients N] [--seed N] [--work DIR]

Each cycle starts the server on a free loopback port, lets several clients register new players
(each with its own device and name) as fast as they can, kills the server at a random moment,
starts it again and asks it, for every player that got "OK", the name its device registered.
"""
import argparse
import http.client
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.parse
import urllib.request

# The local defaults the server and the game share when no config names others.
SUFFIX = "LokalnySerwerWynikowZorvik0123456789abcdef"
ACCESS_CODE = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc"


def start(binary, folder):
    server = subprocess.Popen([binary, "--listen", "127.0.0.1:0", "--data-dir", str(folder)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    for line in server.stderr:
        if "listening on http://" in line:
            port = int(line.rsplit(":", 1)[1].strip(" /\n"))
            # Keep reading its request log so that it never blocks on a full pipe.
            threading.Thread(target=lambda: [None for _ in server.stderr], daemon=True).start()
            return server, port
    sys.exit("scores_kills: the server did not start")


def post(port, script, fields, timeout=5):
    body = urllib.parse.urlencode(fields).encode()
    request = urllib.request.Request(f"http://127.0.0.1:{port}/{script}{SUFFIX}.php", data=body)
    with urllib.request.urlopen(request, timeout=timeout) as reply:
        return reply.read().decode()


def register_until_stopped(port, prefix, accepted, stop):
    """Registers players one after another; keeps those the server answered "OK"."""
    n = 0
    while not stop.is_set():
        device, name = f"{prefix}-{n}", f"Gracz{prefix}x{n}"
        n += 1
        try:
            reply = post(port, "WprowadzDaneDoRejestracji",
                         {"Nazwa": name, "IdUrzadzenia": device, "NajlepszyWynik": str(n), "TajnyKod": ACCESS_CODE})
        except (OSError, urllib.error.URLError, http.client.HTTPException):
            continue  # killed under this request: no answer, no promise
        if reply == "OK":
            accepted.append((device, name))


def missing(binary, folder, players):
    """The players whose device no longer has its name after a restart."""
    server, port = start(binary, folder)
    gone = [p for p in players if post(port, "OdczytajDaneDoRejestracji", {"IdUrzadzenia": p[1]}) != p[2]]
    # It has only read: no need to wait for its orderly stop.
    server.send_signal(signal.SIGKILL)
    server.wait()
    return gone


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scores")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--clients", type=int, default=8)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", type=pathlib.Path)
    args = parser.parse_args()
    chance = random.Random(args.seed)
    work = args.work or pathlib.Path(tempfile.mkdtemp(prefix="zorvik-scores-kills-"))
    folder = work / "data"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)

    accepted = []
    lost = []
    for kill in range(args.kills):
        server, port = start(args.scores, folder)
        stop = threading.Event()
        cycle = []
        clients = [threading.Thread(target=register_until_stopped, args=(port, f"k{kill}c{c}", cycle, stop))
                   for c in range(args.clients)]
        for client in clients:
            client.start()
        time.sleep(chance.uniform(0.05, 0.5))
        server.send_signal(signal.SIGKILL)
        server.wait()
        stop.set()
        for client in clients:
            client.join()
        accepted += [(kill, device, name) for device, name in cycle]
        # The cycle's players after the restart; every earlier one again at the end.
        lost += missing(args.scores, folder, [a for a in accepted if a[0] == kill])
        if (kill + 1) % 10 == 0:
            print(f"scores_kills: {kill + 1} kills, {len(lost)} lost so far", file=sys.stderr, flush=True)
    lost += missing(args.scores, folder, [a for a in accepted if a not in lost])

    print(f"scores_kills: {args.kills} kills of zorvik-scores (SQLite) under {args.clients} registering clients, "
          f"{len(accepted)} registrations answered OK, {len(lost)} lost")
    for kill, device, name in lost[:20]:
        print(f"  after kill {kill}: {name} ({device}) is gone")
    if not lost and not args.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
