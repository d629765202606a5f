#!/usr/bin/python3
"""Synthesises the music and every sound effect into assets/Audio/.

    tools/sounds/make_sounds.py [NAME...]

With names, such as "coin" or "background_music", only those are made. Each run gives the same files.
Needs NumPy and oggenc (Debian: python3-numpy, vorbis-tools). The output is committed, so building
and playing the game need neither.

To add an effect, write a function in effects.py and list it at the foot of that file.
"""

import argparse
import subprocess
from pathlib import Path

import numpy as np

from dsp import RATE, fade
from effects import LOOPS, ONE_SHOTS
from mastering import EFFECT, MUSIC, master
from music import background_music

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"
MUSIC_NAME = "background_music"
VORBIS_QUALITY = 6


def render(name):
    """The folder that a sound belongs in, and its finished channels."""
    if name == MUSIC_NAME:
        return "Music", master(background_music(), MUSIC)
    sound = LOOPS[name]() if name in LOOPS else fade(ONE_SHOTS[name]())
    return "Sound", master(sound, EFFECT)


def write_ogg(path, channels):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    # Left alone, oggenc would give the stream a random serial number.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
                    f"--quality={VORBIS_QUALITY}", "--serial=1", f"--output={path}", "-"], input=pcm, check=True)


def main():
    known = [*ONE_SHOTS, *LOOPS, MUSIC_NAME]
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", metavar="NAME", help=", ".join(known))
    names = parser.parse_args().names or known
    if unknown := [name for name in names if name not in known]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    for name in names:
        folder, channels = render(name)
        write_ogg(AUDIO / folder / f"{name}.ogg", channels)
        print(f"{folder}/{name}.ogg: {channels.shape[1] / RATE:.2f} s")


if __name__ == "__main__":
    main()
