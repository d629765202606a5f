#!/usr/bin/python3
"""Listens to the committed sounds with sox and says what is wrong with them.

    tools/sounds/check_sounds.py [--spectrograms FOLDER]

For every Ogg file of assets/Audio/ it prints the peak, the loudness and the edges, and fails when one clips, starts or
ends with a click, or when an effect is much louder or quieter than the others or not above the music. The music and
the looped effects must also join their end to their start without a click. With --spectrograms it draws a picture of
each, to look at. Needs sox and NumPy (Debian: sox, python3-numpy).
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

AUDIO = Path(__file__).resolve().parents[2] / "assets" / "Audio"
RATE = 44100

HIGHEST_PEAK_DB = -1.0  # Leaves room for the decoder's overshoot and for sounds that play together.
EDGE = 10 ** (-54 / 20)  # A sound that starts or stops louder than -54 dB does so with a click.
EDGE_SAMPLES = 4
SEAM_JUMP = 4  # How many times a loop's steepest ordinary step its seam may jump.
LOUDNESS_SPREAD_DB = 3.0  # How far an effect may lie from the effects' median.
ABOVE_MUSIC_DB = 3.0  # How much louder than the music every effect must be.
MOMENT = 0.4  # The window of momentary loudness, in seconds.
LOOPS = {"draw", "FootStep", "monster_attack", "background_music"}


def decoded(path, *effects):
    """The file's samples, one row per channel, after the sox effects given."""
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-r", str(RATE), "-", *effects],
                         capture_output=True, check=True).stdout
    channels = int(subprocess.run(["soxi", "-c", str(path)], capture_output=True, check=True, text=True).stdout)
    return np.frombuffer(raw, "<f4").reshape(-1, channels).T


def loudness(path):
    """The loudest momentary loudness and the mean loudness, in dB of full scale, roughly weighted as the ear is."""
    weighted = decoded(path, "highpass", "60", "treble", "4", "1500")
    power = np.mean(weighted.astype(np.float64) ** 2, axis=0)
    window = round(MOMENT * RATE)
    padded = np.pad(power, (window, window))
    energy = np.cumsum(padded)
    moments = (energy[window:] - energy[:-window]) / window
    loudest = 10 * np.log10(moments.max())
    heard = moments[moments > moments.max() / 1000]
    return loudest - 0.691, 10 * np.log10(heard.mean()) - 0.691


def seam(channels):
    """How many times the jump from the last sample to the first exceeds the steepest step of the quieter 99.9 %."""
    steps = np.abs(np.diff(channels, axis=1))
    ordinary = np.quantile(steps, 0.999)
    jump = np.abs(channels[:, 0] - channels[:, -1]).max()
    # The slope must carry on too: compare the step before the seam with the step after it.
    bend = np.abs((channels[:, 1] - channels[:, 0]) - (channels[:, -1] - channels[:, -2])).max()
    return max(jump, bend) / ordinary


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--spectrograms", type=Path, metavar="FOLDER")
    folder = parser.parse_args().spectrograms
    faults = []
    effects = {}
    music = None
    print(f"{'sound':<24}{'seconds':>8}{'peak dB':>9}{'loud dB':>9}{'mean dB':>9}{'start':>9}{'end':>9}{'seam':>7}")
    for path in sorted(AUDIO.glob("*/*.ogg")):
        name = path.stem
        channels = decoded(path)
        peak = 20 * np.log10(np.abs(channels).max())
        loudest, mean = loudness(path)
        start = np.abs(channels[:, :EDGE_SAMPLES]).max()
        end = np.abs(channels[:, -EDGE_SAMPLES:]).max()
        looped = name in LOOPS
        joint = seam(channels) if looped else float("nan")
        print(f"{name:<24}{channels.shape[1] / RATE:>8.2f}{peak:>9.1f}{loudest:>9.1f}{mean:>9.1f}"
              f"{20 * np.log10(max(start, 1e-9)):>9.1f}{20 * np.log10(max(end, 1e-9)):>9.1f}{joint:>7.2f}")
        if peak > HIGHEST_PEAK_DB:
            faults.append(f"{name} peaks at {peak:.1f} dB")
        if looped and joint > SEAM_JUMP:
            faults.append(f"{name} clicks where it loops ({joint:.1f} times its steepest step)")
        if not looped and max(start, end) > EDGE:
            faults.append(f"{name} starts or ends with a click")
        if path.parent.name == "Music":
            music = mean
        else:
            effects[name] = loudest
        if folder:
            folder.mkdir(parents=True, exist_ok=True)
            subprocess.run(["sox", str(path), "-n", "remix", "-", "spectrogram", "-t", name,
                            "-o", str(folder / f"{name}.png")], check=True)
    median = float(np.median(list(effects.values())))
    print(f"effects' median loudness {median:.1f} dB, music's mean {music:.1f} dB")
    for name, level in effects.items():
        if abs(level - median) > LOUDNESS_SPREAD_DB:
            faults.append(f"{name} is {level - median:+.1f} dB from the other effects")
        if music is not None and level < music + ABOVE_MUSIC_DB:
            faults.append(f"{name} is not above the music")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
