#!/usr/bin/env python3
"""Runs every fuzz target for a fixed number of executions and writes the figures.

usage: fuzz_long.py TARGET_DIR CORPUS_DIR REPORT [--runs N] [--workers N] [--max-seconds S] [--targets T...]

The targets run one after another, each on --workers processes at once (6 by default, the most
this shared machine gives to fuzzing). The workers share one work folder beside the report, so
what one finds the others pick up, and they read the committed corpus without writing to it.
Each worker has its share of --runs; the executions reported are the sum of what each worker's
log says it ran, and every worker's own count is in the report. --max-seconds caps each
target's wall time (the executions so far are reported). A crash, leak or time-out leaves its
input as <target>-crash-* (or -leak-, -timeout-) beside the report and makes the run fail.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import time

TARGETS = ["stored_settings", "array_records", "score_list", "script_parser", "language_file",
           "build_settings", "score_server"]


def shares(total, parts):
    """`total` split into `parts` whole shares that add up to it."""
    return [total // parts + (1 if i < total % parts else 0) for i in range(parts)]


def worker_command(binary, runs, seconds, seed, work, corpus, artifacts):
    command = [str(binary), f"-runs={runs}", f"-seed={seed}", "-timeout=10", "-rss_limit_mb=2048",
               "-print_final_stats=1", f"-artifact_prefix={artifacts}"]
    if seconds:
        command.append(f"-max_total_time={seconds}")
    return command + [str(work), str(corpus)]


def executions(log_text):
    """What one worker's log says it executed: its final count, else its last status line."""
    final = re.findall(r"stat::number_of_executed_units: (\d+)", log_text)
    if final:
        return int(final[-1])
    status = re.findall(r"^#(\d+)\s", log_text, re.MULTILINE)
    return int(status[-1]) if status else 0


def coverage(log_text):
    found = re.findall(r"cov: (\d+) ft: (\d+)", log_text)
    return (int(found[-1][0]), int(found[-1][1])) if found else (0, 0)


def run_target(target, args, out):
    work = out / "long" / target
    work.mkdir(parents=True, exist_ok=True)
    logs = out / "logs" / target
    logs.mkdir(parents=True, exist_ok=True)
    corpus_before = len(list(work.iterdir()))
    started, started_at = time.monotonic(), time.time()
    workers = []
    for index, runs in enumerate(shares(args.runs, args.workers)):
        log_path = logs / f"worker-{index}.log"
        command = worker_command(args.binaries / f"fuzz-{target}", runs, args.max_seconds, args.seed + index, work,
                                 args.corpus / target, f"{out}/{target}-")
        log = open(log_path, "w")
        workers.append((subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT), log, log_path))
    statuses = []
    for process, log, _ in workers:
        statuses.append(process.wait())
        log.close()
    seconds = time.monotonic() - started
    texts = [path.read_text(errors="replace") for _, _, path in workers]
    counts = [executions(text) for text in texts]
    edges, features = max(coverage(text) for text in texts)
    findings = sorted(p.name for p in out.glob(f"{target}-*") if p.is_file() and p.stat().st_mtime >= started_at)
    failed = [f"worker {i} exit {s}" for i, s in enumerate(statuses) if s != 0]
    return {
        "target": target, "executions": sum(counts), "seconds": seconds, "workers": len(workers), "counts": counts,
        "edges": edges, "features": features, "corpus_before": corpus_before,
        "corpus_after": len(list(work.iterdir())), "findings": findings, "failed": failed,
        "reached": sum(counts) >= args.runs,
    }


def text_line(r):
    rate = r["executions"] / r["seconds"] if r["seconds"] else 0
    found = ", ".join(r["failed"] + r["findings"]) or "none"
    short = "" if r["reached"] else " (stopped short)"
    return (f"{r['target']:16} {r['executions']:>10} runs{short} in {r['seconds']:7.0f} s {rate:>8.0f}/s "
            f"on {r['workers']} workers ({' + '.join(map(str, r['counts']))})  cov {r['edges']} ft {r['features']} "
            f"corpus {r['corpus_before']} -> {r['corpus_after']}  findings: {found}")


def table_line(r):
    found = ", ".join(r["failed"] + r["findings"]) or "none"
    return (f"| {r['target']} | {r['executions']:,} | {r['seconds']:,.0f} s | {r['workers']} | "
            f"{min(r['counts']):,} - {max(r['counts']):,} | {r['edges']} | {found} |")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binaries", type=pathlib.Path)
    parser.add_argument("corpus", type=pathlib.Path)
    parser.add_argument("report", type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=10_000_000, help="executions per target, over all its workers")
    parser.add_argument("--workers", type=int, default=6, help="processes per target (one core each)")
    parser.add_argument("--max-seconds", type=int, default=0, help="wall time cap per target; 0: no cap")
    parser.add_argument("--seed", type=int, default=1, help="worker i fuzzes with seed SEED + i")
    parser.add_argument("--targets", nargs="*", default=TARGETS)
    args = parser.parse_args()
    args.binaries, args.corpus = args.binaries.resolve(), args.corpus.resolve()
    out = args.report.resolve().parent
    out.mkdir(parents=True, exist_ok=True)
    results = []
    for target in args.targets:
        results.append(run_target(target, args, out))
        print(text_line(results[-1]), flush=True)
    header = ["| target | executions | wall time | workers | per worker | edges | findings |",
              "|---|---|---|---|---|---|---|"]
    args.report.write_text("\n".join([text_line(r) for r in results] + [""] + header +
                                     [table_line(r) for r in results]) + "\n")
    return 1 if any(r["failed"] or r["findings"] for r in results) else 0


if __name__ == "__main__":
    sys.exit(main())
