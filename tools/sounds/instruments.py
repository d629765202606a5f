"""Tuned instruments, which take a note's name, and percussion."""

import numpy as np

from dsp import contour, decay, fade, hertz, mix, noise, phase, timeline

HIGHEST_PARTIAL = 11000


def ring(pitch, seconds, partials, attack=0.002):
    """A struck body whose partials are (pitch ratio, gain, decay time)."""
    angle = 2 * np.pi * pitch * timeline(seconds)
    sound = sum(gain * np.sin(ratio * angle) * decay(seconds, time)
                for ratio, gain, time in partials if ratio * pitch < HIGHEST_PARTIAL)
    return fade(sound, attack, release=seconds / 3)


def marimba(note, seconds=0.9):
    return ring(hertz(note), seconds, [(1, 1, 0.28), (2, 0.08, 0.15), (4, 0.3, 0.055), (9.9, 0.07, 0.015)])


def music_box(note, seconds=1.3):
    partials = [(1, 0.7, 0.45), (1.003, 0.25, 0.55), (2, 0.22, 0.25), (3, 0.07, 0.14), (6.27, 0.07, 0.04)]
    return ring(hertz(note), seconds, partials)


def pluck(note, seconds=0.6):
    partials = [(n, np.sin(0.7 * n) / n ** 1.5, 0.3 / n ** 0.7) for n in range(1, 12)]
    return ring(hertz(note), seconds, partials, attack=0.004)


def bass(note, seconds=0.6):
    """Rich enough in overtones to be heard on a phone's speaker."""
    partials = [(1, 1, 0.4), (2, 0.6, 0.28), (3, 0.3, 0.18), (4, 0.15, 0.12), (5, 0.06, 0.08)]
    return ring(hertz(note), seconds, partials, attack=0.008)


def pad(note, seconds):
    partials = [(0.998, 0.4, 4), (1.001, 0.7, 4), (2.002, 0.2, 3), (3, 0.06, 2)]
    return ring(hertz(note), seconds, partials, attack=0.25)


def horn(note, seconds, droop=0.0):
    """A muted toy trumpet that says "wah"; its pitch sinks by the fraction `droop`."""
    time = timeline(seconds)
    vibrato = 1 + 0.02 * time * np.sin(2 * np.pi * 6 * time)
    angle = phase(hertz(note) * vibrato * contour(seconds, [1, 1, 1 - droop]))
    brightness = contour(seconds, [0.3, 0.72, 0.6, 0.3])
    sound = sum(brightness ** (n - 1) * np.sin(n * angle) for n in range(1, 16))
    return fade(sound * 0.6, attack=0.02, release=seconds / 3)


def run(instrument, notes, gap):
    """Plays space-separated notes `gap` seconds apart: a scale, or with a tiny gap a strum."""
    return mix(*((index * gap, instrument(note)) for index, note in enumerate(notes.split())))


def blip(seconds, pitches):
    """A dying tone that slides through `pitches`: a bubble upwards, a drum downwards."""
    return fade(np.sin(phase(contour(seconds, pitches))) * decay(seconds, seconds / 3))


def wood_block(pitch, seconds=0.14):
    return ring(pitch, seconds, [(1, 1, seconds / 5), (1.58, 0.45, seconds / 8), (2.7, 0.25, seconds / 14)])


def puff(seconds, low, high, attack=0.003, seed=0):
    """A dying burst of noise: a shaker, a scuff or smoke."""
    return fade(noise(seconds, low, high, seed) * decay(seconds, seconds / 4), attack, release=seconds / 3)
