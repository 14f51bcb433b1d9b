#!/usr/bin/python3
"""The deployment of deploy/: two zorvik-scores processes on one PostgreSQL behind nginx, all on
loopback and started here (PostgreSQL's cluster runs as nobody when this runs as root).

1. Through nginx, from a client address of its own (127.0.0.5): a registration, its name taken
   on the other process, both processes answering, and the servers logging the client's address
   that nginx passed (never nginx's own).
2. nginx's limit_req answers 429 to one address's burst.
3. A registration on one process shows in the other's list of every player a second later.
4. Load: wrk through nginx with one process upstream, then with both (nginx's and the servers'
   own limits off, as they would refuse one address's load).

usage: deployment.py ZORVIK_SCORES_BINARY [WRK_SECONDS]
"""
import glob
import os
import pwd
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))
DEPLOY = os.path.join(HERE, "..", "..", "deploy")
sys.path.insert(0, os.path.join(HERE, "..", "..", "bench", "scores"))
from wrk_bench import UNLIMITED, free_port, nginx_config, wait_for_port, wrk  # noqa: E402

ROOT = os.geteuid() == 0


def as_server_user(command):
    return ["runuser", "-u", "nobody", "--"] + command if ROOT else command


class Postgres:
    def __init__(self, work):
        bin_dir = sorted(glob.glob("/usr/lib/postgresql/*/bin"))[-1]
        self.folder = os.path.join(work, "postgres")
        os.makedirs(self.folder)
        if ROOT:
            nobody = pwd.getpwnam("nobody")
            os.chown(self.folder, nobody.pw_uid, nobody.pw_gid)
        self.data = os.path.join(self.folder, "data")
        self.port = free_port()
        self.pg_ctl = os.path.join(bin_dir, "pg_ctl")
        subprocess.run(as_server_user([os.path.join(bin_dir, "initdb"), "-D", self.data, "-U", "zorvik",
                                       "--auth=trust", "-E", "UTF8", "--locale=C", "--no-sync"]),
                       check=True, capture_output=True)
        options = "-p %d -k %s -c listen_addresses=127.0.0.1 -c max_connections=100" % (self.port, self.folder)
        subprocess.run(as_server_user([self.pg_ctl, "-D", self.data, "-l", os.path.join(self.folder, "log"), "-o",
                                       options, "-w", "start"]), check=True, capture_output=True)
        subprocess.run(["psql", "-h", "127.0.0.1", "-p", str(self.port), "-U", "zorvik", "-d", "postgres", "-q", "-c",
                        "CREATE DATABASE zorvik_scores"], check=True)
        self.url = "postgresql://zorvik@127.0.0.1:%d/zorvik_scores" % self.port

    def stop(self):
        subprocess.run(as_server_user([self.pg_ctl, "-D", self.data, "-m", "fast", "-w", "stop"]), capture_output=True)


class Scores:
    """One zorvik-scores process with the deployment's config (its database URL made local)."""

    def __init__(self, binary, work, name, database_url, extra=""):
        self.folder = os.path.join(work, name)
        os.makedirs(self.folder)
        with open(os.path.join(DEPLOY, "zorvik-scores.toml")) as f:
            text = re.sub(r'database_url = "[^"]*"', 'database_url = "%s"' % database_url, f.read())
        self.config = os.path.join(self.folder, "zorvik-scores.toml")
        with open(self.config, "w") as f:
            f.write(text.replace("[server]\n", "[server]\n" + extra))
        self.suffix = re.search(r'script_suffix = "(\w+)"', text).group(1)
        self.code = re.search(r'access_code = "(\w+)"', text).group(1)
        self.port = free_port()
        self.log_path = os.path.join(self.folder, "log")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([self.binary_of(binary), "--listen", "127.0.0.1:%d" % self.port, "--data-dir",
                                         self.folder, "--config", self.config], stderr=self.log)
        wait_for_port(self.port)

    @staticmethod
    def binary_of(binary):
        return binary

    def log_text(self):
        with open(self.log_path) as f:
            return f.read()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.log.close()


class Nginx:
    """nginx with deploy/nginx/zorvik-scores.conf, its upstreams and its port made local."""

    def __init__(self, work, name, upstream_ports, limits=True):
        self.folder = os.path.join(work, name)
        os.makedirs(self.folder, mode=0o755)
        with open(os.path.join(DEPLOY, "nginx", "zorvik-scores.conf")) as f:
            site = f.read()
        upstreams = "".join("    server 127.0.0.1:%d;\n" % p for p in upstream_ports)
        site = re.sub(r"(    server 127\.0\.0\.1:\d+;\n)+", upstreams, site)
        self.port = free_port()
        site = site.replace("listen 80;", "listen 127.0.0.1:%d;" % self.port)
        if not limits:
            site = re.sub(r"\n *limit_(req|conn) zone=.*;|\n *limit_conn zorvik_scores_connections .*;", "", site)
        config = os.path.join(self.folder, "nginx.conf")
        with open(config, "w") as f:
            f.write(nginx_config(self.folder, "    access_log off;\n" + site))
        self.process = subprocess.Popen(["nginx", "-c", config, "-p", self.folder, "-g", "daemon off;"])
        wait_for_port(self.port)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def exchange(port, request, source="127.0.0.1"):
    with socket.socket() as s:
        s.settimeout(10)
        s.bind((source, 0))
        s.connect(("127.0.0.1", port))
        s.sendall(request)
        data = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            data += chunk
    status = int(data[9:12]) if data.startswith(b"HTTP/1.") else 0
    return status, data.split(b"\r\n\r\n", 1)[-1].decode(errors="replace")


