#!/usr/bin/python3
"""CPU of a windowed round, per renderer, on a virtual display of its own.

Starts Xvfb on a display number of its own, prepares a five-minute round in a temporary data folder
(headless, with the settings the menu gives it and the tutorial already seen), then runs the real
game in a window in that round once per renderer. Each run settles, is sampled from
/proc/PID/stat for the given seconds (every thread of the process counts), optionally with the
view turning (a held arrow key through xdotool), and is closed with SIGTERM; its own log line
gives the frames a second. Prints one row per renderer.

    window_cpu.py ZORVIK [--seconds 20] [--runs 3] [--renderers default,software,opengl,...]
"""
import argparse
import contextlib
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

PREPARE = """\
set int CzasTrwania 5
set str wczytaj N
set str DzwiekWykrywacza ON
set str Minimapka ON
set str JoyStick OFF
set str AutomatyczneSzukanie OFF
set str POWITANIE T
frames 1
"""

# Renderer names as SDL_RENDER_DRIVER takes them; "default" asks for none; a "+fb" suffix turns on
# SDL_FRAMEBUFFER_ACCELERATION as well (the software renderer's frames go through a GL texture),
# "-fb" turns it off.
DEFAULT_RENDERERS = "default,software,software+fb,opengl,opengles2"


def start_xvfb():
    """Xvfb on a display number it picks itself; returns the process and the number."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "1920x1080x24"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        number = numbers.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, number


@contextlib.contextmanager
def display_and_folder(prefix):
    """Xvfb on a display of its own and a temporary folder; both go at the end."""
    xvfb, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix=prefix)
    try:
        yield display, folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)
        xvfb.terminate()
        xvfb.wait()


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def environment(display, renderer):
    env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy")
    for key in ("SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "SDL_VIDEODRIVER"):
        env.pop(key, None)
    name, fb = renderer, None
    for suffix, value in (("+fb", "1"), ("-fb", "0")):
        if renderer.endswith(suffix):
            name, fb = renderer[: -len(suffix)], value
    if name != "default":
        env["SDL_RENDER_DRIVER"] = name
    if fb is not None:
        env["SDL_FRAMEBUFFER_ACCELERATION"] = fb
    return env


def frame_rate(log):
    for line in reversed(log.splitlines()):
        if "Window:" in line and "frames/s" in line:
            return float(line.rsplit(",", 1)[1].split()[0])
    return None


def drawn_with(log):
    for line in log.splitlines():
        if "Drawing with SDL's" in line:
            return line.split("Drawing with SDL's", 1)[1].strip()
    return "?"


def one_run(zorvik, data, display, renderer, seconds, screen, turning):
    env = environment(display, renderer)
    game = subprocess.Popen([zorvik, "--data-dir", data, "--scene", "POZIOM1", "--screen", screen], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    turner = None
    try:
        time.sleep(3)  # the window opens and the round's extra finds are in
        if game.poll() is not None:
            return None, None, drawn_with(game.stdout.read())
        if turning:
            turner = subprocess.Popen(["xdotool", "keydown", "Left", "sleep", str(seconds + 1), "keyup", "Left"],
                                      env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(0.5)
        hz = os.sysconf("SC_CLK_TCK")
        start_ticks, start = cpu_ticks(game.pid), time.monotonic()
        time.sleep(seconds)
        ticks, spent = cpu_ticks(game.pid) - start_ticks, time.monotonic() - start
    finally:
        if turner:
            turner.wait()
        game.send_signal(signal.SIGTERM)
        try:
            out, _ = game.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            game.kill()
            out, _ = game.communicate()
    return 100.0 * ticks / hz / spent, frame_rate(out), drawn_with(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("zorvik")
    parser.add_argument("--seconds", type=float, default=20)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--screen", default="1280x720")
    parser.add_argument("--renderers", default=DEFAULT_RENDERERS)
    parser.add_argument("--turning", action="store_true", help="hold the turn key while sampling")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    if not shutil.which("Xvfb") or (args.turning and not shutil.which("xdotool")):
        sys.exit("needs Xvfb (and xdotool for --turning): scripts/install-deps installs them")

    with display_and_folder("zorvik-window-cpu-") as (display, folder):
        data = os.path.join(folder, "data")
        os.makedirs(data)
        script = os.path.join(folder, "prepare.zs")
        with open(script, "w") as f:
            f.write(PREPARE)
        subprocess.run([zorvik, "--headless", "--data-dir", data, "--script", script], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open("/proc/loadavg") as f:
            load = f.read().split()[0]
        print(f"windowed round {args.screen}, {args.seconds:g} s a run, median of {args.runs}"
              f"{', turning' if args.turning else ''}; load average {load} on {os.cpu_count()} cores")
        print(f"{'renderer':<16}{'drawn with':<34}{'CPU % of a core':>16}{'frames/s':>10}  runs")
        for renderer in args.renderers.split(","):
            results = [one_run(zorvik, data, display, renderer, args.seconds, args.screen, args.turning)
                       for _ in range(args.runs)]
            cpu = [c for c, _, _ in results if c is not None]
            rates = [r for _, r, _ in results if r is not None]
            if not cpu:
                print(f"{renderer:<16}{results[0][2]:<34}{'did not start':>16}")
                continue
            runs = " ".join(f"{c:.0f}" for c in cpu)
            rate = f"{statistics.median(rates):.1f}" if rates else "?"
            print(f"{renderer:<16}{results[0][2]:<34}{statistics.median(cpu):>16.0f}{rate:>10}  {runs}", flush=True)


if __name__ == "__main__":
    main()
