#!/usr/bin/env python3
"""The browser game's figures in Debian's headless Chromium (software WebGL), served by
zorvik-scores on loopback: what a player downloads, compressed as served; the time from the
page's start to the menu's first frame, with an empty browser cache; and a round's frame rate at
1280 x 720 with the main thread's time per frame inside the game.

Usage: web_bench.py ZORVIK-SCORES SITE-FOLDER [--loads N] [--seconds S]
"""
import argparse
import statistics
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "web"))
from browser import Browser, ScoreServer  # noqa: E402

SHIPPED = ["", "page.js", "zorvik.js", "zorvik.wasm", "zorvik.data"]


def served_bytes(origin):
    sizes = {}
    for name in SHIPPED:
        request = urllib.request.Request(f"{origin}/play/{name}", headers={"Accept-Encoding": "gzip"})
        with urllib.request.urlopen(request) as reply:
            sizes[name or "index.html"] = len(reply.read())
    return sizes


def desktop_browser(profile):
    browser = Browser(profile)
    browser.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 1280, "height": 720, "deviceScaleFactor": 1, "mobile": False})
    browser.size = (1280, 720)
    return browser


def load_time(origin):
    with tempfile.TemporaryDirectory(prefix="zorvik-bench-") as profile:
        browser = desktop_browser(profile)
        try:
            browser.open(f"{origin}/play/?lang=English")
            shown = browser.wait_until("return zorvikFrameStats.menuShownAt", 60)
            if shown is None:
                raise RuntimeError("the menu never showed")
            return shown
        finally:
            browser.quit()


def round_frames(origin, seconds):
    with tempfile.TemporaryDirectory(prefix="zorvik-bench-") as profile:
        browser = desktop_browser(profile)
        try:
            browser.open(f"{origin}/play/?lang=English&scene=POZIOM1")
            if not browser.wait_for_log('Scene \\"POZIOM1\\" loaded'):
                raise RuntimeError("the round never started")
            time.sleep(2)
            script = "return [zorvikFrameStats.frames, zorvikFrameStats.busyMs, performance.now()]"
            frames0, busy0, at0 = browser.driver.execute_script(script)
            time.sleep(seconds)
            frames1, busy1, at1 = browser.driver.execute_script(script)
            frames = frames1 - frames0
            return frames * 1000 / (at1 - at0), (busy1 - busy0) / max(frames, 1)
        finally:
            browser.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("site")
    parser.add_argument("--loads", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zorvik-bench-server-") as work:
        server = ScoreServer(args.server, Path(args.site).resolve(), Path(work))
        try:
            sizes = served_bytes(server.origin)
            total = sum(sizes.values())
            print("Download, compressed as served:")
            for name, size in sizes.items():
                print(f"  {name:12} {size / 1e6:7.3f} MB")
            print(f"  {'total':12} {total / 1e6:7.3f} MB (goal <= 6 MB)")
            loads = [load_time(server.origin) for _ in range(args.loads)]
            print(f"Page start to the menu's first frame, empty cache: median {statistics.median(loads):.0f} ms, "
                  f"range {min(loads):.0f}-{max(loads):.0f} ms over {len(loads)} loads (goal <= 1500 ms)")
            rate, busy = round_frames(server.origin, args.seconds)
            print(f"Round at 1280x720: {rate:.1f} frames/s (goal >= 55), main thread {busy:.2f} ms a frame "
                  "inside the game's frame")
        finally:
            server.stop()


if __name__ == "__main__":
    main()
