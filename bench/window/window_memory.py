#!/usr/bin/python3
"""Peak memory of a windowed round beside a bare SDL2 window, on a virtual display of its own.

Starts Xvfb, prepares a five-minute round in a temporary data folder as window_cpu.py does, then
runs, one after another, the bare window (zorvik-bare-window: SDL's default renderer, a cleared
frame at the refresh rate) and the real game in a window in that round, once per given game
build (to compare builds in the same run). Each runs for the given seconds and is closed with
SIGTERM; its peak resident memory (VmHWM) is read just before. Prints the medians and each
game's ratio to the bare window.

    window_memory.py BARE_WINDOW ZORVIK [ZORVIK ...] [--seconds 8] [--runs 3] [--screen 1280x720]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

from window_cpu import PREPARE, display_and_folder, environment


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def one_run(command, display, seconds):
    process = subprocess.Popen(command, env=environment(display, "default"), stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(seconds)
        return peak_kib(process.pid) if process.poll() is None else None
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("bare")
    parser.add_argument("zorvik", nargs="+")
    parser.add_argument("--seconds", type=float, default=8)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--screen", default="1280x720")
    args = parser.parse_args()
    if not shutil.which("Xvfb"):
        sys.exit("needs Xvfb: scripts/install-deps installs it")
    width, height = args.screen.split("x")
    with display_and_folder("zorvik-window-memory-") as (display, folder):
        script = os.path.join(folder, "prepare.zs")
        with open(script, "w") as f:
            f.write(PREPARE)
        commands = [("bare SDL2 window", [os.path.abspath(args.bare), width, height])]
        for n, zorvik in enumerate(args.zorvik):
            data = os.path.join(folder, f"data{n}")
            os.makedirs(data)
            subprocess.run([zorvik, "--headless", "--data-dir", data, "--script", script], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            commands.append((zorvik, [os.path.abspath(zorvik), "--data-dir", data, "--scene", "POZIOM1", "--screen",
                                      args.screen]))
        with open("/proc/loadavg") as f:
            load = f.read().split()[0]
        print(f"peak memory (VmHWM) after {args.seconds:g} s in a {args.screen} window, median of {args.runs};"
              f" load average {load} on {os.cpu_count()} cores")
        reference = None
        for name, command in commands:
            peaks = [p for p in (one_run(command, display, args.seconds) for _ in range(args.runs)) if p]
            if not peaks:
                print(f"{name}: did not run")
                continue
            mib = statistics.median(peaks) / 1024
            reference = reference or mib
            runs = " ".join(f"{p / 1024:.1f}" for p in peaks)
            print(f"{mib:8.1f} MiB  x{mib / reference:.2f}  {name}  ({runs})", flush=True)


if __name__ == "__main__":
    main()
