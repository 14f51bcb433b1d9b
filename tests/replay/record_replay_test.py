#!/usr/bin/python3
"""Sessions recorded headless through the real input path (with a window's uneven frame lengths)
and played back from their recording: the replay ends with the same store and the same scene dump,
byte for byte. A leaderboard session is recorded against our own score server and replayed with
the server stopped; a recording cut off by a kill is still a valid script.

usage: record_replay_test.py ZORVIK ZORVIK_SCORES SCENARIOS_DIR"""
import json
import math
import os
import random
import re
import shlex
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

ZORVIK = SCORES = SCENARIOS = None
# A window's frames are never quite even: the lengths (ms) the source runs take in turn.
UNEVEN_MS = ["14.2", "16.67", "19.05", "15.5", "17.8", "16.1", "33.34", "16.66"]

KEYS_ROUND = """set str POWITANIE T
set int CzasTrwania 5
set int Wykrywanie 10
frames 20
key hold W
frames 90
key hold D
frames 30
key release D
key hold Space
frames 120
key release Space
key release W
frames 10
key hold E
frames 20
key release E
frames 200
"""

RESIZE_MENU = """frames 60
screen 720x1280
frames 30
tap-object OpenSettings
frames 30
screen 1280x720
frames 20
key back
frames 30
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def header_value(text, name):
    match = re.search(rf"^# *{name}: *(.*?) *$", text, re.M)
    return match.group(1) if match else None


def uneven(script):
    """The script with its plain runs of frames played at uneven lengths, and its checks left out
    (the comparison of the two runs is the check)."""
    out, turn = [], 0
    for line in script.splitlines():
        words = line.split()
        if words[:1] == ["expect"]:
            continue
        count = int(words[1]) if words[:1] == ["frames"] else math.ceil(float(words[1]) * 60 - 1e-6) if words[:1] == ["wait"] else None
        if count is None:
            out.append(line)
            continue
        for start in range(0, count, 50):
            lengths = [UNEVEN_MS[(turn + i) % len(UNEVEN_MS)] for i in range(start, min(count, start + 50))]
            out.append("timed-frames " + " ".join(lengths))
        turn += count
    return "\n".join(out) + "\n"


class Run:
    def __init__(self, work, args, config=None):
        self.work, self.args, self.config = work, args, config

    def play(self, name, script, record=None):
        data = self.work / f"{name}-data"
        data.mkdir(parents=True, exist_ok=True)
        dumps = f"dump settings {self.work / (name + '-store.json')}\ndump scene {self.work / (name + '-scene.json')}\n"
        (self.work / f"{name}.zs").write_text(script + dumps, encoding="utf-8")
        command = [ZORVIK, "--headless", "--data-dir", str(data), "--script", str(self.work / f"{name}.zs")]
        if record:
            command += ["--record", str(record)] + self.args
        if self.config:
            command += ["--config", str(self.config)]
        result = subprocess.run(command, capture_output=True, text=True, timeout=240)
        return result

    def dumps(self, name):
        return [(self.work / f"{name}-{kind}.json").read_bytes() for kind in ("store", "scene")]


class RecordReplay(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.work = Path(self.temp.name)

    def tearDown(self):
        self.temp.cleanup()

    def record_and_replay(self, script, args, config=None, after_recording=lambda: None):
        run = Run(self.work, args, config)
        recording = self.work / "session.zs"
        first = run.play("recorded", uneven(script), record=recording)
        self.assertEqual(first.returncode, 0, first.stderr[-3000:])
        after_recording()
        second = run.play("replayed", recording.read_text(encoding="utf-8"))
        self.assertEqual(second.returncode, 0, second.stderr[-3000:])
        store, scene = run.dumps("recorded")
        self.assertEqual(run.dumps("replayed")[0], store, "the stores differ")
        self.assertEqual(run.dumps("replayed")[1], scene, "the scene dumps differ")
        return recording.read_text(encoding="utf-8")

    def scenario(self, file):
        text = (SCENARIOS / file).read_text(encoding="utf-8")
        args = shlex.split(header_value(text, "args") or "")
        if header_value(text, "scene"):
            args += ["--scene", header_value(text, "scene")]
        config = header_value(text, "config")
        return text, args, SCENARIOS / config if config else None

    def test_recorded_sessions_replay_to_the_same_store_and_scene(self):
        cases = [
            ("round-walk-turn-swing-detects.zs", "a round: walking, turning, swinging"),
            ("round-dig-by-hand.zs", "a round: digging"),
            ("round-pause-and-back.zs", "a round: pause and back"),
            ("round-restore-holes.zs", "a round: restored"),
            ("menu-shop-upgrades-and-detector.zs", "the menu: purchases"),
            ("menu-sell-one-and-all.zs", "the menu: selling"),
        ]
        for file, what in cases:
            with self.subTest(what):
                text, args, config = self.scenario(file)
                self.record_and_replay(text, args, config)

    def test_keys_and_a_resize_replay_as_played(self):
        for script, args, what, written in [
                (KEYS_ROUND, ["--scene", "POZIOM1", "--seed", "5"], "round letter keys", 'key hold "W"'),
                (RESIZE_MENU, ["--scene", "Menu Startowe", "--system-language", "English"], "resize", "screen 720x1280")]:
            with self.subTest(what):
                recording = self.record_and_replay(script, args)
                self.assertIn(written, recording)

    def test_a_leaderboard_session_replays_with_the_server_stopped(self):
        text, args, _ = self.scenario("leaderboard-register-and-rank.zs")
        first_launch = text.split("# run:")[1].split("\n", 1)[1].split("# run:")[0]
        port = free_port()
        config = self.work / "zorvik.toml"
        config.write_text(f'[scores]\nbase_address = "http://127.0.0.1:{port}/"\n', encoding="utf-8")
        server = subprocess.Popen([SCORES, "--listen", f"127.0.0.1:{port}", "--data-dir", str(self.work / "scores"),
                                   "--config", str(config)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 10
            while socket.socket().connect_ex(("127.0.0.1", port)) != 0 and time.monotonic() < deadline:
                time.sleep(0.05)
            recording = self.record_and_replay(first_launch, args + ["--device-id", "phone-a"], config,
                                               after_recording=lambda: (server.terminate(), server.wait(10)))
        finally:
            if server.poll() is None:
                server.kill()
        self.assertIn("reply http", recording)
        self.assertIn('type "Ala"', recording)

    def test_a_recording_cut_by_a_kill_is_a_valid_script(self):
        long_round = "set str POWITANIE T\nset int CzasTrwania 20\nset int Wykrywanie 10\ntouch 0 down 1000 360\n" + \
                     "".join(f"touch 0 move {600 + i % 300} {200 + i % 150}\nframes 1\n" for i in range(20000))
        (self.work / "long.zs").write_text(uneven(long_round), encoding="utf-8")
        recording = self.work / "cut.zs"
        game = subprocess.Popen([ZORVIK, "--headless", "--data-dir", str(self.work / "long-data"), "--record", str(recording),
                                 "--script", str(self.work / "long.zs"), "--scene", "POZIOM1", "--seed", "4"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Killed at a moment of its own once it has written some of its frames.
        deadline = time.monotonic() + 120
        while game.poll() is None and time.monotonic() < deadline:
            if recording.exists() and "moves 0" in recording.read_text(encoding="utf-8", errors="replace"):
                break
            time.sleep(0.02)
        time.sleep(random.uniform(0, 0.3))
        game.send_signal(signal.SIGKILL)
        game.wait()
        cut = recording.read_text(encoding="utf-8")
        self.assertTrue(cut.endswith("\n"), "the recording ends inside a line")
        self.assertIn("moves 0", cut)
        replay = subprocess.run([ZORVIK, "--headless", "--data-dir", str(self.work / "cut-data"), "--script", str(recording)],
                                capture_output=True, text=True, timeout=240)
        self.assertEqual(replay.returncode, 0, replay.stderr[-2000:])

    def test_a_bug_report_holds_the_session_and_replays_to_its_store(self):
        config = self.work / "secret.toml"
        config.write_text('[scores]\nbase_address = "http://127.0.0.1:9/"\naccess_code = "TajnyKodKtoregoNieMaWRaporcieAbcdefghijklmnop"\n'
                          '[ftp]\nuser = "operator-name"\npassword = "operator-password"\n', encoding="utf-8")
        data = self.work / "data"
        script = "set str Pieniadze 2500\nframes 30\ntap-object OpenShop\nframes 20\ntap-object Kup2\nframes 20\n" \
                 "key hold F12\nframes 2\nkey release F12\nframes 10\n"
        (self.work / "report.zs").write_text(script, encoding="utf-8")
        played = subprocess.run([ZORVIK, "--headless", "--data-dir", str(data), "--config", str(config), "--scene", "Menu Startowe",
                                 "--record", str(self.work / "all.zs"), "--script", str(self.work / "report.zs")],
                                capture_output=True, text=True, timeout=120)
        self.assertEqual(played.returncode, 0, played.stderr[-2000:])
        report = data / "bug-reports" / "report-1"
        for name in ("session.zs", "settings.json", "zorvik.log", "version.txt", "zorvik.toml"):
            self.assertTrue((report / name).is_file(), name)
        kept = (report / "zorvik.toml").read_text(encoding="utf-8")
        for secret in ("TajnyKod", "operator-name", "operator-password"):
            self.assertNotIn(secret, kept)
        self.assertIn("base_address", kept)
        replay = subprocess.run([ZORVIK, "--replay", str(report), "--screenshot-every", "20"], capture_output=True, text=True,
                                timeout=120)
        self.assertEqual(replay.returncode, 0, replay.stderr[-2000:])
        self.assertEqual(json.loads((report / "replay-data-1" / "settings.json").read_text(encoding="utf-8")),
                         json.loads((report / "settings.json").read_text(encoding="utf-8")))
        self.assertGreaterEqual(len(list((report / "replay-pictures").glob("frame-*.png"))), 3)

    def test_the_bug_report_button_shows_and_saves_on_a_developer_device_only(self):
        developer = "0123456789abcdef0123456789abcdef"
        config = self.work / "developer.toml"
        config.write_text(f'[developer]\ndevice_ids = ["{developer}"]\n', encoding="utf-8")
        for device, shown in ((developer, True), ("fedcba9876543210fedcba9876543210", False)):
            with self.subTest(shown=shown):
                data = self.work / f"data-{shown}"
                script = "frames 60\n" + ("tap-object SaveBugReport\nframes 5\n" if shown else "expect missing SaveBugReport\n")
                (self.work / "button.zs").write_text(script, encoding="utf-8")
                played = subprocess.run([ZORVIK, "--headless", "--data-dir", str(data), "--config", str(config),
                                         "--device-id", device, "--scene", "Menu Startowe", "--record",
                                         str(self.work / f"button-{shown}.zs"), "--script", str(self.work / "button.zs")],
                                        capture_output=True, text=True, timeout=120)
                self.assertEqual(played.returncode, 0, played.stderr[-2000:])
                self.assertEqual((data / "bug-reports" / "report-1" / "session.zs").is_file(), shown)


if __name__ == "__main__":
    ZORVIK, SCORES, SCENARIOS = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    del sys.argv[1:4]
    unittest.main()
