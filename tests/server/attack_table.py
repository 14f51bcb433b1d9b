#!/usr/bin/python3
"""zorvik-scores against the table of attacks and the HTTP conformance cases (http_attacks.py),
on loopback. Each attack must leave the ordinary client answered, during it and after, and the
server's resident memory bounded; the bounds are generous (the figures themselves are for
`make bench-server`), so a slow machine fails only when a limit is really missing.

usage: attack_table.py ZORVIK_SCORES_BINARY [TRICKLING_CONNECTIONS] [--sanitized]
(--sanitized: a server built with ASan, whose shadow memory and quarantine dwarf its own, so the
memory bound is not judged; everything else is.)
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench", "scores"))
from http_attacks import (conformance_cases, deadline_cases, raise_file_limit, run_attacks,  # noqa: E402
                          run_conformance, run_deadlines)
from wrk_bench import ScoreServer  # noqa: E402

MOST_RESIDENT_KIB = 128 * 1024
SLOWEST_ORDINARY_SECONDS = 2.0


def main():
    args = [a for a in sys.argv[1:] if a != "--sanitized"]
    sanitized = len(args) < len(sys.argv) - 1
    binary = args[0]
    trickling = int(args[1]) if len(args) > 1 else 2000
    raise_file_limit()
    with tempfile.TemporaryDirectory() as data_dir:
        # The built-in limits: the attacks are what they are for.
        server = ScoreServer(binary, data_dir, config_text="")
        try:
            wrong = run_conformance(server.port) + run_deadlines(server.port)
            rows = run_attacks(server.port, server.process.pid, trickling)
        finally:
            server.stop()
    failed = ["conformance: " + name for name in wrong]
    for row in rows:
        if not row["seen"]["ok"]:
            failed.append("%s: the attacker saw %s" % (row["name"], row["seen"]))
        if row["peak_kib"] > MOST_RESIDENT_KIB and not sanitized:
            failed.append("%s: resident memory reached %d KiB" % (row["name"], row["peak_kib"]))
        if row["failed_during"] or row["failed_after"] or not row["asked_during"]:
            failed.append("%s: ordinary requests failed" % row["name"])
        slowest = max(row["slowest_during"], row["slowest_after"])
        if slowest > SLOWEST_ORDINARY_SECONDS:
            failed.append("%s: an ordinary request took %.3f s" % (row["name"], slowest))
    for line in failed:
        print("FAILED " + line)
    cases = len(rows) + len(conformance_cases()) + len(deadline_cases())
    print("%d passed, %d failed" % (cases - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
