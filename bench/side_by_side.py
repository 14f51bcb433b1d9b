#!/usr/bin/python3
"""Two builds' zorvik-bench in one run: each bench program is run in turn, RUNS times, so that
both see the same load; prints each benchmark's median (of the runs' own figures: for benchmarks
with repetitions, their median) for both, the ratio, and the load average seen.

    side_by_side.py OLD_BENCH NEW_BENCH [--filter REGEX] [--runs 5]
"""
import argparse
import json
import statistics
import subprocess


def one_run(bench, pattern):
    out = subprocess.run([bench, f"--benchmark_filter={pattern}", "--benchmark_format=json"], check=True,
                         capture_output=True, text=True).stdout
    figures = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("error_occurred"):
            continue
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("aggregate_name") in ("BigO", "RMS"):
            continue
        name = b.get("run_name", b["name"])
        figures[name] = (b["real_time"], b["time_unit"])
    return figures


def load():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--filter", default=".")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    runs = {args.old: [], args.new: []}
    loads = []
    for _ in range(args.runs):
        for bench in (args.old, args.new):
            loads.append(load())
            runs[bench].append(one_run(bench, args.filter))
    print(f"median of {args.runs} runs each, in turn; load average {min(loads):.1f} to {max(loads):.1f}"
          f" (median {statistics.median(loads):.1f})")
    print(f"{'benchmark':<64}{'old':>12}{'new':>12}{'new/old':>9}")
    names = [n for n in runs[args.new][0] if all(n in r for r in runs[args.new])]
    for name in names:
        unit = runs[args.new][0][name][1]
        new = statistics.median(r[name][0] for r in runs[args.new])
        olds = [r[name][0] for r in runs[args.old] if name in r]
        old = statistics.median(olds) if olds else None
        shown = f"{old:>10.3g}{unit[:2]:>2}" if old is not None else f"{'-':>12}"
        ratio = f"{new / old:>9.3f}" if old else f"{'':>9}"
        print(f"{name:<64}{shown}{new:>10.3g}{unit[:2]:>2}{ratio}")


if __name__ == "__main__":
    main()
