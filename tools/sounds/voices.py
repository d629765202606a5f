"""The baby and the dog: a buzzing throat shaped by a mouth that moves between vowels."""

import numpy as np

from dsp import contour, decay, fade, low_pass, noise, phase, timeline

# The first three resonances of a small mouth.
BABY_VOWELS = {
    "m": (380, 1300, 2900),
    "u": (520, 1150, 3200),
    "a": (1080, 1750, 3600),
    "e": (760, 2450, 3700),
    "i": (520, 3000, 4000),
}
DOG_VOWELS = {"u": (350, 800, 2100), "o": (520, 1000, 2300), "a": (780, 1400, 2600)}
FORMANT_GAINS = (1, 0.55, 0.2)
FORMANT_WIDTHS = (170, 230, 320)
HIGHEST_HARMONIC = 7000


def voice(seconds, pitch, mouths):
    """Sings one pitch per sample while easing through the mouth shapes."""
    formants = [contour(seconds, track) for track in zip(*mouths)]
    angle = phase(pitch)
    sound = np.zeros(len(pitch))
    for n in range(1, int(HIGHEST_HARMONIC / pitch.max()) + 1):
        resonance = sum(gain / (1 + ((n * pitch - centre) / width) ** 2)
                        for centre, gain, width in zip(formants, FORMANT_GAINS, FORMANT_WIDTHS))
        sound += (resonance + 0.25 / n ** 2) * low_pass(n * pitch, 3200) * np.sin(n * angle) / n ** 0.5
    return sound / np.abs(sound).max()


def baby(seconds, pitches, vowels, quiver=0.01):
    """One syllable. `quiver` is how much the lip trembles, as a fraction of the pitch."""
    tremble = quiver * np.sin(2 * np.pi * 8 * timeline(seconds))
    pitch = contour(seconds, pitches) * (1 + tremble + 0.004 * noise(seconds, 5, 50))
    sound = voice(seconds, pitch, [BABY_VOWELS[vowel] for vowel in vowels])
    breath = 0.012 * noise(seconds, 1200, 4000)
    return fade((sound + breath) * (1 + 5 * tremble), attack=seconds / 5, release=seconds / 2.5)


def dog(seconds, pitches, vowels, rattle):
    """A hoarse syllable whose throat flutters `rattle` times a second."""
    pitch = contour(seconds, pitches) * (1 + 0.035 * noise(seconds, 20, 250))
    sound = voice(seconds, pitch, [DOG_VOWELS[vowel] for vowel in vowels])
    flutter = 1 + 0.55 * np.sin(2 * np.pi * rattle * timeline(seconds))
    return np.tanh(1.6 * (sound + 0.13 * noise(seconds, 400, 2400, seed=1)) * flutter)


def bark(pitch, seconds=0.2):
    sound = dog(seconds, [0.7 * pitch, pitch, 0.85 * pitch, 0.6 * pitch, 0.5 * pitch], "oaaouu", pitch / 3)
    return fade(sound * decay(seconds, 0.16), attack=0.012, release=0.08)


def growl(seconds):
    return 0.45 * fade(dog(seconds, [95, 115, 105, 135], "uooa", 31), attack=0.03, release=0.04)
