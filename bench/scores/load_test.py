#!/usr/bin/python3
"""zorvik-scores under load, slow clients and oversized requests, on loopback only.

1. wrk with 256 connections on each of the eight scripts in turn (POST bodies made by lua, so
   the writes are many devices' score updates and registrations): wrk's errors and non-2xx
   replies are counted, and afterwards the database must hold every write that was answered
   (each registration answered "OK" is a row; each device's best score is at least the highest
   score whose update was answered). Then a second, shorter pass over every script.
2. Memory on a fixed database: passes of the scripts that only read, each as short as the second
   pass; the server's resident memory after each pass must stay flat once the first has warmed
   its threads and caches (the figures are reported, not judged: they depend on the machine).
3. Slow clients: many connections that send a request head a byte at a time, while an ordinary
   client asks for the server's clock; every ordinary request must be answered. The memory
   after them is reported (tests/server/attack_table.py has the whole table of attacks).
4. Caps: a body over the server's cap and a header line over the library's cap are refused.
5. The server ends with status 0 on SIGTERM (with ASan: no leak reported at its exit).

The server's resident memory, its peak and its threads are printed after every wrk run.

usage: load_test.py ZORVIK_SCORES_BINARY [SECONDS_PER_SCRIPT] [SLOW_CLIENTS] [READ_ONLY_PASSES]
Exit status 0 when there were no errors, no lost writes, no starved request, both caps held
and the server stopped cleanly.
"""
import os
import re
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from server_memory import Memory, steadiness  # noqa: E402
from wrk_bench import CODE, SUFFIX, ScoreServer  # noqa: E402

CONNECTIONS = 256

# Each wrk thread numbers its requests; `tid` keeps threads' devices and names apart.
# setup() runs in wrk's main state; the others in each thread's own, where tid, acked and
# highest are globals that done() reads back through the thread objects.
LUA_COMMON = """
counter = 0
acked = 0
highest = 0
local threads = {}
function setup(thread)
  thread:set("tid", #threads + 1)
  table.insert(threads, thread)
end
"""

# The head of a request with a form body.
FORM_POST = """
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
"""

LUA = {
    "ZaktualizujWynik": FORM_POST + """
sent = {}
request = function()
  counter = counter + 1
  local score = counter %% 250000
  table.insert(sent, score)
  return wrk.format(nil, nil, nil, "IdUrzadzenia=obciazenie-" .. tid .. "&NajlepszyWynik=" .. score .. "&TajnyKod=%(code)s")
end
response = function(status, headers, body)
  local score = table.remove(sent, 1)
  if status == 200 and score and score > highest then highest = score end
end
function done(summary, latency, requests)
  for _, t in ipairs(threads) do
    io.write("highest obciazenie-" .. t:get("tid") .. " " .. t:get("highest") .. "\\n")
  end
end
""",
    "WprowadzDaneDoRejestracji": FORM_POST + """
request = function()
  counter = counter + 1
  return wrk.format(nil, nil, nil, "Nazwa=g" .. tid .. "n" .. counter .. "&Haslo=&NajlepszyWynik=" .. (counter %% 1000) ..
                    "&IdUrzadzenia=rej-" .. tid .. "-" .. counter .. "&TajnyKod=%(code)s")
end
response = function(status, headers, body)
  if status == 200 and body == "OK" then acked = acked + 1 end
end
function done(summary, latency, requests)
  local total = 0
  for _, t in ipairs(threads) do total = total + t:get("acked") end
  io.write("registered " .. total .. "\\n")
end
""",
    "OdczytajDaneDoRejestracji": FORM_POST + """
request = function()
  counter = counter + 1
  return wrk.format(nil, nil, nil, "IdUrzadzenia=rej-" .. tid .. "-" .. counter)
end
""",
    # The game asks for the list of every player compressed (its HTTP client accepts gzip); the
    # ten-megabyte plain text is for browsers of the public page, not for the game under load.
    "OdczytajTopWszystkichNajlepszychWynikow": """
wrk.headers["Accept-Encoding"] = "gzip"
""",
    "SprawdzCzyIstniejeUzytkownik": FORM_POST + """
request = function()
  counter = counter + 1
  return wrk.format(nil, nil, nil, "NazwaUzytkownika=g" .. tid .. "n" .. counter)
end
""",
}

SCRIPTS = [
    ("rozneInfo.php", None),
    ("Czas.php", None),
    ("ZaktualizujWynik%s.php" % SUFFIX, "ZaktualizujWynik"),
    ("OdczytajDaneDoRejestracji%s.php" % SUFFIX, "OdczytajDaneDoRejestracji"),
    ("SprawdzCzyIstniejeUzytkownik%s.php" % SUFFIX, "SprawdzCzyIstniejeUzytkownik"),
    ("WprowadzDaneDoRejestracji%s.php" % SUFFIX, "WprowadzDaneDoRejestracji"),
    ("OdczytajTopNajlepszychWynikow%s.php" % SUFFIX, None),
    ("OdczytajTopWszystkichNajlepszychWynikow%s.php" % SUFFIX, "OdczytajTopWszystkichNajlepszychWynikow"),
]


