#!/usr/bin/python3
"""A session played in a real window (under Xvfb, with the mouse moved and clicked by xdotool and
the window's own measured frame times) is recorded as it plays; replayed headless from that
recording, it ends with the same store the window saved when it was closed.

usage: window_replay_test.py ZORVIK"""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ZORVIK = None
# Window points (from the top left) of the main menu's Settings and Start at 1280x720, then the
# round's search area, bottom right.
SETTINGS, START, SEARCH = (640, 569), (970, 144), (1150, 640)


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", "1280x720x24"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        display = pipe.readline().strip()
    if not display:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, display


class WindowReplay(unittest.TestCase):
    def test_a_window_session_replays_headless_to_the_store_it_saved(self):
        xvfb, display = start_xvfb()
        env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        with tempfile.TemporaryDirectory() as temp:
            work = Path(temp)
            recording = work / "window.zs"
            try:
                game = subprocess.Popen([ZORVIK, "--screen", "1280x720", "--data-dir", str(work / "window-data"),
                                         "--record", str(recording), "--scene", "Menu Startowe", "--seed", "11",
                                         "--system-language", "English"],
                                        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                self.play(env)
                game.terminate()
                _, errors = game.communicate(timeout=30)
                self.assertEqual(game.returncode, 0, errors[-2000:])
            finally:
                xvfb.kill()
                xvfb.wait()
            text = recording.read_text(encoding="utf-8")
            self.assertIn("timed-frames", text, "a window's frames are written with their measured lengths")
            self.assertIn("app quit", text)
            replay = subprocess.run([ZORVIK, "--headless", "--data-dir", str(work / "replay-data"), "--script", str(recording)],
                                    capture_output=True, text=True, timeout=120)
            self.assertEqual(replay.returncode, 0, replay.stderr[-2000:])
            saved = json.loads((work / "window-data" / "settings.json").read_text(encoding="utf-8"))
            replayed = json.loads((work / "replay-data" / "settings.json").read_text(encoding="utf-8"))
            self.assertIn("wczytaj", saved, "the session reached the round")
            self.assertEqual(replayed, saved)

    @staticmethod
    def play(env):
        def xdotool(*args):
            subprocess.run(["xdotool", *map(str, args)], env=env, check=True)
        time.sleep(2.5)
        xdotool("mousemove", *SETTINGS, "click", 1)
        time.sleep(1.0)
        xdotool("key", "Escape")  # back to the main menu
        time.sleep(1.0)
        xdotool("mousemove", *START, "click", 1)
        time.sleep(3.0)
        xdotool("key", "Escape")  # the round's exit question, opened and closed again
        time.sleep(0.5)
        xdotool("key", "Escape")
        time.sleep(0.5)
        xdotool("mousemove", *SEARCH, "mousedown", 1)
        for step in range(20):
            xdotool("mousemove", SEARCH[0] - step * 3, SEARCH[1] - step)
            time.sleep(0.05)
        xdotool("mouseup", 1)
        time.sleep(1.0)


if __name__ == "__main__":
    ZORVIK = sys.argv.pop(1)
    unittest.main()
