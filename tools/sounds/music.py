"""The background tune: a stroll in C major, the key that the effects chime in too."""

import numpy as np

from dsp import mix, room, wrap
from instruments import bass, blip, marimba, music_box, pad, pluck, puff, run, wood_block

BEAT = 60 / 108
BAR = 4 * BEAT
SWING = 0.57  # The share of a beat taken by its first quaver.

# Root and fifth for the bass, and the notes to strum.
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
    "D7": ("D3", "A2", "A3 C4 F#4"),
    "Em": ("E2", "B2", "G3 B3 E4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
}

# A bar is the chords of its two halves and eight quavers of melody; at "-" the last note rings on.
QUESTION = [
    ("C C", "E5 - G5 E5 - C5 D5 E5"),
    ("Am Am", "C5 - A4 - - - A4 C5"),
    ("Dm Dm", "D5 - F5 D5 - A4 C5 D5"),
    ("G G", "B4 - G4 - - - C5 D5"),
]
ANSWER = [
    ("C C", "E5 - G5 E5 - C5 D5 E5"),
    ("F F", "A5 - G5 F5 - - E5 F5"),
    ("C G", "G5 E5 - C5 D5 - B4 -"),
    ("C C", "C5 - - - - - - -"),
]
BRIDGE = [
    ("F F", "A5 - - C6 A5 - F5 -"),
    ("Em Em", "G5 - - B5 G5 - E5 -"),
    ("Dm Dm", "F5 - E5 F5 A5 - D5 -"),
    ("C C", "E5 - F5 - G5 - - -"),
    ("F F", "A5 - - C6 A5 - F5 -"),
    ("Em Am", "G5 - B5 - C6 - E5 -"),
    ("D7 D7", "F#5 - A5 - D6 - C6 -"),
    ("G G", "B5 - A5 - G5 - F5 -"),
]

# From -1 (left) to 1 (right).
PANS = {"melody": 0.1, "chords": -0.45, "pad": 0.35, "bass": 0, "drums": 0, "shaker": 0.5}


def quaver(index):
    return (index // 2 + SWING * (index % 2)) * BEAT


def soft_music_box(note):
    return 0.75 * music_box(note)


def duet(note):
    octave_up = note[:-1] + str(int(note[-1]) + 1)
    return mix((0, 0.9 * marimba(note)), (0.008, 0.25 * music_box(octave_up)))


def strummed(notes):
    yield "chords", quaver(2), 0.24 * run(pluck, notes, 0.014)
    yield "chords", quaver(3), 0.11 * run(pluck, notes, 0.008)


def rippled(notes):
    for index, note in enumerate(notes.split(), start=1):
        yield "chords", quaver(index), 0.42 * pluck(note)
        yield "pad", 0, 0.075 * pad(note, 0.7 * BAR)


FORM = [(QUESTION + ANSWER, marimba, strummed), (BRIDGE, soft_music_box, rippled), (ANSWER, duet, strummed)]


def play_bar(chords, melody, lead, accompany):
    """Yields (track, start, sound) for every note of one bar."""
    for index, note in enumerate(melody.split()):
        accent = 0.8 if index % 2 else 1
        yield "shaker", quaver(index), 0.2 * accent * puff(0.09, 4500, 9000, attack=0.012, seed=index)
        if note != "-":
            yield "melody", quaver(index), accent * lead(note)
    names = chords.split()
    for half, name in enumerate(names):
        start = half * BAR / 2
        root, fifth, notes = CHORDS[name]
        yield "bass", start, 0.4 * bass(fifth if half and name == names[0] else root, 1.6 * BEAT)
        yield "drums", start, 0.2 * blip(0.14, [130, 65, 50])
        yield "drums", start + BEAT, 0.13 * wood_block(1050 if half else 790, 0.08)
        for track, offset, sound in accompany(notes):
            yield track, start + offset, sound


def background_music():
    """The whole loop, as a row of samples for each of two channels."""
    bars = [play_bar(*bar, lead, accompany) for section, lead, accompany in FORM for bar in section]
    cues = [(PANS[track], number * BAR + start, sound)
            for number, bar in enumerate(bars) for track, start, sound in bar]
    channels = []
    for seed, side in enumerate((-1, 1)):
        dry = mix(*((start, sound * np.sqrt(1 + side * pan)) for pan, start, sound in cues))
        channels.append(wrap(room(dry, wet=0.28, seconds=1.3, seed=seed), len(bars) * BAR))
    return np.array(channels)
