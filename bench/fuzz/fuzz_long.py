#!/usr/bin/env python3
"""Runs every fuzz target for a fixed number of executions and writes the figures.

usage: fuzz_long.py TARGET_DIR CORPUS_DIR REPORT [--runs N] [--jobs N] [--max-seconds S]

Each target fuzzes its committed corpus (read only) plus a work folder beside the report that
keeps what it finds; a crash leaves its input as crash-<target>-* beside the report and makes the
run fail. --max-seconds stops each target early (its executions so far are reported). The report has one line per target: executions, seconds, executions per second, the
coverage the fuzzer reached, the corpus it ended with, and whether it found anything.
"""
import argparse
import concurrent.futures
import pathlib
import re
import subprocess
import sys

TARGETS = ["stored_settings", "array_records", "score_list", "script_parser", "language_file",
           "build_settings", "score_server"]


def run_target(target, binaries, corpus, out, runs, seconds):
    work = out / "long" / target
    work.mkdir(parents=True, exist_ok=True)
    log_path = out / f"long-{target}.log"
    command = [str(binaries / f"fuzz-{target}"), f"-runs={runs}", f"-max_total_time={seconds}", "-timeout=10",
               "-rss_limit_mb=2048", "-print_final_stats=1", f"-artifact_prefix={out}/crash-{target}-", str(work),
               str(corpus / target)]
    with open(log_path, "w") as log:
        status = subprocess.run(command, stdout=log, stderr=subprocess.STDOUT).returncode
    text = log_path.read_text(errors="replace")
    done = re.findall(r"Done (\d+) runs in (\d+) second", text)
    cov = re.findall(r"cov: (\d+) ft: (\d+) corp: (\d+)", text)
    execs, seconds = (int(done[-1][0]), int(done[-1][1])) if done else (0, 0)
    edges, features, units = cov[-1] if cov else ("?", "?", "?")
    rate = execs // seconds if seconds else execs
    finding = "none" if status == 0 else f"exit {status}, see {log_path}"
    return status, (f"{target:16} {execs:>10} runs {seconds:>6} s {rate:>8}/s  cov {edges:>5} ft {features:>6} "
                    f"corpus {units:>5}  findings: {finding}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binaries", type=pathlib.Path)
    parser.add_argument("corpus", type=pathlib.Path)
    parser.add_argument("report", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=10_000_000)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--max-seconds", type=int, default=0, help="0: no limit")
    parser.add_argument("--targets", nargs="*", default=TARGETS)
    args = parser.parse_args()
    out = args.report.resolve().parent
    out.mkdir(parents=True, exist_ok=True)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        results = list(pool.map(lambda t: run_target(t, args.binaries.resolve(), args.corpus.resolve(), out, args.runs,
                                                      args.max_seconds), args.targets))
    lines = [line for _, line in results]
    args.report.write_text("\n".join(lines) + "\n")
    print("\n".join(lines))
    return 1 if any(status for status, _ in results) else 0


if __name__ == "__main__":
    sys.exit(main())
