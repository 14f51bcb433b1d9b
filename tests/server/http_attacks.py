"""Attacks on an HTTP server and the HTTP conformance cases, on real loopback sockets.

Each attack runs while an ordinary client asks for "Czas.php" from 127.0.0.1; the server's
resident memory and the ordinary request's slowest answer are read during and after the attack.
The attacking connections come from other loopback addresses (127.0.x.y), as clients on the
internet come from addresses of their own.
"""
import functools
import multiprocessing
import os
import re
import resource
import select
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench", "scores"))
from wrk_bench import SUFFIX  # noqa: E402

PROBE = b"GET /Czas.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"


def raise_file_limit():
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    return hard


def resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))


def attacker_address(i):
    """Loopback addresses other than 127.0.0.1, a few connections each."""
    return "127.0.%d.%d" % (1 + i // 250, 2 + i % 250)


def connect_from(address, port, timeout=10):
    s = socket.socket()
    s.settimeout(timeout)
    s.bind((address, 0))
    s.connect(("127.0.0.1", port))
    return s


def read_reply(s, deadline):
    """One reply (head and a Content-Length body) or None when the connection ends first."""
    data = b""
    while time.time() < deadline:
        end = data.find(b"\r\n\r\n")
        if end >= 0:
            m = re.search(rb"(?i)\r\ncontent-length:\s*(\d+)", data[:end + 2])
            total = end + 4 + (int(m.group(1)) if m else 0)
            if len(data) >= total:
                return data[:total], data[total:]
        try:
            chunk = s.recv(65536)
        except OSError:
            return None
        if not chunk:
            return None
        data += chunk
    return None


def exchange(port, data, source="127.0.0.1", timeout=10, half_close=False):
    """Sends `data` on a new connection; returns every byte the server sent until it closed or
    `timeout` passed."""
    s = connect_from(source, port, timeout)
    try:
        s.sendall(data)
        if half_close:
            s.shutdown(socket.SHUT_WR)
        got = b""
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                chunk = s.recv(65536)
            except OSError:
                break
            if not chunk:
                break
            got += chunk
            if not half_close and got.count(b"HTTP/1.") >= data.count(b" HTTP/1.") and reply_complete(got):
                break
        return got
    finally:
        s.close()


def reply_complete(data):
    end = data.rfind(b"\r\n\r\n")
    head_start = data.rfind(b"HTTP/1.")
    m = re.search(rb"(?i)\r\ncontent-length:\s*(\d+)", data[head_start:])
    if end < 0 or not m:
        return end >= 0
    return len(data) - data.find(b"\r\n\r\n", head_start) - 4 >= int(m.group(1))


def statuses(data):
    return [int(code) for code in re.findall(rb"HTTP/1\.[01] (\d{3})", data)]


class Prober:
    """An ordinary client: a new connection and one "Czas.php" every 50 ms; the slowest answer
    and the failures since the last reset."""

    def __init__(self, port):
        self.port = port
        self.stop_event = threading.Event()
        self.lock = threading.Lock()
        self.reset()
        self.thread = threading.Thread(target=self.run, daemon=True)
        self.thread.start()

    def reset(self):
        with self.lock:
            self.times, self.failed = [], 0

    def figures(self):
        """The slowest answer, the 99th percentile, failures and requests asked."""
        with self.lock:
            times = sorted(self.times) or [0.0]
            return times[-1], times[int(len(times) * 0.99)], self.failed, len(self.times)

    def run(self):
        while not self.stop_event.is_set():
            began = time.time()
            ok = False
            try:
                reply = exchange(self.port, PROBE, timeout=5)
                ok = statuses(reply)[:1] == [200]
            except OSError:
                pass
            with self.lock:
                self.times.append(time.time() - began)
                self.failed += 0 if ok else 1
            time.sleep(0.05)

    def stop(self):
        self.stop_event.set()
        self.thread.join()


def closed_by_peer(s):
    try:
        return s.recv(4096, socket.MSG_DONTWAIT) == b""
    except BlockingIOError:
        return False


class Trickle:
    """`count` connections that each send a request head a byte at a time, one byte every
    `interval` seconds; a connection the server closes is opened again. In a process of its own,
    so the ordinary client beside it is not slowed by sharing an interpreter."""

    def __init__(self, port, count, interval=4.0):
        self.port, self.count, self.interval = port, count, interval
        self.head = b"POST /Czas.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Powoli: " + b"a" * 100000
        self.stop_event = multiprocessing.Event()
        self.reopened = multiprocessing.Value("i", 0)
        self.process = multiprocessing.Process(target=self.run, daemon=True)
        self.process.start()

    def open(self, i):
        s = socket.socket()
        s.setblocking(False)
        s.bind((attacker_address(i), 0))
        s.connect_ex(("127.0.0.1", self.port))
        return s

    def run(self):
        conns = []
        for i in range(self.count):
            if self.stop_event.is_set():
                break
            conns.append([self.open(i), 0])
        while not self.stop_event.wait(self.interval):
            for i, c in enumerate(conns):
                try:
                    if closed_by_peer(c[0]):
                        raise OSError("closed by the server")
                    if c[0].send(self.head[c[1]:c[1] + 1]) == 1:
                        c[1] += 1
                except OSError:
                    c[0].close()
                    conns[i] = [self.open(i), 0]
                    self.reopened.value += 1
        for s, _ in conns:
            s.close()

    def stop(self):
        self.stop_event.set()
        self.process.join()


def blast(port, head, body_chunks, source):
    """Sends a head then body chunks as fast as the server takes them; the bytes it took and
    its reply (b"" when it closed without one)."""
    s = connect_from(source, port, timeout=10)
    sent = 0
    try:
        s.sendall(head)
        for chunk in body_chunks:
            readable, _, _ = select.select([s], [], [], 0)
            if readable:
                break
            s.sendall(chunk)
            sent += len(chunk)
    except OSError:
        pass
    try:
        reply = s.recv(4096)
    except OSError:
        reply = b""
    s.close()
    return sent, reply


def chunked_body(total, piece=1 << 16):
    block = b"%x\r\n" % piece + b"a" * piece + b"\r\n"
    for _ in range(total // piece):
        yield block
    yield b"0\r\n\r\n"


@functools.lru_cache(maxsize=None)
def gzip_bomb():
    import zlib
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)
    part = packer.compress(b"\0" * (64 << 20)) + packer.flush()
    return part


def attack_rows(port, trickle_count):
    """(name, function) pairs; each function runs the attack for a few seconds and says what the
    attacker saw, as a dict with "ok" telling whether the server held."""
    post_head = "POST /ZaktualizujWynik%s.php HTTP/1.1\r\nHost: 127.0.0.1\r\n" % SUFFIX

    def trickle():
        t = Trickle(port, trickle_count)
        time.sleep(18)
        t.stop()
        return {"ok": True, "reopened": t.reopened.value}

    def chunked():
        results = [blast(port, (post_head + "Transfer-Encoding: chunked\r\n\r\n").encode(),
                         chunked_body(300 << 20), attacker_address(i)) for i in range(4)]
        took = max(r[0] for r in results)
        return {"ok": all(statuses(r[1])[:1] == [413] or r[1] == b"" for r in results) and took < (16 << 20),
                "bytes taken": took, "replies": [statuses(r[1])[:1] for r in results]}

    def compressed():
        bomb = gzip_bomb()
        results = [blast(port, (post_head + "Content-Encoding: gzip\r\nContent-Length: %d\r\n\r\n" % len(bomb)).encode(),
                         [bomb], attacker_address(10 + i)) for i in range(4)]
        return {"ok": all(statuses(r[1])[:1] in ([413], [415]) for r in results),
                "replies": [statuses(r[1])[:1] for r in results]}

    def many_headers():
        lines = (b"X-%d: a\r\n" % i for i in range(3_000_000))
        sent, reply = blast(port, b"GET /Czas.php HTTP/1.1\r\nHost: 127.0.0.1\r\n",
                            (b"".join(next(lines) for _ in range(1000)) for _ in range(3000)), attacker_address(20))
        return {"ok": statuses(reply)[:1] == [431] or (reply == b"" and sent < (1 << 20)),
                "bytes taken": sent, "reply": statuses(reply)[:1]}

    def one_address():
        conns = []
        for _ in range(500):
            try:
                conns.append(connect_from("127.0.9.9", port, timeout=2))
            except OSError:
                break
        time.sleep(1)
        closed = 0
        for s in conns:
            s.setblocking(False)
            try:
                reply = s.recv(4096)
                closed += reply == b"" or statuses(reply)[:1] == [503]
            except BlockingIOError:
                pass
            except OSError:
                closed += 1
            s.close()
        return {"ok": closed >= len(conns) - 100, "connections": len(conns), "closed by server": closed}

    return [("trickle x%d" % trickle_count, trickle), ("chunked 300 MiB x4", chunked),
            ("gzip 64 MiB of zeros x4", compressed), ("3 M headers", many_headers),
            ("500 connections from one address", one_address)]


def run_attacks(port, pid, trickle_count, report=print):
    """Runs the table; returns the rows as dicts with the figures and the attacker's view."""
    prober = Prober(port)
    rows = []
    try:
        for name, attack in attack_rows(port, trickle_count):
            prober.reset()
            peak = [resident_kib(pid)]
            done = threading.Event()

            def watch():
                while not done.wait(0.2):
                    peak[0] = max(peak[0], resident_kib(pid))

            watcher = threading.Thread(target=watch)
            watcher.start()
            began = time.time()
            seen = attack()
            # A quick attack is repeated, so the ordinary client asks often enough beside it.
            while time.time() - began < 2 and seen["ok"]:
                seen = attack()
            done.set()
            watcher.join()
            during = prober.figures()
            prober.reset()
            time.sleep(2)
            after = prober.figures()
            row = {"name": name, "peak_kib": max(peak[0], resident_kib(pid)), "after_kib": resident_kib(pid),
                   "slowest_during": during[0], "p99_during": during[1], "failed_during": during[2],
                   "asked_during": during[3], "slowest_after": after[0], "failed_after": after[2], "seen": seen}
            report("%-34s peak %6d KiB, after %6d KiB; ordinary request during: slowest %.3f s, 99%% %.3f s, "
                   "%d of %d failed; after: slowest %.3f s, %d failed; %s"
                   % (name, row["peak_kib"], row["after_kib"], during[0], during[1], during[2], during[3],
                      after[0], after[2], seen))
            rows.append(row)
    finally:
        prober.stop()
    return rows


def conformance_cases():
    """(name, request bytes, expected statuses, half-close)."""
    script = "/OdczytajDaneDoRejestracji%s.php" % SUFFIX
    form = b"IdUrzadzenia=abc"
    return [
        ("100 pipelined requests in one write", PROBE * 100, [200] * 100, False),
        ("half-close after the request", PROBE, [200], True),
        ("Content-Length: abc", b"POST %s HTTP/1.1\r\nHost: a\r\nContent-Length: abc\r\n\r\n" % script.encode(),
         [400], False),
        ("two different Content-Lengths",
         b"POST %s HTTP/1.1\r\nHost: a\r\nContent-Length: 16\r\nContent-Length: 3\r\n\r\n" % script.encode() + form,
         [400], False),
        ("Content-Length and chunked together",
         b"POST %s HTTP/1.1\r\nHost: a\r\nContent-Length: 16\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n%s\r\n0\r\n\r\n"
         % (script.encode(), form), [400], False),
        ("HTTP/1.1 without Host", b"GET /Czas.php HTTP/1.1\r\n\r\n", [400], False),
        ("HTTP/1.0 without Host", b"GET /Czas.php HTTP/1.0\r\n\r\n", [200], False),
        ("PUT with a body on a script",
         b"PUT %s HTTP/1.1\r\nHost: a\r\nContent-Length: 16\r\n\r\n" % script.encode() + form, [405], False),
        ("a chunked form within the cap",
         b"POST %s HTTP/1.1\r\nHost: a\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         b"Transfer-Encoding: chunked\r\n\r\n10\r\n%s\r\n0\r\n\r\n" % (script.encode(), form), [200], False),
        ("a body over the cap", b"POST %s HTTP/1.1\r\nHost: a\r\nContent-Length: 5000\r\n\r\n" % script.encode()
         + b"a" * 5000, [413], False),
        ("a header line of 9000 bytes", b"GET /Czas.php HTTP/1.1\r\nHost: a\r\nX-Dlugi: " + b"a" * 9000 + b"\r\n\r\n",
         [431], False),
        ("200 header lines", b"GET /Czas.php HTTP/1.1\r\nHost: a\r\n" + b"".join(b"X-%d: a\r\n" % i for i in range(200))
         + b"\r\n", [431], False),
        ("a gzip body", b"POST %s HTTP/1.1\r\nHost: a\r\nContent-Encoding: gzip\r\nContent-Length: 16\r\n\r\n"
         % script.encode() + form, [415], False),
        ("not HTTP", b"HELLO\r\n\r\n", [400], False),
    ]


def seconds_until_closed(port, first=b"", trickle=None, limit=30):
    """Opens a connection, sends `first`, then a byte of `trickle` each second; the seconds until
    the server closed it (None when it had not after `limit`)."""
    s = connect_from("127.0.0.3", port, timeout=1)
    began = time.time()
    try:
        s.sendall(first)
        sent = 0
        while time.time() - began < limit:
            try:
                if not s.recv(65536):
                    return time.time() - began
            except socket.timeout:
                pass
            if trickle and sent < len(trickle):
                try:
                    s.send(trickle[sent:sent + 1])
                except OSError:
                    return time.time() - began
                sent += 1
    finally:
        s.close()
    return None


def deadline_cases():
    """The idle and request deadlines: (name, first bytes, bytes sent one a second, most seconds
    until closed)."""
    return [("a connection that sends nothing", b"", None, 15),
            ("a kept-alive connection after its reply", PROBE, None, 15),
            ("a head sent a byte a second", b"", b"GET /Czas.php HTTP/1.1\r\nX: " + b"a" * 100, 25)]


def run_deadlines(port, report=print):
    """Returns the names of the deadline cases the server did not keep."""
    wrong = []
    for name, first, trickle, most in deadline_cases():
        took = seconds_until_closed(port, first, trickle)
        report("%-40s closed after %s" % (name, "%.1f s" % took if took is not None else "more than 30 s"))
        if took is None or took > most:
            wrong.append(name)
    return wrong


def run_conformance(port, report=print):
    """Returns the names of the cases whose replies were wrong."""
    wrong = []
    for name, data, expected, half_close in conformance_cases():
        try:
            got = statuses(exchange(port, data, half_close=half_close, timeout=5))
        except OSError as error:
            got = ["error %s" % error]
        report("%-40s expected %s, got %s" % (name, expected[:3], got[:3]))
        if got != expected:
            wrong.append(name)
    return wrong


if __name__ == "__main__":
    raise_file_limit()
    port, pid = int(sys.argv[1]), int(sys.argv[2])
    print("conformance: wrong", run_conformance(port))
    run_attacks(port, pid, int(sys.argv[3]) if len(sys.argv) > 3 else 2000)
