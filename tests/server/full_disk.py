#!/usr/bin/python3
"""zorvik-scores on a full disk: its data folder on a small tmpfs (or, where mounting is not
allowed, under a file-size limit set with prlimit), filled until registrations fail. Each failure
must be logged with its cause, no registration answered "OK" may be lost, and once space returns
the server registers again without a restart.

usage: full_disk.py ZORVIK_SCORES_BINARY
"""
import os
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench", "scores"))
from wrk_bench import CODE, SUFFIX, free_port, wait_for_port  # noqa: E402

FAILED = "BLAD-InnyBlad"


def register(port, device, name):
    body = urllib.parse.urlencode({"Nazwa": name, "Haslo": "", "NajlepszyWynik": "5", "IdUrzadzenia": device,
                                   "TajnyKod": CODE}).encode()
    url = "http://127.0.0.1:%d/WprowadzDaneDoRejestracji%s.php" % (port, SUFFIX)
    with urllib.request.urlopen(urllib.request.Request(url, data=body), timeout=30) as reply:
        return reply.read().decode()


def health(port):
    try:
        with urllib.request.urlopen("http://127.0.0.1:%d/healthz" % port, timeout=10) as reply:
            return reply.status
    except urllib.error.HTTPError as error:
        return error.code


def mount_small(folder):
    return subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "tmpfs", folder], capture_output=True).returncode == 0


def main():
    binary = sys.argv[1]
    ok = True
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        os.makedirs(data)
        mounted = mount_small(data)
        config = os.path.join(work, "zorvik.toml")
        with open(config, "w") as f:
            f.write("[server]\nregister_per_address = 0\nregister_per_device = 0\nreads_per_address = 0\n")
        port = free_port()
        log_path = os.path.join(work, "server.log")
        log = open(log_path, "w")
        server = subprocess.Popen([binary, "--listen", "127.0.0.1:%d" % port, "--data-dir", data, "--config", config],
                                  stderr=log)
        filler = os.path.join(data, "filler")
        try:
            wait_for_port(port)
            if mounted:
                # Leave a little room: the database fills it within a few hundred registrations.
                free = os.statvfs(data).f_bavail * os.statvfs(data).f_frsize
                with open(filler, "wb") as f:
                    f.write(b"\0" * max(0, free - 96 * 1024))
            else:
                subprocess.run(["prlimit", "--pid", str(server.pid), "--fsize=262144:"], check=True)
            answered_ok, failures = [], 0
            for i in range(20000):
                name = "Gracz%05d" % i + "x" * 10
                reply = register(port, "dysk-%d" % i, name)
                if reply == "OK":
                    answered_ok.append(name)
                elif reply == FAILED:
                    failures += 1
                    if failures >= 20:
                        break
            print("%s: %d registrations answered OK, then %d failed"
                  % ("tmpfs of 1 MiB" if mounted else "file-size limit", len(answered_ok), failures))
            ok = failures >= 20 and len(answered_ok) > 0
            print("/healthz while full: %d" % health(port))
            if mounted:
                os.remove(filler)
            else:
                subprocess.run(["prlimit", "--pid", str(server.pid), "--fsize=unlimited:"], check=True)
            again = register(port, "dysk-po", "PoOdzyskaniu")
            print("after space returned: %s" % again)
            ok = ok and again == "OK"
            answered_ok.append("PoOdzyskaniu")
        finally:
            server.terminate()
            server.wait(timeout=30)
            log.close()
        with open(log_path) as f:
            errors = [line for line in f if "database error:" in line]
        print("log lines about the database: %d, e.g. %s" % (len(errors), errors[0].strip() if errors else "none"))
        ok = ok and failures <= len(errors) <= failures + 5
        ok = ok and all(("full" in line or "I/O" in line or "disk" in line) for line in errors)
        db = sqlite3.connect(os.path.join(data, "zorvik-scores.sqlite3"))
        stored = {row[0] for row in db.execute("SELECT name FROM players WHERE name IS NOT NULL")}
        db.close()
        lost = [name for name in answered_ok if name not in stored]
        print("registrations answered OK but lost: %d" % len(lost))
        ok = ok and not lost
        if mounted:
            subprocess.run(["umount", data])
    print("1 passed, 0 failed" if ok else "0 passed, 1 failed")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
