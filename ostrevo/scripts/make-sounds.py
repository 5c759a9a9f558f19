#!/usr/bin/env python3
"""Writes Ostrevo's three short click sounds (16-bit mono WAV, 22050 Hz) into the given folder."""
import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050


def tone(frequency, milliseconds, fall):
    """A sine burst that dies away quickly, so that it sounds like a click rather than a beep."""
    count = RATE * milliseconds // 1000
    frames = bytearray()
    for n in range(count):
        t = n / RATE
        hz = frequency * (1 + fall * n / count)
        level = math.exp(-6.0 * n / count)
        frames += struct.pack("<h", int(12000 * level * math.sin(2 * math.pi * hz * t)))
    return bytes(frames)


def write(path, samples):
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(samples)


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "Click.wav", tone(1800, 35, 0.0))
    write(folder / "Down.wav", tone(900, 60, -0.4))
    write(folder / "Up.wav", tone(700, 60, 0.6))


if __name__ == "__main__":
    main()
