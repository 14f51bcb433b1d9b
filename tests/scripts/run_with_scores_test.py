#!/usr/bin/python3
"""scripts/run-with-scores: a local zorvik-scores runs beside the game exactly when the config's
base address is on loopback, keeps its data in the game's data folder, and stops with the game.

usage: run_with_scores_test.py RUN-WITH-SCORES ZORVIK-SCORES
"""
import os
import socket
import subprocess
import sys
import tempfile
import textwrap
from pathlib import Path

# Stands in for the game: reads the server's clock from the loopback address in its config and
# keeps what it got (or the error) in its data folder; ends with status 3. Tests stay on loopback,
# so a remote address is only noted.
FAKE_GAME = textwrap.dedent('''\
    #!/usr/bin/python3
    import sys, tomllib, urllib.request
    from pathlib import Path
    args = sys.argv[1:]
    data = Path(args[args.index("--data-dir") + 1])
    config = Path(args[args.index("--config") + 1])
    base = tomllib.loads(config.read_text())["scores"]["base_address"]
    try:
        if not base.startswith("http://127."):
            raise OSError("remote")
        answer = urllib.request.urlopen(base + "Czas.php", timeout=5).read().decode()
    except OSError as error:
        answer = "error: " + str(error)
    (data / "czas.txt").write_text(answer)
    sys.exit(3)
''')


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def answers(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=0.2):
            return True
    except OSError:
        return False


def run(runner, scores, folder, base):
    data = folder / "dane"
    data.mkdir()
    config = folder / "zorvik.toml"
    config.write_text(f'[scores]\nbase_address = "{base}"\n')
    game = folder / "gra"
    game.write_text(FAKE_GAME)
    game.chmod(0o755)
    env = dict(os.environ, ZORVIK_SCORES=scores)
    done = subprocess.run([runner, str(game), "--data-dir", str(data), "--config", str(config)], env=env,
                          stderr=subprocess.PIPE, text=True, timeout=60)
    return done, (data / "czas.txt").read_text(), data


def check(condition, what):
    if not condition:
        print("FAILED: " + what, file=sys.stderr)
        sys.exit(1)


def main(runner, scores):
    with tempfile.TemporaryDirectory() as tmp:
        port = free_port()
        done, answer, data = run(runner, scores, Path(tmp), f"http://127.0.0.1:{port}/")
        check(done.returncode == 3, f"the game's status comes back (got {done.returncode}: {done.stderr})")
        check(answer.isdigit(), f"the game reached the local server (got {answer!r})")
        check(any(p.name.startswith("zorvik-scores") for p in data.iterdir()), "the server's data is in the data folder")
        check(not answers(port), "the server stopped with the game")

    with tempfile.TemporaryDirectory() as tmp:
        port = free_port()
        # Not this machine: nothing is started.
        done, answer, _ = run(runner, scores, Path(tmp), "http://192.0.2.1:%d/" % port)
        check(done.returncode == 3, "the game's status comes back")
        check("zorvik-scores serves" not in done.stderr, f"no server for a remote address ({done.stderr})")
    print("run-with-scores: all checks held")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