# Scripts that change nothing in the database.
READ_ONLY = {"rozneInfo.php", "Czas.php", "OdczytajDaneDoRejestracji%s.php" % SUFFIX,
             "SprawdzCzyIstniejeUzytkownik%s.php" % SUFFIX, "OdczytajTopNajlepszychWynikow%s.php" % SUFFIX,
             "OdczytajTopWszystkichNajlepszychWynikow%s.php" % SUFFIX}

def lua_file(work, name):
    # wrk's setup() runs in the main state: hand each thread its number through a global.
    text = LUA_COMMON + LUA[name] % {"code": CODE}
    path = os.path.join(work, name + ".lua")
    with open(path, "w") as f:
        f.write(text)
    return path


def run_wrk(url, seconds, script):
    command = ["wrk", "-t2", "-c%d" % CONNECTIONS, "-d%ds" % seconds, "--timeout", "10s"]
    if script:
        command += ["-s", script]
    run = subprocess.run(command + [url], capture_output=True, text=True)
    if run.returncode != 0:
        raise RuntimeError("wrk failed: " + run.stderr)
    out = run.stdout
    rate = float(re.search(r"Requests/sec:\s+([\d.]+)", out).group(1))
    errors = 0
    socket_errors = re.search(r"Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)", out)
    if socket_errors:
        errors += sum(int(n) for n in socket_errors.groups())
    bad = re.search(r"Non-2xx or 3xx responses: (\d+)", out)
    if bad:
        errors += int(bad.group(1))
    return rate, errors, out


def lost_writes(data_dir, outputs):
    db = sqlite3.connect(os.path.join(data_dir, "zorvik-scores.sqlite3"))
    lost = 0
    registered = re.search(r"registered (\d+)", outputs.get("WprowadzDaneDoRejestracji", ""))
    if registered:
        rows = db.execute("SELECT COUNT(*) FROM players WHERE device_id LIKE 'rej-%' AND name IS NOT NULL").fetchone()[0]
        answered = int(registered.group(1))
        print("  registrations answered OK: %d, rows in the database: %d" % (answered, rows))
        lost += max(0, answered - rows)
    for device, highest in re.findall(r"highest (\S+) (\d+)", outputs.get("ZaktualizujWynik", "")):
        row = db.execute("SELECT best_score FROM players WHERE device_id = ?", (device,)).fetchone()
        stored = row[0] if row else 0
        print("  %s: highest answered score %s, stored best %d" % (device, highest, stored))
        if stored < int(highest):
            lost += 1
    db.close()
    return lost


def slow_clients(port, count, seconds):
    """`count` connections that trickle a request head; meanwhile ordinary requests must be answered."""
    stop = threading.Event()
    head = b"GET /Czas.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Powoli: " + b"a" * 4000 + b"\r\n\r\n"
    sockets = []
    for _ in range(count):
        s = socket.create_connection(("127.0.0.1", port))
        sockets.append(s)

    def trickle():
        for i in range(len(head)):
            if stop.is_set():
                return
            for s in sockets:
                try:
                    s.send(head[i:i + 1])
                except OSError:
                    pass
            time.sleep(0.5)

    feeder = threading.Thread(target=trickle)
    feeder.start()
    time.sleep(1)
    answered, asked, slowest = 0, 0, 0.0
    end = time.time() + seconds
    while time.time() < end:
        asked += 1
        began = time.time()
        try:
            with urllib.request.urlopen("http://127.0.0.1:%d/Czas.php" % port, timeout=10) as r:
                if r.status == 200 and r.read().strip().isdigit():
                    answered += 1
        except OSError:
            pass
        slowest = max(slowest, time.time() - began)
        time.sleep(0.1)
    stop.set()
    feeder.join()
    for s in sockets:
        s.close()
    print("slow clients: %d trickling connections; ordinary requests answered %d of %d, slowest %.3f s"
          % (count, answered, asked, slowest))
    return answered == asked and asked > 0


def raw_status(port, data):
    with socket.create_connection(("127.0.0.1", port), timeout=10) as s:
        s.sendall(data)
        try:
            reply = s.recv(200)
        except OSError:
            reply = b""
    m = re.match(rb"HTTP/1\.1 (\d+)", reply)
    return int(m.group(1)) if m else 0


