#!/usr/bin/env python3
"""The store harness catches what it is for: against stand-in games that write the store in place,
pay before they record the goods, or drop keys, it reports torn, money and lost stores."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent

# Each stand-in ends with the store the shop script would leave after one purchase, so its own
# full run passes; a kill on the way shows its fault.
PRELUDE = r'''#!/usr/bin/python3
import json, os, sys, time
folder = sys.argv[sys.argv.index("--data-dir") + 1]
path = os.path.join(folder, "settings.json")
store = json.load(open(path))

def save(s):
    with open(path + ".tmp", "w") as f:
        json.dump(s, f)
    os.rename(path + ".tmp", path)
'''

STAND_INS = {
    "torn": PRELUDE + r'''
for _ in range(40):
    text = json.dumps(store, indent=2)
    with open(path, "w") as f:
        for i in range(0, len(text), 64):
            f.write(text[i:i + 64]); f.flush(); time.sleep(0.0005)
''',
    "money": PRELUDE + r'''
for level in range(5):
    store["Pieniadze"]["value"] = str(int(store["Pieniadze"]["value"]) - 250 * 2 ** level)
    save(store); time.sleep(0.01)
    store["Wykrywanie"]["value"] = level + 1
    save(store); time.sleep(0.01)
''',
    "lost": PRELUDE + r'''
for _ in range(20):
    save(store); time.sleep(0.005)
    save({k: v for k, v in store.items() if not k.startswith("Harness")}); time.sleep(0.005)
save(store)
''',
}


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for fault, source in STAND_INS.items():
            game = pathlib.Path(folder) / f"game-{fault}"
            game.write_text(source)
            game.chmod(0o755)
            result = subprocess.run([sys.executable, str(HERE / "store_kills.py"), str(game), "--kills", "20",
                                     "--scripts", "shop", "--work", str(pathlib.Path(folder) / fault)],
                                    capture_output=True, text=True)
            counted = re.search(rf"\b{fault} (\d+)", result.stdout)
            if result.returncode != 1 or not counted or int(counted.group(1)) == 0:
                failures.append(f"{fault}: exit {result.returncode}\n{result.stdout}{result.stderr}")
    for failure in failures:
        print("not caught: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
