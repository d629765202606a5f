"""Signal building blocks. A sound is an array of samples; times are in seconds, pitches in hertz."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The pitch of a note written like "A4" or "F#5"."""
    above_a4 = SEMITONES[note[0]] + note.count("#") - 9 + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (above_a4 / 12)


def contour(seconds, values):
    """A curve that eases through evenly spaced values."""
    position = np.linspace(0, len(values) - 1, samples(seconds))
    eased = position - np.sin(2 * np.pi * position) / (2 * np.pi)
    return np.interp(eased, np.arange(len(values)), values)


def phase(pitches):
    """The running angle of an oscillator that follows one pitch per sample."""
    return 2 * np.pi * np.cumsum(pitches) / RATE


def decay(seconds, time_constant):
    return np.exp(-timeline(seconds) / time_constant)


def fade(sound, attack=0.002, release=0.02):
    """Eases a sound out of silence and back into it."""
    time = np.arange(len(sound)) / RATE
    edges = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return sound * np.sin(np.pi / 2 * edges) ** 2


def filtered(sound, response):
    """Applies `response(frequencies)` as a gain. The filter is circular, so a loop stays a loop."""
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE)
    return np.fft.irfft(np.fft.rfft(sound) * response(frequencies), len(sound))


def low_pass(frequencies, corner):
    return 1 / np.sqrt(1 + (frequencies / corner) ** 4)


def high_pass(frequencies, corner):
    return (frequencies / corner) ** 2 * low_pass(frequencies, corner)


def noise(seconds, low, high, seed=0):
    """A band of noise with an RMS of 1, the same for the same seed."""
    white = np.random.RandomState(seed).standard_normal(samples(seconds))
    band = filtered(white, lambda f: high_pass(f, low) * low_pass(f, high) ** 2)
    return band / band.std()


def mix(*cues):
    """Adds up (start, sound) pairs."""
    result = np.zeros(max(samples(start) + len(sound) for start, sound in cues))
    for start, sound in cues:
        result[samples(start):][:len(sound)] += sound
    return result


def wrap(sound, seconds):
    """Makes a loop: whatever rings on past the end is heard at the beginning."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def room(sound, wet=0.2, seconds=0.4, seed=0):
    """Adds reverberation, which makes the sound `seconds` longer."""
    echoes = fade(noise(seconds, 250, 5000, seed) * decay(seconds, seconds / 6), attack=0.02)
    echoes *= wet / np.linalg.norm(echoes)
    echoes[0] = 1
    length = len(sound) + len(echoes)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echoes, size))[:length]
