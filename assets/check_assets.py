#!/usr/bin/env python3
"""Checks the generated pictures and sounds in $ZORVIK_ASSET_DIR: every find
picture is there, shows something and differs from every other; the grounds
tile without seams; every picture ships smaller at its own size; every sound
is synthesised as a valid, audible WAV and ships as Ogg Vorbis of the same
length; the detectors' beeps differ from each other."""

import array
import itertools
import json
import math
import os
import struct
import unittest
import wave
import zlib

ASSETS = os.environ.get("ZORVIK_ASSET_DIR", "")
SOUND_WAVS = os.environ.get("ZORVIK_SOUND_WAV_DIR", "")
DRAWN_PNGS = os.environ.get("ZORVIK_PNG_DIR", "")
FINDS = [f"Przedmiot{n}" for n in range(1, 81)]
OTHER_SPRITES = ["ZorvikSTEROWANIE", "Zorvik1", "Zorvik2", "Zorvik3", "Zorvik4", "Zorvik5", "Lopata",
                 "WykopanaZiemia", "GrassGround", "SandGround", "Minimapka", "ZnaczekWykopanegoPrzedmiotu",
                 "JaNaMinimapce", "TloPrzedmiotu", "ON", "OFF", "CZEKAM", "X", "IkonkaBateriiRozladowana",
                 "IkonkaBateriiNaladowana", "Button", "RoundButton", "Panel", "MenuBackground", "Joystick",
                 "JoystickKnob", "Battery", "Veil", "Logo", "Dusk"]
METALS = ["iron", "copper", "silver", "gold", "lead"]
EFFECTS = ["Digging", "Filling", "Click", "ZakupionoWykrywacz", "BrakPieniedzy", "MaxLVL", "Sale"]


