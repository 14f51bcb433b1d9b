#!/usr/bin/python3
"""Throughput of zorvik-scores beside nginx, with wrk on loopback.

1. "Czas.php" and the best ten against nginx serving a static file of the same size, in the
   same run: 2 wrk threads, 256 connections, three rounds by turns. The server should reach at
   least half of nginx's requests per second with no errors. Both log one line per request.
2. The list of every player with 200,000 registered players (names of 2-12 characters): the
   time of the first reply (the list is built), of later replies (served from the list built at
   most once a second), the bytes on the wire with and without gzip, and requests per second.

usage: wrk_bench.py ZORVIK_SCORES_BINARY [SECONDS]
"""
import os
import random
import re
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

SUFFIX = "LokalnySerwerWynikowZorvik0123456789abcdef"
CODE = "LokalnyKodDostepuDoSerweraWynikowGryZorvikAbc"
LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZąćęłńóśźżĄĆĘŁŃÓŚŹŻ0123456789 _-"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def wait_for_port(port):
    for _ in range(200):
        with socket.socket() as s:
            if s.connect_ex(("127.0.0.1", port)) == 0:
                return
        time.sleep(0.05)
    raise RuntimeError("nothing listens on %d" % port)


# The load comes from one address, which the fair-use limits and the cap on connections per
# address would refuse: the benchmarks measure the server, not its limits.
UNLIMITED = """[server]
connections_per_address = 16000
register_per_address = 0
register_per_device = 0
update_per_address = 0
update_per_device = 0
check_name_per_address = 0
reads_per_address = 0
"""


class ScoreServer:
    def __init__(self, binary, data_dir, config_text=UNLIMITED):
        self.port = free_port()
        self.log = open(os.path.join(data_dir, "requests.log"), "w")
        config = os.path.join(data_dir, "zorvik.toml")
        with open(config, "w") as f:
            f.write(config_text)
        self.process = subprocess.Popen(
            [binary, "--listen", "127.0.0.1:%d" % self.port, "--data-dir", data_dir, "--config", config],
            stderr=self.log)
        wait_for_port(self.port)
        self.base = "http://127.0.0.1:%d/" % self.port

    def url(self, script):
        return self.base + script

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.log.close()


def nginx_config(folder, http):
    """A whole nginx.conf that keeps everything of nginx's in `folder`, around `http`, the body of
    its http block (runs as nobody when started by root)."""
    return """
worker_processes auto;
pid %(d)s/nginx.pid;
error_log %(d)s/error.log;
%(user)s
events { worker_connections 4096; }
http {
    client_body_temp_path %(d)s/body;
    proxy_temp_path %(d)s/proxy;
    fastcgi_temp_path %(d)s/fastcgi;
    uwsgi_temp_path %(d)s/uwsgi;
    scgi_temp_path %(d)s/scgi;
%(http)s
}
""" % {"d": folder, "http": http, "user": "user nobody nogroup;" if os.geteuid() == 0 else ""}


class Nginx:
    """nginx serving a folder of static files, configured and kept in its own temporary folder."""

    def __init__(self, folder):
        self.port = free_port()
        self.folder = folder
        os.makedirs(folder, mode=0o755)
        config = os.path.join(folder, "nginx.conf")
        with open(config, "w") as f:
            f.write(nginx_config(folder, """
    # Like the score server, which logs a line per request.
    access_log %(d)s/access.log;
    keepalive_requests 1000000;
    server {
        listen 127.0.0.1:%(port)d;
        root %(d)s/www;
        default_type text/plain;
    }""" % {"d": folder, "port": self.port}))
        os.makedirs(os.path.join(folder, "www"), mode=0o755)
        self.process = subprocess.Popen(["nginx", "-c", config, "-p", folder, "-g", "daemon off;"])
        wait_for_port(self.port)

    def serve(self, name, content):
        path = os.path.join(self.folder, "www", name)
        with open(path, "wb") as f:
            f.write(content)
        os.chmod(path, 0o644)
        return "http://127.0.0.1:%d/%s" % (self.port, name)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def wrk(url, seconds, connections=256, headers=(), timeout="10s"):
    command = ["wrk", "-t2", "-c%d" % connections, "-d%ds" % seconds, "--timeout", timeout]
    for h in headers:
        command += ["-H", h]
    out = subprocess.run(command + [url], capture_output=True, text=True, check=True).stdout
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    errors = 0
    socket_errors = re.search(r"Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)", out)
    if socket_errors:
        errors += sum(int(n) for n in socket_errors.groups())
    bad_status = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    if bad_status:
        errors += int(bad_status.group(1))
    transfer = re.search(r"Transfer/sec:\s+(\S+)", out).group(1)
    return rate, errors, transfer


def fetch(url, headers=None):
    """The reply's body (as sent on the wire) and the seconds it took."""
    request = urllib.request.Request(url, headers=headers or {})
    started = time.perf_counter()
    with urllib.request.urlopen(request, timeout=60) as reply:
        body = reply.read()
    return body, time.perf_counter() - started