def caps(port):
    body = b"IdUrzadzenia=" + b"a" * 5000
    over_body = raw_status(port, b"POST /OdczytajDaneDoRejestracji%s.php HTTP/1.1\r\nHost: x\r\n"
                           b"Content-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s"
                           % (SUFFIX.encode(), len(body), body))
    over_header = raw_status(port, b"GET /Czas.php HTTP/1.1\r\nHost: x\r\nX-Dlugi: " + b"a" * 9000 + b"\r\n\r\n")
    within = raw_status(port, b"GET /Czas.php HTTP/1.1\r\nHost: x\r\nX-Krotki: " + b"a" * 4000 + b"\r\n\r\n")
    print("caps: body of %d bytes -> %d, header line of 9000 bytes -> %s, header line of 4000 bytes -> %d"
          % (len(body), over_body, over_header or "connection closed", within))
    return over_body == 413 and over_header != 200 and within == 200


def run_pass(server, work, scripts, seconds, outputs=None):
    """wrk on each script in turn, with the server's memory after each; True without errors."""
    ok = True
    for path, lua in scripts:
        rate, errors, out = run_wrk(server.url(path), seconds, lua_file(work, lua) if lua else None)
        if lua and outputs is not None:
            outputs[lua] = out
        print("  %-42s %8.0f requests/s  errors %d  %s"
              % (path.replace(SUFFIX, ""), rate, errors, Memory(server.process.pid)))
        if errors:
            print("    " + " / ".join(l.strip() for l in out.splitlines() if "errors" in l or "Non-2xx" in l))
        ok = ok and errors == 0
    return ok


def players(data_dir):
    db = sqlite3.connect(os.path.join(data_dir, "zorvik-scores.sqlite3"))
    try:
        return db.execute("SELECT COUNT(*) FROM players").fetchone()[0]
    finally:
        db.close()


def read_only_passes(server, work, data_dir, passes, seconds):
    """Passes that only read: the rows stay as they are, so memory that still grew after the
    first pass would grow with the requests, not with the data."""
    rows = players(data_dir)
    ok = True
    rss = []
    for number in range(1, passes + 1):
        print("read-only pass %d of %d (%d s a script):" % (number, passes, seconds))
        ok = run_pass(server, work, [s for s in SCRIPTS if s[0] in READ_ONLY], seconds) and ok
        rss.append(Memory(server.process.pid).rss)
    print("memory on a fixed database of %d players (%d after): RSS after each pass %s KiB"
          % (rows, players(data_dir), ", ".join(str(r) for r in rss)))
    print("  " + steadiness(rss))
    return ok


def register_updated_devices(server):
    """The score updates' devices register first: an unknown device's update changes nothing."""
    for tid in (1, 2):
        body = urllib.parse.urlencode({"Nazwa": "obciazenie%d" % tid, "Haslo": "", "NajlepszyWynik": "0",
                                       "IdUrzadzenia": "obciazenie-%d" % tid, "TajnyKod": CODE}).encode()
        request = urllib.request.Request(server.url("WprowadzDaneDoRejestracji%s.php" % SUFFIX), data=body)
        urllib.request.urlopen(request, timeout=10).read()


def clean_exit(server, data_dir):
    """The server stops cleanly on SIGTERM; built with ASan it also reports its leaks then."""
    status = server.process.returncode
    print("server exit status after SIGTERM: %d" % status)
    if status != 0:
        with open(os.path.join(data_dir, "requests.log"), errors="replace") as log:
            print("".join(l for l in log.readlines()[-60:] if "GET " not in l and "POST " not in l))
    return status == 0


def main():
    binary = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    slow = int(sys.argv[3]) if len(sys.argv) > 3 else 600
    passes = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    short = max(1, seconds // 6)
    if not shutil.which("wrk"):
        sys.exit("wrk is missing: run scripts/install-deps")
    work = tempfile.mkdtemp(prefix="zorvik-load-")
    ok = True
    try:
        data = os.path.join(work, "data")
        os.makedirs(data)
        server = ScoreServer(binary, data)
        try:
            urllib.request.urlopen(server.url("Czas.php"), timeout=10).read()
            start = Memory(server.process.pid)
            print("at start: %s" % start)
            outputs = {}
            register_updated_devices(server)
            print("every script, %d s each:" % seconds)
            ok = run_pass(server, work, SCRIPTS, seconds, outputs) and ok
            lost = lost_writes(data, outputs)
            print("lost writes: %d" % lost)
            ok = ok and lost == 0
            print("every script again, %d s each:" % short)
            ok = run_pass(server, work, SCRIPTS, short) and ok
            ok = read_only_passes(server, work, data, passes, short) and ok
            ok = slow_clients(server.port, slow, min(seconds, 10)) and ok
            print("after the slow clients: %s (at start: %s)" % (Memory(server.process.pid), start))
            ok = caps(server.port) and ok
        finally:
            server.stop()
        ok = clean_exit(server, data) and ok
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("load test:", "passed" if ok else "FAILED")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
