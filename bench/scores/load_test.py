#!/usr/bin/python3
"""zorvik-scores under load, slow clients and oversized requests, on loopback only.

1. wrk with 256 connections on each of the eight scripts in turn (POST bodies made by lua, so
   the writes are many devices' score updates and registrations): wrk's errors and non-2xx
   replies are counted, and afterwards the database must hold every write that was answered
   (each registration answered "OK" is a row; each device's best score is at least the highest
   score whose update was answered). The server's resident memory is read before, after, and
   after a second, shorter pass over every script.
2. Slow clients: many connections that send a request head a byte at a time, while an ordinary
   client asks for the server's clock; every ordinary request must be answered.
3. Caps: a body over the server's cap and a header line over the library's cap are refused.

usage: load_test.py ZORVIK_SCORES_BINARY [SECONDS_PER_SCRIPT] [SLOW_CLIENTS]
Exit status 0 when there were no errors, no lost writes, no starved request and both caps held.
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
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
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

LUA = {
    "ZaktualizujWynik": """
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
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
    "WprowadzDaneDoRejestracji": """
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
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
    "OdczytajDaneDoRejestracji": """
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
request = function()
  counter = counter + 1
  return wrk.format(nil, nil, nil, "IdUrzadzenia=rej-" .. tid .. "-" .. counter)
end
""",
    "SprawdzCzyIstniejeUzytkownik": """
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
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
    ("OdczytajTopWszystkichNajlepszychWynikow%s.php" % SUFFIX, None),
]


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))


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


def main():
    binary = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    slow = int(sys.argv[3]) if len(sys.argv) > 3 else 600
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
            before = rss_kib(server.process.pid)
            outputs = {}
            for path, lua in SCRIPTS:
                script = lua_file(work, lua) if lua else None
                rate, errors, out = run_wrk(server.url(path), seconds, script)
                if lua:
                    outputs[lua] = out
                name = path.replace(SUFFIX, "")
                print("%-44s %10.0f requests/s  errors %d  RSS %d KiB" % (name, rate, errors, rss_kib(server.process.pid)))
                if errors:
                    print("  " + " / ".join(l.strip() for l in out.splitlines() if "errors" in l or "Non-2xx" in l))
                ok = ok and errors == 0
            after = rss_kib(server.process.pid)
            lost = lost_writes(data, outputs)
            # Threads, caches and the lists grow to their size in the first pass; a second pass
            # that still grows the memory would be a leak.
            for path, lua in SCRIPTS:
                again, errors, _ = run_wrk(server.url(path), max(1, seconds // 6), lua_file(work, lua) if lua else None)
                ok = ok and errors == 0
            second = rss_kib(server.process.pid)
            print("memory: RSS %d KiB before the runs, %d KiB after them, %d KiB after a second pass of %d s each"
                  % (before, after, second, max(1, seconds // 6)))
            print("lost writes: %d" % lost)
            ok = ok and lost == 0
            ok = slow_clients(server.port, slow, min(seconds, 10)) and ok
            ok = caps(server.port) and ok
        finally:
            server.stop()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("load test:", "passed" if ok else "FAILED")
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
