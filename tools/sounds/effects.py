"""The sound effects. Only the balance within each matters here: mastering sets how loud it is."""

from functools import partial

import numpy as np

from dsp import contour, decay, fade, mix, noise, phase, room, timeline, wrap
from instruments import bass, blip, horn, marimba, music_box, pluck, puff, run, wood_block
from voices import baby, bark, growl

DOG_ATTACK_SECONDS = 0.67

twinkle = partial(music_box, seconds=0.4)


def button():
    return room(mix((0, blip(0.09, [420, 780, 900])), (0.02, 0.45 * marimba("C6", 0.13))), 0.1, 0.1)


def coin():
    return room(mix((0, 0.7 * music_box("G6", 0.1)), (0.06, twinkle("C7")), (0.06, 0.4 * twinkle("C6"))), 0.15, 0.2)


def coins_collected():
    return room(run(partial(music_box, seconds=0.22), "C6 G6 E6 A6 G6 C7", 0.06))


def crayon():
    """Six strokes to and fro over grainy paper; the loop joins where the hand turns."""
    seconds = 1.5
    pressure = contour(seconds, [0.3, 1, 0.45, 0.8, 0.4, 0.95, 0.35, 0.75, 0.45, 1, 0.4, 0.85, 0.3])
    direction = contour(seconds, [0.5, 1, 0.5, 0] * 3 + [0.5])
    rub = direction * noise(seconds, 900, 2800, seed=1) + (1 - direction) * noise(seconds, 550, 1900, seed=2)
    grain = 1 + 0.25 * noise(seconds, 40, 160, seed=3)
    return (rub * grain + 0.3 * noise(seconds, 180, 500, seed=4)) * pressure


def footsteps():
    pitches = [390, 310, 410, 325, 375, 300]
    stride = 1 / 6
    steps = [mix((0, blip(0.11, [1.3 * pitch, pitch, 0.8 * pitch])), (0, 0.16 * puff(0.07, 600, 2400, seed=pitch)))
             for pitch in pitches]
    return wrap(mix(*((0.005 + index * stride, step) for index, step in enumerate(steps))), len(steps) * stride)


def unlock_skin():
    return room(mix((0, 0.6 * run(pluck, "C4 E4 G4 A4 C5 D5 E5 G5 A5", 0.045)),
                    (0, 0.04 * puff(0.9, 4000, 9000, attack=0.4)),
                    (0.45, 0.55 * run(music_box, "C5 G5 C6 E6", 0.015)),
                    (0.7, 0.25 * run(twinkle, "G6 C7 A6 E7 C7", 0.09))), 0.3)


def win_popup():
    call = [(0, "E4", 0.13), (0.14, "G4", 0.13), (0.28, "C5", 0.24), (0.56, "A4", 0.13), (0.7, "D5", 0.13)]
    return room(mix(*((start, horn(note, seconds)) for start, note, seconds in call),
                    (0.28, 0.3 * run(marimba, "F4 A4", 0.01)),
                    (0.84, 0.5 * run(partial(horn, seconds=0.75), "G4 C5 E5", 0.005)),
                    (0.84, 0.4 * bass("C3", 0.9)),
                    (0.9, 0.3 * run(music_box, "C6 E6 G6 C7", 0.08))), 0.25)


def fireworks(notes, pops):
    """A flourish over rockets that burst at the times `pops`."""
    burst = mix((0, blip(0.16, [260, 110, 70])), (0, 0.3 * puff(0.25, 400, 3500)),
                (0.06, 0.05 * puff(0.5, 3500, 9000) * noise(0.5, 15, 70, seed=1)))
    return room(mix((0.04, 0.5 * run(marimba, notes, 0.09)), (0.04, 0.4 * run(music_box, notes, 0.09)),
                    *((start, 0.8 * burst) for start in pops)), 0.3)


def fail():
    sigh = run(partial(horn, seconds=0.26), "G4 E4 D#4", 0.27)
    return room(mix((0, sigh), (0.81, horn("D4", 0.75, droop=0.16)), (1.5, 0.7 * blip(0.2, [260, 130, 100]))))


