#!/usr/bin/env python3
"""Synthesises the client's two sounds into client/res/sounds/. Needs ffmpeg; run it after changing a tune."""

import math
import pathlib
import struct
import subprocess

RATE = 32000
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "client" / "res" / "sounds"

# A note is (beat, MIDI pitch, loudness).
MELODY = [72, 76, 79, 81, 79, 76, 74, None, 76, 79, 84, 81, 79, 74, 76, None,
          81, 84, 86, 84, 81, 79, 76, 74, 76, 79, 74, 71, 72]
BASS = [48, 53, 57, 55, 53, 57, 55, 48]
TEST_TUNE = ([(beat, pitch, 1.0) for beat, pitch in enumerate(MELODY) if pitch]
             + [(4 * bar, pitch, 0.7) for bar, pitch in enumerate(BASS)]
             + [(4 * bar + 2, pitch + 12, 0.4) for bar, pitch in enumerate(BASS[:-1])])
FANFARE = ([(beat, pitch, 0.9) for beat, pitch in enumerate([72, 76, 79, 84])]
           + [(5, pitch, 0.6) for pitch in (76, 79, 84, 88)]
           + [(7, 91, 0.3), (8, 96, 0.3)])


def music_box(notes, beat_seconds, ring_seconds=1.5):
    sound = [0.0] * int((max(note[0] for note in notes) * beat_seconds + ring_seconds) * RATE + 1)
    for beat, pitch, loudness in notes:
        speed = 2 * math.pi * 440 * 2 ** ((pitch - 69) / 12)
        start = int(beat * beat_seconds * RATE)
        for i in range(int(ring_seconds * RATE)):
            t = i / RATE
            envelope = min(1, t * 200) * math.exp(-3 * t) * (1 - t / ring_seconds)
            overtones = 0.3 * math.sin(2 * speed * t) + 0.15 * math.exp(-8 * t) * math.sin(4 * speed * t)
            sound[start + i] += loudness * envelope * (math.sin(speed * t) + overtones)
    gain = 0.6 * 32767 / max(map(abs, sound))
    return struct.pack(f"<{len(sound)}h", *(round(sample * gain) for sample in sound))


def write(name, pcm):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar", str(RATE), "-i", "-",
                    "-bitexact", "-b:a", "64k", str(FOLDER / name)], input=pcm, check=True)


write("testMusic.mp3", music_box(TEST_TUNE, 0.28))
write("trophy_music.wav", music_box(FANFARE, 0.09, ring_seconds=1.2))
