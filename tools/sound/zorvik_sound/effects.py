"""Short effects: digging and filling, the click of a button, and the shop's
answers: a detector bought, not enough money, already at the highest level,
and the jingle of coins sold."""

import random

from . import synth

R = synth.RATE


def _burst(seconds, seed, cutoff, attack, release):
    n = int(seconds * R)
    return synth.times(synth.lowpass(synth.noise(seconds, seed), cutoff), synth.envelope(n, attack, release))


def digging():
    """"Digging": the spade bites into soil three times, with a dull thud."""
    out = synth.buffer(0.75)
    for k, start in enumerate((0.0, 0.18, 0.36)):
        synth.add(out, start, _burst(0.16, 10 + k, 1800 - 300 * k, 0.005, 0.12), 0.9)
        synth.add(out, start, synth.times(synth.tone(70 + 8 * k, 0.2), synth.decay(int(0.2 * R), 0.05)), 0.8)
    rng = random.Random(5)
    for _ in range(40):
        synth.add(out, rng.uniform(0.05, 0.6), synth.times(synth.noise(0.006, rng.randint(0, 999)),
                                                           synth.decay(int(0.006 * R), 0.002)), 0.35)
    return synth.normalise(out, 0.85)


def filling():
    """"Filling": loose soil poured back into the hole."""
    out = synth.buffer(0.8)
    synth.add(out, 0, _burst(0.8, 21, 900, 0.15, 0.4), 0.8)
    rng = random.Random(6)
    for _ in range(60):
        synth.add(out, rng.uniform(0.05, 0.7), synth.times(synth.lowpass(synth.noise(0.01, rng.randint(0, 999)), 2500),
                                                           synth.decay(int(0.01 * R), 0.003)), 0.4)
    synth.add(out, 0.55, synth.times(synth.tone(60, 0.25), synth.decay(int(0.25 * R), 0.07)), 0.5)
    return synth.normalise(out, 0.7)


def click():
    """"Click": a short tick."""
    n = int(0.05 * R)
    tick = synth.times(synth.tone(1900, 0.05, ((1, 1.0), (2, 0.3))), synth.decay(n, 0.008))
    grit = synth.times(synth.highpass(synth.noise(0.05, 3), 3000), synth.decay(n, 0.003))
    return synth.normalise([a + 0.5 * b for a, b in zip(tick, grit)], 0.7)


def _bell(freq, seconds):
    n = int(seconds * R)
    return synth.times(synth.fm(freq, seconds, 3.5, 1.2, 0.1), synth.decay(n, seconds / 3))


def detector_bought():
    """"ZakupionoWykrywacz": a bright rising arpeggio."""
    out = synth.buffer(0.9)
    for k, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        synth.add(out, 0.09 * k, _bell(f, 0.5), 1.0)
    return synth.normalise(out, 0.8)


def no_money():
    """"BrakPieniedzy": two low buzzes falling, a plain no."""
    out = synth.buffer(0.5)
    for start, f in ((0.0, 220.0), (0.2, 165.0)):
        n = int(0.2 * R)
        buzz = synth.tone(f, 0.2, tuple((m, 1 / m) for m in (1, 3, 5, 7, 9)))
        synth.add(out, start, synth.times(synth.lowpass(buzz, 2000), synth.envelope(n, 0.005, 0.06)))
    return synth.normalise(out, 0.75)


def max_level():
    """"MaxLVL": two level, soft knocks: nothing more to buy here."""
    out = synth.buffer(0.4)
    for start in (0.0, 0.16):
        n = int(0.16 * R)
        knock = synth.tone(392.0, 0.16, ((1, 1.0), (2, 0.25)))
        synth.add(out, start, synth.times(knock, synth.decay(n, 0.05)))
    return synth.normalise(out, 0.7)


def coin_hit(seed, gain):
    """One coin dropping on others: a short ring of inharmonic partials."""
    rng = random.Random(seed)
    n = int(0.25 * R)
    base = rng.uniform(2000, 3200)
    ring = synth.tone(base, 0.25, ((1, 1.0), (1.47, 0.6), (2.09, 0.4), (2.76, 0.25)))
    return [s * gain for s in synth.times(ring, synth.decay(n, 0.05))]


def sale():
    """"Sale": coins jingling onto a pile, then a bright ring."""
    out = synth.buffer(0.9)
    rng = random.Random(8)
    t = 0.0
    for k in range(9):
        synth.add(out, t, coin_hit(k, rng.uniform(0.5, 1.0)))
        t += rng.uniform(0.03, 0.08)
    synth.add(out, t + 0.05, _bell(1318.5, 0.45), 1.2)
    synth.add(out, t + 0.05, _bell(1975.5, 0.4), 0.6)
    return synth.normalise(out, 0.8)


def sounds():
    table = (("Digging", digging), ("Filling", filling), ("Click", click),
             ("ZakupionoWykrywacz", detector_bought), ("BrakPieniedzy", no_money), ("MaxLVL", max_level),
             ("Sale", sale))
    return [(name, lambda make=make: synth.wav_bytes(synth.fade_edges(make()))) for name, make in table]