def timed_with_curl(url, headers=(), runs=7):
    """The median time of a whole reply in seconds, and its bytes on the wire, as curl sees them."""
    times, size = [], 0
    for _ in range(runs):
        command = ["curl", "-s", "-o", "/dev/null", "-w", "%{time_total} %{size_download}"]
        for h in headers:
            command += ["-H", h]
        seconds, size = subprocess.run(command + [url], capture_output=True, text=True, check=True).stdout.split()
        times.append(float(seconds))
    return sorted(times)[len(times) // 2], int(size)


def post(url, fields):
    with urllib.request.urlopen(url, urllib.parse.urlencode(fields).encode(), timeout=10) as reply:
        return reply.read().decode()


def register_best_ten(server):
    for i in range(10):
        name = ("Gracz%d" % i).ljust(20, "ż")
        reply = post(server.url("WprowadzDaneDoRejestracji%s.php" % SUFFIX),
                     {"Nazwa": name, "Haslo": "", "NajlepszyWynik": str(250000 - i),
                      "IdUrzadzenia": "bench-%d" % i, "TajnyKod": CODE})
        assert reply == "OK", reply


def fill_players(data_dir, count):
    """Writes the players straight into the store's file, as a long-running game would have."""
    random.seed(7)
    db = sqlite3.connect(os.path.join(data_dir, "zorvik-scores.sqlite3"))
    names = set()
    while len(names) < count:
        name = "".join(random.choice(LETTERS) for _ in range(random.randint(2, 12)))
        if name.strip() == name:
            names.add(name)
    rows = [("device-%d" % i, n, random.randint(0, 250000)) for i, n in enumerate(sorted(names))]
    db.execute("DELETE FROM players")
    db.executemany("INSERT INTO players (device_id, name, best_score) VALUES (?, ?, ?)", rows)
    db.commit()
    db.close()
    return len(rows)


def alternating(nginx_url, server_url, seconds, rounds=3):
    """Runs nginx and the server by turns, so a change in the machine's load hits both alike;
    the median rate of each and the errors of all rounds."""
    results = {"nginx": [], "server": []}
    for _ in range(rounds):
        results["nginx"].append(wrk(nginx_url, seconds))
        results["server"].append(wrk(server_url, seconds))

    def summary(runs):
        rates = sorted(r[0] for r in runs)
        return rates[len(rates) // 2], sum(r[1] for r in runs), None
    return summary(results["nginx"]), summary(results["server"])


def compare(label, nginx_result, server_result):
    (n_rate, n_errors, _), (s_rate, s_errors, _) = nginx_result, server_result
    share = 100.0 * s_rate / n_rate
    verdict = "ok" if share >= 50 and s_errors == 0 else "BELOW GOAL"
    print("%-28s nginx %10.0f req/s (%d errors)   zorvik-scores %10.0f req/s (%d errors)   %5.1f %%  %s"
          % (label, n_rate, n_errors, s_rate, s_errors, share, verdict))
    return verdict == "ok"


def main():
    binary = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    for tool in ("wrk", "nginx", "curl"):
        if not shutil.which(tool):
            sys.exit("%s is missing (scripts/install-deps)" % tool)
    work = tempfile.mkdtemp(prefix="zorvik-wrk-")
    os.chmod(work, 0o755)
    data_dir = os.path.join(work, "data")
    os.makedirs(data_dir)
    nginx = Nginx(os.path.join(work, "nginx"))
    server = ScoreServer(binary, data_dir)
    good = True
    try:
        register_best_ten(server)
        print("wrk: 2 threads, 256 connections, 3 rounds of %d s by turns (medians), loopback, %d cores, load %.0f"
              % (seconds, os.cpu_count(), os.getloadavg()[0]))
        for label, script in (("Czas.php", "Czas.php"),
                              ("best ten", "OdczytajTopNajlepszychWynikow%s.php" % SUFFIX)):
            body, _ = fetch(server.url(script))
            static = nginx.serve("static-%d.txt" % len(body), body)
            good &= compare("%s (%d bytes)" % (label, len(body)), *alternating(static, server.url(script), seconds))
        server.stop()

        players = fill_players(data_dir, 200000)
        server = ScoreServer(binary, data_dir)
        url = server.url("OdczytajTopWszystkichNajlepszychWynikow%s.php" % SUFFIX)
        plain, first = fetch(url)
        records = plain.count(b";")
        code_points = len(plain.decode())
        cached, plain_bytes = timed_with_curl(url)
        cached_gzip, gzip_bytes = timed_with_curl(url, ("Accept-Encoding: gzip",))
        print("every player: %d registered, %d listed, %d code points (bound 10,000,000)"
              % (players, records, code_points))
        print("  first reply (builds the list): %7.1f ms" % (first * 1000))
        print("  later reply, plain:            %7.1f ms, %d bytes on the wire" % (cached * 1000, plain_bytes))
        print("  later reply, gzip:             %7.1f ms, %d bytes on the wire (%.1f %%)"
              % (cached_gzip * 1000, gzip_bytes, 100.0 * gzip_bytes / plain_bytes))
        for label, headers in (("plain", ()), ("gzip", ("Accept-Encoding: gzip",))):
            rate, errors, transfer = wrk(url, seconds, connections=256, headers=headers, timeout="30s")
            print("  wrk %-5s: %8.1f req/s, %s/s, %d errors" % (label, rate, transfer, errors))
            good &= errors == 0
    finally:
        server.stop()
        nginx.stop()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if good else 1)


if __name__ == "__main__":
    main()
