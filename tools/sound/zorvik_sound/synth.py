"""A very small synthesiser: sample buffers of floats, notes mixed into them,
and 16-bit mono WAV output."""

import io
import math
import os
import random
import wave

RATE = 44100


def buffer(seconds, rate=RATE):
    return [0.0] * int(seconds * rate)


def add(buf, start, samples, gain=1.0, wrap=False, rate=RATE):
    """Mixes samples into buf from start (seconds); wrap folds what runs past the
    end back to the beginning, which makes a loop seamless."""
    at = int(start * rate)
    n = len(buf)
    for i, s in enumerate(samples):
        j = at + i
        if j >= n:
            if not wrap:
                break
            j %= n
        buf[j] += s * gain


def envelope(n, attack, release, rate=RATE, hold=None):
    """Linear attack, then a flat hold, then a linear release; lengths in seconds."""
    a, r = max(int(attack * rate), 1), max(int(release * rate), 1)
    h = n - a - r if hold is None else int(hold * rate)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i < a + h:
            out.append(1.0)
        else:
            out.append(max(0.0, 1 - (i - a - h) / r))
    return out


def decay(n, seconds, rate=RATE):
    """Exponential decay falling to 1/e after the given time."""
    k = 1 / (seconds * rate)
    return [math.exp(-i * k) for i in range(n)]


def tone(freq, seconds, partials=((1, 1.0),), rate=RATE, vibrato=(0.0, 0.0), sweep=1.0):
    """A sum of harmonics (multiple, amplitude); sweep is the pitch ratio reached at the end."""
    n = int(seconds * rate)
    out = []
    phase = 0.0
    vib_rate, vib_depth = vibrato
    for i in range(n):
        t = i / rate
        f = freq * (1 + (sweep - 1) * i / n) * (1 + vib_depth * math.sin(2 * math.pi * vib_rate * t))
        phase += 2 * math.pi * f / rate
        out.append(sum(a * math.sin(m * phase) for m, a in partials))
    return out


def fm(freq, seconds, ratio, index, index_decay, rate=RATE):
    """Two-operator FM: bell and metal colours."""
    n = int(seconds * rate)
    out = []
    for i in range(n):
        t = i / rate
        mod = index * math.exp(-t / index_decay) * math.sin(2 * math.pi * freq * ratio * t)
        out.append(math.sin(2 * math.pi * freq * t + mod))
    return out


def noise(seconds, seed, rate=RATE):
    rng = random.Random(seed)
    return [rng.uniform(-1, 1) for _ in range(int(seconds * rate))]


def lowpass(samples, cutoff, rate=RATE):
    """One-pole low-pass filter."""
    a = 1 - math.exp(-2 * math.pi * cutoff / rate)
    out, y = [], 0.0
    for s in samples:
        y += a * (s - y)
        out.append(y)
    return out


def highpass(samples, cutoff, rate=RATE):
    low = lowpass(samples, cutoff, rate)
    return [s - l for s, l in zip(samples, low)]


def times(a, b):
    return [x * y for x, y in zip(a, b)]


def fade_edges(buf, fade_in=0.002, fade_out=0.01, rate=RATE):
    """Ramps the first and last moments so a one-shot sound never starts or stops with a click."""
    a, b = int(fade_in * rate), int(fade_out * rate)
    out = list(buf)
    for i in range(min(a, len(out))):
        out[i] *= i / a
    for i in range(min(b, len(out))):
        out[-1 - i] *= i / b
    return out


def normalise(buf, peak):
    top = max(abs(s) for s in buf) or 1.0
    return [s * peak / top for s in buf]


def wav_bytes(buf, rate=RATE):
    frames = bytearray()
    for s in buf:
        v = int(round(max(-1.0, min(1.0, s)) * 32767))
        frames += v.to_bytes(2, "little", signed=True)
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))
    return out.getvalue()


def write_if_changed(path, data):
    """Keeps the file's time stamp when nothing changed, so nothing downstream reruns."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True
