#!/usr/bin/python3
"""Installs the two Debian packages on this machine, runs what they installed, and purges them.

usage: packaging/check_packages.py BUILD_DIR      (as root: it installs and removes packages)

  1. lintian finds no error in either package; the service passes systemd-analyze verify.
  2. apt-get installs both from the .deb files, with their dependencies.
  3. The installed game plays a headless round and writes its store under the invoking user's
     data folder ($XDG_DATA_HOME unset: ~/.local/share/zorvik).
  4. The installed server, started as its service user with the unit's own command line (on a
     free port when the unit's is taken), answers "Czas.php" with the server's clock.
  5. apt-get purge removes every file of both packages but the players' database, and says so.
Prints each step; exits 1 naming the first that failed. The state folder and the service user
are removed at the end only when this check made them, so an operator's database is never touched."""
import os
import re
import shlex
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

UNIT = Path("/lib/systemd/system/zorvik-scores.service")
STATE = Path("/var/lib/zorvik-scores")
DATABASE = STATE / "zorvik-scores.sqlite3"
ROUND_SCRIPT = Path(__file__).resolve().parent.parent / "bench" / "scripts" / "five-minute-round.zs"
PACKAGES = ("zorvik", "zorvik-scores")


class Failed(Exception):
    pass


def step(text):
    print(f"package-check: {text}", flush=True)


def run(args, **kw):
    result = subprocess.run(args, capture_output=True, text=True, **kw)
    if result.returncode != 0:
        raise Failed(f"{shlex.join(args)} exited {result.returncode}:\n{result.stdout}{result.stderr}")
    return result


def apt(*args):
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    return run(["apt-get", "-y", "-q", *args], env=env)


def packages_in(build):
    debs = {p: sorted(build.glob(f"{p}_*.deb")) for p in PACKAGES}
    for name, found in debs.items():
        if len(found) != 1:
            raise Failed(f"want one {name}_*.deb in {build}, found {len(found)}: run make package")
    return [found[0] for found in debs.values()]


def check_lintian(debs):
    result = subprocess.run(["lintian", "--tag-display-limit", "0", *map(str, debs)], capture_output=True, text=True)
    errors = [line for line in result.stdout.splitlines() if line.startswith("E:")]
    if errors:
        raise Failed("lintian errors:\n" + "\n".join(errors))
    step(f"lintian: no errors ({len(result.stdout.splitlines())} other lines)")


def installed_files():
    files = []
    for name in PACKAGES:
        listing = run(["dpkg-query", "-L", name]).stdout.splitlines()
        files += [Path(f) for f in listing if f.startswith("/") and Path(f).is_file()]
    return files


def play_round():
    with tempfile.TemporaryDirectory() as home:
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
        env["HOME"] = home
        run(["/usr/games/zorvik", "--headless", "--scene", "POZIOM1", "--seed", "5", "--script", str(ROUND_SCRIPT)],
            env=env, cwd=home, timeout=300)
        store = Path(home) / ".local" / "share" / "zorvik" / "settings.json"
        if not store.is_file() or '"Punkty"' not in store.read_text():
            raise Failed(f"the installed game's round left no store with points at {store}")
        step(f"the installed game played a round; its store is {store.stat().st_size} bytes in ~/.local/share/zorvik")


def unit_command():
    text = UNIT.read_text()
    match = re.search(r"^ExecStart=(.+)$", text, re.M)
    user = re.search(r"^User=(.+)$", text, re.M)
    if not match or not user:
        raise Failed(f"{UNIT} has no ExecStart or no User")
    return shlex.split(match.group(1)), user.group(1).strip()


def port_free(host, port):
    with socket.socket() as s:
        try:
            s.bind((host, port))
            return True
        except OSError:
            return False


def with_free_port(command):
    """The unit's command; its --listen moved to a free port when the unit's own is taken."""
    i = command.index("--listen")
    host, port = command[i + 1].rsplit(":", 1)
    if not port_free(host, int(port)):
        with socket.socket() as s:
            s.bind((host, 0))
            port = str(s.getsockname()[1])
    return command[:i + 1] + [f"{host}:{port}"] + command[i + 2:], f"http://{host}:{port}/"


def serve_once():
    command, user = unit_command()
    command, base = with_free_port(command)
    server = subprocess.Popen(["setpriv", f"--reuid={user}", f"--regid={user}", "--init-groups", *command],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        deadline = time.monotonic() + 10
        while True:
            try:
                answer = urllib.request.urlopen(base + "Czas.php", timeout=2).read().decode()
                break
            except OSError:
                if server.poll() is not None or time.monotonic() > deadline:
                    raise Failed(f"the installed server did not answer at {base}:\n{server.communicate()[0]}")
                time.sleep(0.1)
        if not answer.strip().isdigit():
            raise Failed(f"Czas.php answered {answer!r}, not the server's clock")
        step(f"the installed server, as {user}, answered Czas.php with {answer.strip()}")
    finally:
        server.terminate()
        server.wait(timeout=10)
    if not DATABASE.is_file():
        raise Failed(f"the installed server made no database at {DATABASE}")


def purge(files):
    result = apt("purge", *PACKAGES)
    if "players' database is kept" not in result.stdout + result.stderr:
        raise Failed("purge did not say that the players' database is kept:\n" + result.stdout)
    left = [f for f in files if f.exists()]
    if left:
        raise Failed("purge left packaged files behind: " + ", ".join(map(str, left)))
    for gone in (Path("/etc/zorvik-scores"), UNIT):
        if gone.exists():
            raise Failed(f"purge left {gone}")
    if not DATABASE.is_file():
        raise Failed(f"purge removed the players' database {DATABASE}")
    step(f"purged both; {len(files)} packaged files gone, the players' database kept at {DATABASE}")


def leave_as_found(had_state, had_user):
    if not had_state and STATE.exists():
        shutil.rmtree(STATE)
    if not had_user:
        subprocess.run(["deluser", "--system", "--quiet", "zorvik-scores"], capture_output=True)


def user_exists(name):
    return subprocess.run(["getent", "passwd", name], capture_output=True).returncode == 0


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if os.geteuid() != 0:
        sys.exit("package-check: run as root (it installs and purges the packages)")
    debs = packages_in(Path(sys.argv[1]).resolve())
    had_state, had_user = STATE.exists(), user_exists("zorvik-scores")
    try:
        check_lintian(debs)
        apt("install", *[str(d) for d in debs])
        step("installed " + ", ".join(d.name for d in debs))
        run(["systemd-analyze", "verify", str(UNIT)])
        step("systemd-analyze verify: the unit is sound")
        files = installed_files()
        play_round()
        serve_once()
        purge(files)
    except (Failed, subprocess.TimeoutExpired) as failure:
        print(f"package-check: FAILED: {failure}", file=sys.stderr)
        subprocess.run(["apt-get", "-y", "-q", "purge", *PACKAGES], capture_output=True)
        return 1
    finally:
        leave_as_found(had_state, had_user)
    print("package-check: 5 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
