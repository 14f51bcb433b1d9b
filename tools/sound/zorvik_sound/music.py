"""The calm background loop "Muzyka": eight bars of slow chords, a plucked
bass and a sparse melody. Every note that rings past the end is folded back
onto the beginning, so the loop joins without a click."""

import random

from . import synth

RATE = 22050
BEAT = 1.0          # seconds per beat: 60 beats a minute
BAR = 4 * BEAT
BARS = 8
LENGTH = BARS * BAR  # 32 s

# chords as MIDI note numbers, one per bar
CHORDS = [(48, 55, 64, 71), (45, 52, 60, 67), (41, 48, 57, 64), (43, 50, 59, 62),
          (48, 55, 64, 71), (40, 47, 55, 62), (41, 48, 57, 64), (43, 50, 55, 62)]
SCALE = (60, 62, 64, 67, 69, 72, 74, 76)


def _hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def _pad(freq, seconds):
    """Two slightly detuned soft voices, slow to swell and to fade."""
    n = int(seconds * RATE)
    a = synth.tone(freq, seconds, ((1, 1.0), (2, 0.18), (3, 0.05)), rate=RATE)
    b = synth.tone(freq * 1.004, seconds, ((1, 1.0), (2, 0.12)), rate=RATE)
    env = synth.envelope(n, 1.2, 1.6, rate=RATE)
    return [(x + y) * e for x, y, e in zip(a, b, env)]


def _pluck(freq, seconds, ring):
    n = int(seconds * RATE)
    body = synth.tone(freq, seconds, ((1, 1.0), (2, 0.35), (3, 0.12), (4, 0.05)), rate=RATE)
    attack = synth.envelope(n, 0.006, 0.0, rate=RATE, hold=seconds)
    return [s * a * d for s, a, d in zip(body, attack, synth.decay(n, ring, rate=RATE))]


def loop():
    out = synth.buffer(LENGTH, RATE)
    rng = random.Random(12)
    for bar, chord in enumerate(CHORDS):
        start = bar * BAR
        for note in chord[1:]:
            synth.add(out, start, _pad(_hz(note), BAR + 1.6), 0.12, wrap=True, rate=RATE)
        for beat in (0, 2):
            synth.add(out, start + beat * BEAT, _pluck(_hz(chord[0] - 12), 2.0, 0.6), 0.35, wrap=True, rate=RATE)
        for step in range(8):
            if rng.random() < 0.45:
                note = rng.choice([n for n in SCALE if n % 12 in {c % 12 for c in chord}] or SCALE)
                synth.add(out, start + step * BEAT / 2, _pluck(_hz(note), 1.5, 0.35), 0.22, wrap=True, rate=RATE)
    return synth.normalise(out, 0.6)


def sounds():
    return [("Muzyka", lambda: synth.wav_bytes(loop(), RATE))]

