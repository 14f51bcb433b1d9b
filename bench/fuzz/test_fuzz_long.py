#!/usr/bin/env python3
"""The long fuzz runner counts honestly: a real target's executions are its workers' own counts
and add up to what was asked; stand-in targets that crash or stop early are reported as such.

usage: test_fuzz_long.py TARGET_DIR CORPUS_DIR"""
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
RUNNER = HERE / "fuzz_long.py"

# A stand-in that crashes: the artifact libFuzzer would leave, its last status line, exit 1.
CRASHES = r'''#!/usr/bin/python3
import sys
prefix = next(a for a in sys.argv if a.startswith("-artifact_prefix=")).split("=", 1)[1]
open(prefix + "crash-0123", "w").write("boom")
print("#4096\tpulse  cov: 7 ft: 9 corp: 1/1b exec/s: 0 rss: 1Mb")
print("==1==ERROR: AddressSanitizer: heap-buffer-overflow")
sys.exit(1)
'''

# A stand-in stopped by its time cap: a clean exit with fewer executions than its share.
STOPS_SHORT = r'''#!/usr/bin/python3
print("#512\tpulse  cov: 7 ft: 9 corp: 1/1b exec/s: 0 rss: 1Mb")
print("Done 700 runs in 1 second(s)")
print("stat::number_of_executed_units: 700")
'''


def run(binaries, corpus, folder, runs, workers, target):
    report = folder / "report.txt"
    status = subprocess.run([sys.executable, str(RUNNER), str(binaries), str(corpus), str(report), "--runs", str(runs),
                             "--workers", str(workers), "--targets", target],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return status.returncode, report.read_text() if report.exists() else status.stdout


def expect(condition, what, text):
    if not condition:
        print(f"FAIL: {what}\n{text}")
        sys.exit(1)


def main():
    binaries, corpus = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as temp:
        folder = pathlib.Path(temp)
        status, report = run(binaries, corpus, folder / "real", 30001, 3, "score_list")
        expect(status == 0, "a clean run succeeds", report)
        expect(re.search(r"^score_list +30001 runs in", report, re.MULTILINE), "the executions add up to what was asked", report)
        expect("(10001 + 10000 + 10000)" in report, "each worker's own count is shown", report)
        expect("findings: none" in report and "stopped short" not in report, "nothing found", report)
        expect(len(list((folder / "real" / "logs" / "score_list").glob("worker-*.log"))) == 3, "a log per worker",
               report)

        stand_ins = folder / "stand-ins"
        stand_ins.mkdir()
        for name, script in {"crashes": CRASHES, "stops": STOPS_SHORT}.items():
            path = stand_ins / f"fuzz-{name}"
            path.write_text(script)
            path.chmod(0o755)
            (stand_ins / "corpus" / name).mkdir(parents=True)

        status, report = run(stand_ins, stand_ins / "corpus", folder / "crash", 10000, 2, "crashes")
        expect(status == 1, "a crash fails the run", report)
        expect("8192 runs (stopped short)" in report, "a crashed worker counts to its last status line", report)
        expect("worker 0 exit 1, worker 1 exit 1" in report and "crashes-crash-0123" in report,
               "the crash and its input are named", report)

        status, report = run(stand_ins, stand_ins / "corpus", folder / "short", 10000, 2, "stops")
        expect(status == 0, "stopping at the time cap is no finding", report)
        expect("1400 runs (stopped short)" in report and "(700 + 700)" in report,
               "a capped run reports what it ran, not what it was asked", report)
    print("long fuzz runner: counts, findings and short runs reported as they were")


if __name__ == "__main__":
    main()