def crash():
    time = timeline(0.45)
    spring = contour(0.45, [430, 270, 220, 190]) * (1 + 0.13 * np.sin(2 * np.pi * 17 * time))
    boing = fade(np.sin(phase(spring) + np.sin(phase(spring))) * decay(0.45, 0.16), 0.01, 0.1)
    return room(mix((0, wood_block(520, 0.2)), (0, 0.7 * blip(0.16, [330, 150, 110])), (0.05, 0.6 * boing),
                    (0.13, 0.4 * puff(0.55, 300, 2200, attack=0.07))), 0.15, 0.2)


def dog_attack():
    return wrap(mix((0.004, growl(0.2)), (0.16, bark(370)), (0.42, bark(330, 0.23))), DOG_ATTACK_SECONDS)


def dog_bark():
    return room(mix((0, bark(400)), (0.25, bark(350, 0.24))), 0.15, 0.25)


def baby_whimper():
    return room(mix((0, 0.6 * baby(0.15, [470, 530, 480], "mem")),
                    (0.21, baby(0.5, [480, 580, 520, 440, 400], "mueeum", quiver=0.025))), 0.12, 0.2)


def baby_call():
    return room(mix((0, 0.85 * baby(0.24, [420, 490, 470], "mmaam")),
                    (0.23, baby(0.42, [450, 470, 540, 620], "mmaaaa"))), 0.12, 0.2)


def reunion():
    def giggle(pitches):
        return mix(*((0.135 * index, 0.9 ** index * baby(0.11, [0.92 * pitch, 1.08 * pitch, 0.88 * pitch], "iee"))
                     for index, pitch in enumerate(pitches)))

    return room(mix((0, 0.3 * run(music_box, "C5 E5 G5 C6", 0.07)),
                    (0.2, baby(0.36, [480, 700, 780, 680], "ieaa")),
                    (0.62, giggle([740, 700, 650, 600])),
                    (1.25, giggle([800, 740, 670])),
                    (1.55, 0.35 * run(partial(music_box, seconds=0.65), "G5 C6 E6 G6", 0.06))), 0.2, 0.2)


def teleport():
    seconds = 0.55
    warble = 1 + 0.1 * np.sin(2 * np.pi * 22 * timeline(seconds))
    angle = phase(contour(seconds, [620, 300, 750, 1600]) * warble)
    swirl = np.sin(angle) + 0.3 * np.sin(1.5 * angle) + 0.04 * noise(seconds, 1500, 5000)
    return room(mix((0, fade(swirl, 0.05, 0.25)), (0.42, 0.5 * run(twinkle, "G6 C7", 0.06))), 0.3, 0.3)


def box():
    scrape = puff(0.4, 220, 1100, attack=0.05) * (1 + 0.5 * np.sin(2 * np.pi * 34 * timeline(0.4)))
    return room(mix((0, wood_block(240, 0.25)), (0.004, 0.5 * wood_block(415)), (0.05, 0.4 * scrape)), 0.12, 0.15)


# By resource name.
ONE_SHOTS = {
    "Cool_UI_Button": button,
    "Coin_Collected": coins_collected,
    "UnlockSkinPopup": unlock_skin,
    "Win_Popup": win_popup,
    "SFXWin": partial(fireworks, "G4 C5 E5 G5 E5 C6", pops=(0, 0.3, 0.62)),
    "SFXWin2": partial(fireworks, "C5 A5 G5 E5 G5 A5 C6 E6", pops=(0, 0.2, 0.5, 0.75)),
    "Fail": fail,
    "Crash": crash,
    "Sfx_Rude_Monster_1": baby_whimper,
    "Sfx_Rude_Monster_2": baby_call,
    "home": reunion,
    "dog_bark": dog_bark,
    "teleport": teleport,
    "box": box,
    "coin": coin,
}
LOOPS = {"draw": crayon, "FootStep": footsteps, "monster_attack": dog_attack}
