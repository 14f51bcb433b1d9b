"""The score server's memory as the kernel sees it, from /proc/PID/status."""
import re


class Memory:
    def __init__(self, pid):
        with open("/proc/%d/status" % pid) as f:
            status = f.read()

        def field(name):
            return int(re.search(r"%s:\s+(\d+)" % name, status).group(1))

        # Resident now and at its highest, in KiB; the process's threads.
        self.rss = field("VmRSS")
        self.peak = field("VmHWM")
        self.threads = field("Threads")

    def __str__(self):
        return "RSS %d KiB (peak %d) threads %d" % (self.rss, self.peak, self.threads)


def steadiness(rss_after_passes):
    """Figures of a series of passes that should leave the memory flat: the first is the warm-up;
    after it, the change from the second to the last pass and the largest step between two."""
    rest = rss_after_passes[1:]
    if len(rest) < 2:
        return "too few passes to tell"
    steps = [b - a for a, b in zip(rest, rest[1:])]
    return "after the warm-up pass: %+d KiB from pass 2 to pass %d (%+.1f %%), largest step %+d KiB" % (
        rest[-1] - rest[0], len(rss_after_passes), 100.0 * (rest[-1] - rest[0]) / rest[0], max(steps, key=abs))
