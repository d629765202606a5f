"""Brings sounds to a set loudness under a set peak. Sounds here are one row of samples per channel."""

from dataclasses import dataclass

import numpy as np

from dsp import filtered, high_pass, samples

LOUDNESS_WINDOW = 0.15
LIMITER_REACH = 0.004
PASSES = 8


@dataclass(frozen=True)
class Level:
    loudness: float  # In dB of full scale, as `loudness` measures it.
    peak: float


# As loud as a phone's other sounds. The music and two effects still add up to under 1: peaks seldom meet, and a
# mono clip reaches each speaker at -3 dB.
MUSIC = Level(loudness=-22, peak=0.24)
EFFECT = Level(loudness=-17, peak=0.36)


def ear(frequencies):
    """Roughly how much each frequency counts: deep bass hardly, treble 4 dB more."""
    return high_pass(frequencies, 80) * (1 + 0.58 * high_pass(frequencies, 1500))


def loudness(channels):
    """The ear-weighted RMS of the loudest moment, in dB, so that clicks and jingles can be compared."""
    window = samples(LOUDNESS_WINDOW)
    power = np.mean([filtered(channel, ear) ** 2 for channel in channels], axis=0)
    energy = np.cumsum(np.pad(power, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def limit(channels, peak):
    """Ducks smoothly round every sample above `peak`, treating the sound as a loop."""
    reach = samples(LIMITER_REACH)
    allowed = peak / np.maximum(np.abs(channels).max(axis=0), peak)
    around = np.lib.stride_tricks.sliding_window_view(np.pad(allowed, 2 * reach, "wrap"), 2 * reach + 1)
    smoothing = np.hanning(2 * reach + 1)
    return channels * np.convolve(around.min(axis=1), smoothing / smoothing.sum(), "valid")


def master(sound, level):
    channels = np.atleast_2d(sound)
    # Limiting costs a little loudness, which the next pass makes up.
    for _ in range(PASSES):
        channels = limit(channels * 10 ** ((level.loudness - loudness(channels)) / 20), level.peak)
    return channels