def post(port, script, fields, source="127.0.0.1"):
    body = urllib.parse.urlencode(fields).encode()
    return exchange(port, b"POST /%s HTTP/1.1\r\nHost: zorvik\r\nConnection: close\r\n"
                    b"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s"
                    % (script.encode(), len(body), body), source)


def get(port, script, source="127.0.0.1"):
    return exchange(port, b"GET /%s HTTP/1.1\r\nHost: zorvik\r\nConnection: close\r\n\r\n" % script.encode(), source)


def check(ok, what):
    print(("ok      " if ok else "FAILED  ") + what)
    return ok


def functional(binary, work, postgres):
    servers = [Scores(binary, work, "scores-%d" % i, postgres.url) for i in (1, 2)]
    proxy = Nginx(work, "nginx", [s.port for s in servers])
    a = servers[0]
    results = []
    try:
        register = "WprowadzDaneDoRejestracji%s.php" % a.suffix
        fields = {"Nazwa": "Ala", "Haslo": "", "NajlepszyWynik": "40", "IdUrzadzenia": "dev-ala", "TajnyKod": a.code}
        results.append(check(post(proxy.port, register, fields, "127.0.0.5") == (200, "OK"),
                             "a registration through nginx"))
        check_name = "SprawdzCzyIstniejeUzytkownik%s.php" % a.suffix
        taken = [post(proxy.port, check_name, {"NazwaUzytkownika": "ALA"}, "127.0.0.5") for _ in range(4)]
        results.append(check(all(t == (200, "ZAJETA") for t in taken), "its name taken on both processes"))
        # On one kept-alive connection, so one nginx worker takes turns between the upstreams.
        exchange(proxy.port, b"GET /Czas.php HTTP/1.1\r\nHost: zorvik\r\n\r\n" * 5
                 + b"GET /Czas.php HTTP/1.1\r\nHost: zorvik\r\nConnection: close\r\n\r\n", "127.0.0.5")
        time.sleep(0.5)
        logs = [s.log_text() for s in servers]
        results.append(check(all(" 127.0.0.5 GET Czas 200 " in log for log in logs),
                             "both processes answered and logged the client's address"))
        results.append(check(not any(" 127.0.0.1 GET Czas " in log for log in logs), "never nginx's own"))
        statuses = [get(proxy.port, "Czas.php", "127.0.0.6")[0] for _ in range(200)]
        results.append(check(statuses.count(429) > 0 and statuses.count(200) >= 100,
                             "nginx's limit_req on one address's burst: %d answered, %d refused"
                             % (statuses.count(200), statuses.count(429))))
        fields = {"Nazwa": "Swiezy", "Haslo": "", "NajlepszyWynik": "5", "IdUrzadzenia": "dev-s", "TajnyKod": a.code}
        results.append(check(post(a.port, register, fields) == (200, "OK"), "a registration on the first process"))
        time.sleep(1.001)
        every = "OdczytajTopWszystkichNajlepszychWynikow%s.php" % a.suffix
        results.append(check("NazwaUzytkownika:Swiezy|" in get(servers[1].port, every)[1],
                             "a second later in the second process's list of every player"))
    finally:
        proxy.stop()
        for s in servers:
            s.stop()
    return all(results)


def load(binary, work, postgres, seconds):
    servers = [Scores(binary, work, "load-%d" % i, postgres.url, UNLIMITED.replace("[server]\n", "")) for i in (1, 2)]
    rates = {}
    try:
        path = "OdczytajTopNajlepszychWynikow%s.php" % servers[0].suffix
        for count in (1, 2):
            proxy = Nginx(work, "nginx-load-%d" % count, [s.port for s in servers[:count]], limits=False)
            try:
                rate, errors = wrk("http://127.0.0.1:%d/%s" % (proxy.port, path), seconds)[:2]
                if errors:
                    with open(os.path.join(proxy.folder, "error.log")) as f:
                        print("".join(f.readlines()[-3:]))
            finally:
                proxy.stop()
            rates[count] = rate
            print("load: best ten through nginx, %d process%s: %.0f requests/s, %d errors"
                  % (count, "" if count == 1 else "es", rate, errors))
    finally:
        for s in servers:
            s.stop()
    return rates[1] > 0 and rates[2] > 0


def main():
    binary = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    for tool in ("nginx", "wrk", "psql"):
        if not shutil.which(tool):
            sys.exit("%s is missing: run scripts/install-deps" % tool)
    work = tempfile.mkdtemp(prefix="zorvik-deploy-")
    os.chmod(work, 0o755)
    postgres = Postgres(work)
    try:
        ok = functional(binary, work, postgres)
        ok = load(binary, work, postgres, seconds) and ok
    finally:
        postgres.stop()
        shutil.rmtree(work, ignore_errors=True)
    print("1 passed, 0 failed" if ok else "0 passed, 1 failed")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
