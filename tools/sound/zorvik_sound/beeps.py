"""Detector beeps: "Beep<d>-<metal>" for the five detector models and the five
metal classes. The metal sets the pitch (iron low, copper middle, silver
higher, gold highest and rich, lead and aluminium dull); the model sets the
voice, so each detector sounds like its own machine."""

import math

from . import synth

# metal: (base frequency in Hz, brightness 0..1)
METALS = {
    "iron": (190.0, 0.5),
    "lead": (300.0, 0.0),
    "copper": (480.0, 0.6),
    "silver": (760.0, 0.7),
    "gold": (1040.0, 1.0),
}
DETECTORS = range(5)


def _partials(brightness, odd_only=False):
    """Harmonics: a dull metal has almost none, a rich one many."""
    steps = (1, 3, 5, 7) if odd_only else (1, 2, 3, 4)
    return tuple((m, 1.0 if m == 1 else brightness * 0.55 / m) for m in steps)


def _sine_model(freq, bright):
    n = int(0.26 * synth.RATE)
    return synth.times(synth.tone(freq, 0.26, _partials(bright)), synth.envelope(n, 0.008, 0.08))


def _square_model(freq, bright):
    n = int(0.22 * synth.RATE)
    return synth.times(synth.tone(freq, 0.22, _partials(0.4 + bright, odd_only=True)),
                       synth.envelope(n, 0.004, 0.05))


def _double_model(freq, bright):
    """Two short pips, the second a major third higher."""
    out = synth.buffer(0.28)
    for start, f in ((0.0, freq), (0.15, freq * 1.26)):
        n = int(0.12 * synth.RATE)
        synth.add(out, start, synth.times(synth.tone(f, 0.12, _partials(bright)), synth.envelope(n, 0.004, 0.04)))
    return out


def _bell_model(freq, bright):
    n = int(0.32 * synth.RATE)
    return synth.times(synth.fm(freq, 0.32, 1.4, 1.0 + 2.5 * bright, 0.08), synth.decay(n, 0.11))


def _sweep_model(freq, bright):
    """A rising chirp with a slight chorus."""
    n = int(0.3 * synth.RATE)
    a = synth.tone(freq * 0.85, 0.3, _partials(bright), sweep=1.35)
    b = synth.tone(freq * 0.855, 0.3, _partials(bright), sweep=1.35)
    return synth.times([(x + y) / 2 for x, y in zip(a, b)], synth.envelope(n, 0.02, 0.1))


MODELS = (_sine_model, _square_model, _double_model, _bell_model, _sweep_model)


def beep(detector, metal):
    freq, bright = METALS[metal]
    out = MODELS[detector](freq, bright)
    if metal == "lead":
        out = synth.lowpass(out, 900)
    if metal == "iron":
        # iron growls: a fast tremble of the loudness
        out = [s * (0.75 + 0.25 * math.sin(2 * math.pi * 32 * i / synth.RATE)) for i, s in enumerate(out)]
    return synth.normalise(synth.fade_edges(out), 0.8)


def sounds():
    return [(f"Beep{d}-{m}", lambda d=d, m=m: synth.wav_bytes(beep(d, m))) for d in DETECTORS for m in METALS]