class Picture:
    """An 8-bit PNG decoded to RGBA rows (what the rasteriser writes)."""

    CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path}: not a PNG")
        chunks, pos = {}, 8
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + length])
            pos += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
        if depth != 8 or interlace or colour not in self.CHANNELS:
            raise ValueError(f"{path}: unsupported PNG layout")
        channels = self.CHANNELS[colour]
        raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
        rows = self._unfilter(raw, self.width * channels, channels)
        self.pixels = [self._rgba(row, channels) for row in rows]

    def _unfilter(self, raw, stride, bpp):
        rows, prev, i = [], bytearray(stride), 0
        for _ in range(self.height):
            kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
            i += 1 + stride
            if kind == 1:
                for x in range(bpp, stride):
                    line[x] = (line[x] + line[x - bpp]) & 255
            elif kind == 2:
                line = bytearray((a + b) & 255 for a, b in zip(line, prev))
            elif kind == 3:
                for x in range(stride):
                    left = line[x - bpp] if x >= bpp else 0
                    line[x] = (line[x] + ((left + prev[x]) >> 1)) & 255
            elif kind == 4:
                self._paeth(line, prev, stride, bpp)
            rows.append(line)
            prev = line
        return rows

    @staticmethod
    def _paeth(line, prev, stride, bpp):
        for x in range(stride):
            if x >= bpp:
                a, c = line[x - bpp], prev[x - bpp]
            else:
                a = c = 0
            b = prev[x]
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255

    @staticmethod
    def _rgba(row, channels):
        if channels == 4:
            return [tuple(row[k:k + 4]) for k in range(0, len(row), 4)]
        if channels == 3:
            return [tuple(row[k:k + 3]) + (255,) for k in range(0, len(row), 3)]
        if channels == 2:
            return [(row[k], row[k], row[k], row[k + 1]) for k in range(0, len(row), 2)]
        return [(v, v, v, 255) for v in row]

    def visible(self):
        return [p for row in self.pixels for p in row if p[3] > 32]

    def thumbnail(self, size=16):
        """Mean colour (premultiplied) of each cell of a size x size grid."""
        out = []
        for cy in range(size):
            for cx in range(size):
                cell = [self.pixels[y][x]
                        for y in range(cy * self.height // size, (cy + 1) * self.height // size)
                        for x in range(cx * self.width // size, (cx + 1) * self.width // size)]
                for k in range(3):
                    out.append(sum(p[k] * p[3] for p in cell) / (255 * len(cell)))
                out.append(sum(p[3] for p in cell) / len(cell))
        return out


def sprite(name):
    """The picture as rasterised, before it was made smaller for shipping."""
    return os.path.join(DRAWN_PNGS, f"{name}.png")


def shipped_sprite(name):
    return os.path.join(ASSETS, "sprites", f"{name}.png")


def sound(name):
    """The synthesised sound, as the generator wrote it before encoding."""
    return os.path.join(SOUND_WAVS, f"{name}.wav")


def shipped(name):
    return os.path.join(ASSETS, "sounds", f"{name}.ogg")


def ogg_vorbis_seconds(path):
    """The length of an Ogg Vorbis file: the last page's sample position over the rate."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"OggS" or data[28:35] != b"\x01vorbis":
        raise ValueError(f"{path}: not Ogg Vorbis")
    rate = struct.unpack("<I", data[40:44])[0]
    last = data.rfind(b"OggS")
    return struct.unpack("<q", data[last + 6:last + 14])[0] / rate


def samples(name):
    with wave.open(sound(name), "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{name}: expected 16-bit mono")
        return w.getframerate(), array.array("h", w.readframes(w.getnframes()))


def rms(values):
    return math.sqrt(sum(v * v for v in values) / max(len(values), 1)) / 32768


class Finds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pictures = {name: Picture(sprite(name)) for name in FINDS}

    def test_every_find_is_a_visible_picture_of_about_256_px(self):
        for name, picture in self.pictures.items():
            with self.subTest(name):
                self.assertEqual((picture.width, picture.height), (256, 256))
                visible = picture.visible()
                self.assertGreater(len(visible), 256 * 256 // 20, "almost nothing drawn")
                self.assertGreater(len({p[:3] for p in visible}), 50, "too few colours")

    def test_the_background_is_transparent(self):
        for name, picture in self.pictures.items():
            with self.subTest(name):
                corners = [picture.pixels[y][x] for y in (0, 255) for x in (0, 255)]
                self.assertTrue(all(p[3] == 0 for p in corners))

    def test_no_two_finds_look_alike(self):
        thumbs = {name: picture.thumbnail(32) for name, picture in self.pictures.items()}
        for a, b in itertools.combinations(FINDS, 2):
            difference = sum(abs(x - y) for x, y in zip(thumbs[a], thumbs[b])) / len(thumbs[a])
            self.assertGreater(difference, 2.0, f"{a} and {b} look the same")

    def test_the_finds_table_names_every_find_with_a_metal(self):
        with open(os.path.join(ASSETS, "finds-art.json"), encoding="utf-8") as f:
            rows = json.load(f)["finds"]
        self.assertEqual([row["name"] for row in rows], FINDS)
        for row in rows:
            self.assertIn(row["metal"], METALS, row["name"])


class OtherPictures(unittest.TestCase):
    def test_every_picture_the_scenes_load_exists_and_shows_something(self):
        for name in OTHER_SPRITES:
            with self.subTest(name):
                self.assertGreater(len(Picture(sprite(name)).visible()), 0)

    def test_every_picture_ships_smaller_as_a_png_of_its_size(self):
        names = FINDS + OTHER_SPRITES
        for name in names:
            with self.subTest(name):
                with open(shipped_sprite(name), "rb") as f:
                    head = f.read(24)
                self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                drawn = Picture(sprite(name))
                self.assertEqual(struct.unpack(">II", head[16:24]), (drawn.width, drawn.height))
        self.assertLess(sum(map(os.path.getsize, map(shipped_sprite, names))),
                        sum(map(os.path.getsize, map(sprite, names))) / 2)

    def test_detector_heads_differ(self):
        thumbs = [Picture(sprite(f"Zorvik{n}")).thumbnail() for n in range(1, 6)]
        for a, b in itertools.combinations(range(5), 2):
            difference = sum(abs(x - y) for x, y in zip(thumbs[a], thumbs[b])) / len(thumbs[a])
            self.assertGreater(difference, 8.0, f"heads {a + 1} and {b + 1}")

    def test_grounds_tile_without_a_seam(self):
        for name in ("GrassGround", "SandGround"):
            with self.subTest(name):
                p = Picture(sprite(name))
                self.assertTrue(all(px[3] == 255 for row in p.pixels for px in row), "ground must be opaque")

                def step(a, b):
                    return sum(abs(x - y) for pa, pb in zip(a, b) for x, y in zip(pa[:3], pb[:3])) / len(a)

                columns = [[row[x] for row in p.pixels] for x in range(p.width)]
                inner_x = sorted(step(columns[x], columns[x + 1]) for x in range(p.width - 1))
                inner_y = sorted(step(p.pixels[y], p.pixels[y + 1]) for y in range(p.height - 1))
                # the wrap-around step must look like an ordinary step inside the tile
                self.assertLessEqual(step(columns[-1], columns[0]), inner_x[int(len(inner_x) * 0.98)])
                self.assertLessEqual(step(p.pixels[-1], p.pixels[0]), inner_y[int(len(inner_y) * 0.98)])


class Sounds(unittest.TestCase):
    def test_every_sound_is_an_audible_wav(self):
        names = [f"Beep{d}-{m}" for d in range(5) for m in METALS] + EFFECTS + ["Muzyka"]
        for name in names:
            with self.subTest(name):
                rate, data = samples(name)
                self.assertGreater(len(data), rate // 50)
                self.assertGreater(rms(data), 0.02, "silent")
                self.assertLess(max(abs(v) for v in data), 32767, "clipped")

    def test_every_sound_ships_as_ogg_vorbis_of_its_length(self):
        names = [f"Beep{d}-{m}" for d in range(5) for m in METALS] + EFFECTS + ["Muzyka"]
        for name in names:
            with self.subTest(name):
                rate, data = samples(name)
                self.assertAlmostEqual(ogg_vorbis_seconds(shipped(name)), len(data) / rate, places=3)
        # A short click keeps a few kilobytes of headers; the music is what counts.
        self.assertLess(sum(map(os.path.getsize, map(shipped, names))),
                        sum(map(os.path.getsize, map(sound, names))) / 5)

    def test_beeps_are_short(self):
        for d, m in itertools.product(range(5), METALS):
            with self.subTest(f"Beep{d}-{m}"):
                rate, data = samples(f"Beep{d}-{m}")
                self.assertTrue(0.2 <= len(data) / rate <= 0.35)

    def test_each_detector_has_its_own_beep_for_each_metal(self):
        for m in METALS:
            beeps = [samples(f"Beep{d}-{m}")[1] for d in range(5)]
            for a, b in itertools.combinations(range(5), 2):
                n = min(len(beeps[a]), len(beeps[b]))
                difference = rms([x - y for x, y in zip(beeps[a][:n], beeps[b][:n])])
                self.assertGreater(difference, 0.05, f"Beep{a}-{m} and Beep{b}-{m}")

    def test_a_detector_tells_the_metals_apart(self):
        for d in range(5):
            beeps = [samples(f"Beep{d}-{m}")[1] for m in METALS]
            for a, b in itertools.combinations(range(5), 2):
                n = min(len(beeps[a]), len(beeps[b]))
                self.assertGreater(rms([x - y for x, y in zip(beeps[a][:n], beeps[b][:n])]), 0.05)

    def test_music_is_a_long_loop_that_joins_smoothly(self):
        rate, data = samples("Muzyka")
        self.assertTrue(20 <= len(data) / rate <= 40)
        typical = sorted(abs(data[i + 1] - data[i]) for i in range(0, len(data) - 1, 7))
        self.assertLessEqual(abs(data[0] - data[-1]), typical[int(len(typical) * 0.99)])


if __name__ == "__main__":
    if not os.path.isdir(ASSETS):
        raise SystemExit("set ZORVIK_ASSET_DIR to the generated asset folder")
    unittest.main(verbosity=2)
