"""The game's sounds, synthesised: filtered noise for paper and felt, decaying partials for wood and bells."""

import io
import math
import random
import struct
import wave

RATE = 44100

# A timbre's partials: the multiple of the pitch, the level, and how much faster than the note it dies away.
WOOD = [(1, 1, 1), (3.98, 0.16, 3.5), (9.1, 0.03, 8)]
BELL = [(1, 1, 1), (2, 0.3, 1.6), (3.01, 0.1, 2.6), (4.2, 0.04, 4)]
KNOCK = [(1, 1, 1), (1.58, 0.45, 1.5), (2.7, 0.2, 2.4)]


def times(seconds):
    return (i / RATE for i in range(int(seconds * RATE)))


def pitch(note):
    """The frequency of a note such as "C5"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + 12 * (int(note[1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def strike(frequency, seconds, timbre):
    """A struck note that has fallen by 52 dB after `seconds`."""
    attack = 0.003
    return [
        min(t / attack, 1)
        * sum(
            level * math.exp(-6 * haste * t / seconds) * math.sin(math.tau * frequency * multiple * t)
            for multiple, level, haste in timbre
        )
        for t in times(seconds)
    ]


def swish(seconds, start_frequency, end_frequency, seed):
    """Noise that swells and fades through a gliding band-pass filter."""
    chance = random.Random(seed)
    samples, low, band, soft = [], 0, 0, 0
    for t in times(seconds):
        progress = t / seconds
        frequency = start_frequency * (end_frequency / start_frequency) ** progress
        tuning = 2 * math.sin(math.pi * frequency / RATE)
        low += tuning * band
        band += tuning * (chance.uniform(-1, 1) - low - 1.1 * band)
        soft += 0.5 * (band - soft)
        samples.append(soft * math.sin(math.pi * progress**0.6) ** 2)
    return samples


def mix(*voices):
    """Adds up voices of the form (start in seconds, level, samples)."""
    total = [0] * max(int(start * RATE) + len(samples) for start, _, samples in voices)
    for start, level, samples in voices:
        for i, sample in enumerate(samples, int(start * RATE)):
            total[i] += level * sample
    return total


def melody(notes, step, ring, timbre):
    return mix(*((i * step, 1, strike(pitch(note), ring, timbre)) for i, note in enumerate(notes.split())))


def card_move(seconds, frequency, seed):
    """A card slides over the felt and settles."""
    slide = swish(seconds, frequency, frequency * 0.45, seed)
    return mix((0, 1, slide), (seconds * 0.62, 0.1, strike(frequency / 17, 0.05, KNOCK)))


def wav(samples, peak_decibels):
    """The samples as a file, with that peak and faded at both ends so that it cannot click."""
    gain = 32767 * 10 ** (peak_decibels / 20) / max(map(abs, samples))
    fade_in, fade_out, last = 0.001 * RATE, 0.015 * RATE, len(samples) - 1
    values = [round(sample * gain * min(1, i / fade_in, (last - i) / fade_out)) for i, sample in enumerate(samples)]
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((1, 2, RATE, len(values), "NONE", ""))
        writer.writeframes(struct.pack(f"<{len(values)}h", *values))
    return file.getvalue()


def generate():
    slides = [(0.15, 3400), (0.18, 2900), (0.13, 3900), (0.2, 3200), (0.16, 2600)]
    for number, (seconds, frequency) in enumerate(slides, 1):
        yield f"sounds/card-move-{number}.wav", wav(card_move(seconds, frequency, seed=number), -17)

    trick = mix((0, 1.2, swish(0.24, 1500, 3200, seed=0)), (0.1, 0.5, melody("G5 C6", 0.08, 0.5, BELL)))
    knock = strike(290, 0.09, KNOCK)
    victory = mix(
        (0, 0.9, melody("G4 C5 E5 G5", 0.11, 0.7, BELL)),
        (0.52, 0.7, melody("C4 E5 G5 C6", 0.015, 1.6, BELL)),
        (0.8, 0.2, melody("E6 G6 C7", 0.08, 0.8, BELL)),
    )
    defeat = mix((0, 1, melody("E5 D5 C5", 0.2, 0.7, WOOD)), (0.62, 0.6, melody("A3 E4 A4", 0.02, 1.3, WOOD)))
    clips = {
        "trick-to-player": (trick, -15),
        "bid": (mix((0, 1, knock), (0.11, 0.75, knock)), -14),  # a pass is two knocks on the table
        "button": (strike(880, 0.06, WOOD), -18),
        "end-round": (melody("C5 E5 G5", 0.1, 0.9, BELL), -14),
        "victory-game": (victory, -11),
        "defeat-game": (defeat, -14),
        "broken-spades": (melody("A4 E5", 0.07, 0.5, WOOD), -15),
    }
    for name, (samples, peak_decibels) in clips.items():
        yield f"sounds/{name}.wav", wav(samples, peak_decibels)
