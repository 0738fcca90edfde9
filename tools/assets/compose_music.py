#!/usr/bin/env python3
"""Compose Bowkeep's three music loops as standard MIDI files.

    python3 tools/assets/compose_music.py OUTDIR

writes OUTDIR/menu_theme.mid, battle.mid and store.mid (standard library
only). Each file holds the piece twice in a row followed by a short silence;
render_music.sh renders it and keeps exactly the second pass, so the reverb
and release tails of the loop's end already sound under its start and the
loop is seamless. OUTDIR/NAME.loop holds "start_seconds length_seconds" of
that second pass.

Tempos are chosen so that one bar is a whole number of samples at 44.1 kHz
and one beat a whole number of microseconds.
"""

import os
import random
import struct
import sys

PPQ = 480  # ticks per quarter note

# --------------------------------------------------------------------------
# MIDI file writing
# --------------------------------------------------------------------------


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def track_chunk(events):
    """events: list of (tick, order, bytes). Returns an MTrk chunk."""
    events = sorted(events, key=lambda e: (e[0], e[1]))
    data = bytearray()
    last = 0
    for tick, _, msg in events:
        data += vlq(tick - last) + msg
        last = tick
    data += vlq(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write_midi(path, song):
    chunks = []
    meta = [
        (0, 0, b"\xff\x03" + vlq(len(song.title)) + song.title.encode()),
        (0, 0, b"\xff\x51\x03" + struct.pack(">I", song.us_per_beat)[1:]),
        (0, 0, b"\xff\x58\x04" + bytes([song.beats, 2, 24, 8])),
    ]
    meta.append((song.end_tick, 9, b"\xff\x01\x03end"))
    chunks.append(track_chunk(meta))
    for t in song.tracks:
        ch = t.channel
        ev = [
            (0, 0, b"\xff\x03" + vlq(len(t.name)) + t.name.encode()),
            (0, 1, bytes([0xB0 | ch, 0, t.bank])),
            (0, 1, bytes([0xB0 | ch, 32, 0])),
            (0, 2, bytes([0xC0 | ch, t.program])),
            (0, 3, bytes([0xB0 | ch, 7, t.volume])),
            (0, 3, bytes([0xB0 | ch, 10, t.pan])),
            (0, 3, bytes([0xB0 | ch, 91, t.reverb])),
            (0, 3, bytes([0xB0 | ch, 93, t.chorus])),
            (0, 3, bytes([0xB0 | ch, 11, 127])),
        ]
        for tick, cc, val in t.ccs:
            ev.append((tick, 4, bytes([0xB0 | ch, cc, val])))
        for start, dur, pitch, vel in t.notes:
            # note-offs sort before note-ons at the same tick
            ev.append((start, 6, bytes([0x90 | ch, pitch, vel])))
            ev.append((start + max(1, dur), 5, bytes([0x80 | ch, pitch, 0])))
        chunks.append(track_chunk(ev))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), PPQ)
    with open(path, "wb") as f:
        f.write(header + b"".join(chunks))


# --------------------------------------------------------------------------
# Music helpers
# --------------------------------------------------------------------------

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'F#5' -> 78 (C4 = 60)."""
    letter, rest = name[0], name[1:]
    p = NOTE[letter]
    while rest and rest[0] in "#b":
        p += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return p + 12 * (int(rest) + 1)


QUALITY = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
    "sus4": (0, 5, 7), "sus2": (0, 2, 7), "dim": (0, 3, 6), "5": (0, 7),
    "maj7": (0, 4, 7, 11), "add9": (0, 4, 7, 14),
}


def chord(name):
    """'F#m' -> (root pitch class, intervals)."""
    root = NOTE[name[0]]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return root % 12, QUALITY[rest]


class Track:
    def __init__(self, name, channel, program, volume=100, pan=64,
                 reverb=50, chorus=0, bank=0):
        self.name, self.channel, self.program = name, channel, program
        self.volume, self.pan, self.reverb = volume, pan, reverb
        self.chorus, self.bank = chorus, bank
        self.notes, self.ccs = [], []


class Song:
    def __init__(self, title, bpm_us, beats, bars, seed):
        self.title, self.us_per_beat, self.beats, self.bars = title, bpm_us, beats, bars
        self.tracks = []
        self.rng = random.Random(seed)
        self.end_tick = 0

    @property
    def bar_ticks(self):
        return self.beats * PPQ

    def track(self, *a, **k):
        t = Track(*a, **k)
        self.tracks.append(t)
        return t

    def t(self, bar, beat=0.0):
        return int(round(bar * self.bar_ticks + beat * PPQ))

    def note(self, trk, bar, beat, dur, p, vel, human=True, legato=0.95):
        start = self.t(bar, beat)
        d = int(dur * PPQ * legato)
        if human:
            start = max(0, start + self.rng.randint(-6, 6))
            vel = vel + self.rng.randint(-6, 6)
        trk.notes.append((start, d, p, max(1, min(127, vel))))

    def melody(self, trk, bar, text, vel=96, shift=0, legato=0.95, accent=True):
        """Play 'D5:1.5 A4:0.5 r:1 ...' starting at bar; durations in beats.
        Notes on strong beats are a little louder."""
        beat = 0.0
        for tok in text.split():
            n, d = tok.split(":")
            d = float(d)
            if n != "r":
                v = vel
                if accent:
                    pos = beat % self.beats
                    v += 8 if pos == 0 else (3 if pos == int(pos) else -4)
                self.note(trk, bar, beat, d, pitch(n) + shift, v, legato=legato)
            beat += d
        return beat / self.beats  # bars used

    def chord_tones(self, name, low, count):
        """`count` chord tones ascending from pitch `low` (close voicing)."""
        root, ivs = chord(name)
        pcs = [(root + i) % 12 for i in ivs]
        out, p = [], low
        while len(out) < count:
            if p % 12 in pcs:
                out.append(p)
            p += 1
        return out

    def root(self, name, low):
        r, _ = chord(name)
        p = low
        while p % 12 != r:
            p += 1
        return p

    def fifth(self, name, low):
        r, ivs = chord(name)
        f = (r + (7 if 7 in ivs else ivs[-1])) % 12
        p = low
        while p % 12 != f:
            p += 1
        return p

    def pad(self, trk, bar, name, beats, low, count, vel, beat=0.0):
        for p in self.chord_tones(name, low, count):
            self.note(trk, bar, beat, beats, p, vel, legato=1.0)

    def swell(self, trk, bar, bars, lo, hi):
        """Expression (CC11) ramp over some bars."""
        steps = 16
        for i in range(steps + 1):
            tick = self.t(bar) + int(i * bars * self.bar_ticks / steps)
            trk.ccs.append((tick, 11, int(lo + (hi - lo) * i / steps)))


def doubled(song):
    """Repeat every event once more, one piece later, and add a tail."""
    length = song.bars * song.bar_ticks
    for trk in song.tracks:
        trk.notes += [(s + length, d, p, v) for (s, d, p, v) in trk.notes]
        trk.ccs += [(s + length, c, v) for (s, c, v) in trk.ccs]
    song.end_tick = 2 * length + 8 * PPQ


def seconds_per_bar(song):
    return song.us_per_beat * song.beats / 1e6


# --------------------------------------------------------------------------
# Menu theme: heroic, D major with a mixolydian C, 96 bpm, 4/4, 32 bars
# --------------------------------------------------------------------------

def menu_theme():
    s = Song("Bowkeep - Menu Theme", 625000, 4, 32, seed=11)
    DR = 9
    horn = s.track("French Horns", 0, 60, volume=100, pan=50, reverb=70)
    trp = s.track("Trumpet", 1, 56, volume=92, pan=72, reverb=60)
    strings = s.track("Strings", 2, 48, volume=96, pan=64, reverb=80)
    celli = s.track("Cello", 3, 42, volume=96, pan=44, reverb=60)
    cbass = s.track("Contrabass", 4, 43, volume=100, pan=54, reverb=50)
    flute = s.track("Flute", 5, 73, volume=84, pan=84, reverb=70)
    harp = s.track("Harp", 6, 46, volume=86, pan=30, reverb=70)
    timp = s.track("Timpani", 7, 47, volume=110, pan=64, reverb=60)
    brass = s.track("Brass", 8, 61, volume=84, pan=64, reverb=70)
    drums = s.track("Drums", DR, 48, volume=100, pan=64, reverb=60, bank=0)
    trb = s.track("Trombone", 10, 57, volume=88, pan=40, reverb=60)
    smel = s.track("Strings melody", 11, 48, volume=92, pan=72, reverb=80)

    intro = ["D", "C", "G", "A"]
    A = ["D", "C", "G", "D", "Bm", "G", "A", "A"]
    B = ["G", "D", "Em", "Bm", "C", "G", "A", "Asus4"]
    A2 = ["D", "C", "G", "D", "Bm", "G", "A", "D"]
    outro = ["Bm", "G", "Asus4", "A"]
    prog = intro + A + B + A2 + outro
    assert len(prog) == 32

    melA = [
        "A4:1.5 D5:0.5 D5:1 E5:0.5 F#5:0.5",
        "G5:1.5 F#5:0.5 E5:1 C5:1",
        "D5:1.5 B4:0.5 G4:1 B4:0.5 D5:0.5",
        "A4:2 F#4:1 A4:1",
        "B4:1.5 C#5:0.5 D5:1 F#5:1",
        "G5:1.5 F#5:0.5 E5:1 D5:1",
        "E5:1 C#5:1 A4:1 E5:1",
        "E5:3 r:1",
    ]
    melA2_end = ["E5:1.5 F#5:0.5 G5:1 E5:1", "D5:3 r:1"]
    melB = [
        "B5:2 A5:1 G5:1",
        "F#5:2 A5:2",
        "G5:1.5 F#5:0.5 E5:1 B4:1",
        "D5:1 C#5:1 B4:2",
        "C5:1 E5:1 G5:1.5 A5:0.5",
        "B5:1.5 A5:0.5 G5:1 D5:1",
        "E5:1 F#5:1 G5:1 F#5:0.5 G5:0.5",
        "A5:3 r:1",
    ]
    horn_call = [
        "D4:0.5 D4:0.5 A4:2 r:1",
        "G4:0.5 G4:0.5 E4:2 r:1",
        "D4:0.5 G4:0.5 B4:1.5 A4:0.5 G4:1",
        "A4:3 r:1",
    ]

    # --- harmony bed for every bar ---
    for bar, c in enumerate(prog):
        sec = "intro" if bar < 4 else "A" if bar < 12 else "B" if bar < 20 else "A2" if bar < 28 else "outro"
        sv = {"intro": 62, "A": 70, "B": 66, "A2": 82, "outro": 70}[sec]
        s.pad(strings, bar, c, 4, 55, 4, sv)
        r2 = s.root(c, 38)
        # bass: root on 1, fifth on 3, pickup eighths into the next bar
        bv = 84 if sec != "A2" else 96
        if sec == "intro":
            s.note(cbass, bar, 0, 4, r2, bv, legato=1.0)
            s.note(celli, bar, 0, 4, r2 + 12, 72, legato=1.0)
        else:
            s.note(cbass, bar, 0, 2, r2, bv)
            s.note(cbass, bar, 2, 1.5, s.fifth(c, r2 - 5), bv - 8)
            s.note(cbass, bar, 3.5, 0.5, r2, bv - 12)
            cel = s.chord_tones(c, 50, 3)
            for k, b in enumerate((0, 1, 2, 3)):
                s.note(celli, bar, b, 0.9, cel[k % 3], 66 if sec != "A2" else 76, legato=0.8)
        # brass chord stabs on 1 and 3 ("and" of 4 pickup) in A2
        if sec in ("A2", "outro"):
            for b, d in ((0, 1.5), (2, 1.0), (3.5, 0.5)):
                s.pad(brass, bar, c, d, 53, 3, 80, beat=b)
        if sec == "B":
            # harp arpeggios, eighth notes
            tones = s.chord_tones(c, 55, 4) + s.chord_tones(c, 67, 3)
            order = [0, 1, 2, 3, 4, 5, 6, 5]
            for k in range(8):
                s.note(harp, bar, k * 0.5, 1.5, tones[order[k]], 70, legato=1.0)
        # timpani: root on beat 1 of every bar after the intro, roll at phrase ends
        tr = s.root(c, 38)
        if sec != "intro":
            s.note(timp, bar, 0, 1, tr, 92)
        if bar in (3, 11, 19, 27, 31):
            for k in range(16):
                s.note(timp, bar, 2 + k * 0.125, 0.125, s.root(prog[(bar + 1) % 32], 38), 60 + k * 3, human=False)

    # --- melodies ---
    for i, line in enumerate(horn_call):
        s.melody(horn, i, line, vel=92)
    for i, line in enumerate(horn_call):  # trombones an octave below the call
        s.melody(trb, i, line, vel=70, shift=-12)
    s.swell(strings, 0, 4, 70, 120)
    for i, line in enumerate(melA):
        s.melody(trp, 4 + i, line, vel=92)
        s.melody(horn, 4 + i, line, vel=66, shift=-12)
    for i, line in enumerate(melB):
        s.melody(smel, 12 + i, line, vel=88, legato=1.0)
        s.melody(flute, 12 + i, line, vel=74, shift=0)
    # counter-line for horns in B: long notes
    hornB = ["D4:4", "D4:2 F#4:2", "E4:4", "F#4:4", "E4:4", "D4:4", "C#4:4", "C#4:2 E4:2"]
    for i, line in enumerate(hornB):
        s.melody(horn, 12 + i, line, vel=70, legato=1.0)
    melA2 = melA[:6] + melA2_end
    for i, line in enumerate(melA2):
        s.melody(trp, 20 + i, line, vel=100)
        s.melody(smel, 20 + i, line, vel=84, legato=1.0)
        s.melody(flute, 20 + i, line, vel=70, shift=12)
        s.melody(horn, 20 + i, line, vel=74, shift=-12)
    outro_mel = ["F#5:2 D5:1 B4:1", "D5:2 B4:1 G4:1", "A4:1 D5:1 E5:1.5 D5:0.5", "C#5:2 E5:2"]
    for i, line in enumerate(outro_mel):
        s.melody(horn, 28 + i, line, vel=88, shift=-12)
        s.melody(smel, 28 + i, line, vel=74, legato=1.0)
    s.swell(strings, 28, 4, 120, 95)

    # --- percussion: orchestral kit (bank 128 via channel 10) ---
    BD, SN, CY = 36, 38, 57
    for bar in range(32):
        if bar in (4, 12, 20, 28):
            s.note(drums, bar, 0, 2, CY, 90)
        if 4 <= bar < 12 or 20 <= bar < 28:
            # light march: bass drum on 1 and 3, snare on the "and"s
            s.note(drums, bar, 0, 0.5, BD, 84)
            s.note(drums, bar, 2, 0.5, BD, 74)
            for b in (1, 3):
                s.note(drums, bar, b, 0.25, SN, 62)
            s.note(drums, bar, 3.5, 0.25, SN, 48)
            s.note(drums, bar, 3.75, 0.25, SN, 54)
        elif bar >= 12 and bar < 20:
            s.note(drums, bar, 0, 0.5, BD, 70)
    return s


# --------------------------------------------------------------------------
# Battle: driving, D minor, 150 bpm, 4/4, 48 bars
# --------------------------------------------------------------------------

def battle():
    s = Song("Bowkeep - Battle", 400000, 4, 48, seed=23)
    DR = 9
    strings = s.track("Strings ostinato", 0, 48, volume=100, pan=58, reverb=50)
    hi = s.track("Strings high", 1, 48, volume=92, pan=74, reverb=70)
    celli = s.track("Cello", 2, 42, volume=100, pan=44, reverb=40)
    cbass = s.track("Contrabass", 3, 43, volume=104, pan=54, reverb=40)
    trp = s.track("Trumpet", 4, 56, volume=96, pan=70, reverb=55)
    trb = s.track("Trombone", 5, 57, volume=96, pan=44, reverb=55)
    horn = s.track("French Horns", 6, 60, volume=100, pan=56, reverb=60)
    timp = s.track("Timpani", 7, 47, volume=112, pan=64, reverb=50)
    choir = s.track("Choir", 8, 52, volume=82, pan=64, reverb=90)
    drums = s.track("Drums", DR, 8, volume=104, pan=64, reverb=40)
    taiko = s.track("Taiko", 10, 116, volume=108, pan=64, reverb=50)
    tuba = s.track("Tuba", 11, 58, volume=92, pan=50, reverb=40)
    brass = s.track("Brass", 12, 61, volume=86, pan=64, reverb=50)

    intro = ["Dm", "Dm", "Bb", "A"]
    A = ["Dm", "Bb", "C", "Dm", "Dm", "Bb", "Gm", "A"]
    B = ["Bb", "C", "Dm", "Dm", "Bb", "C", "A", "A"]
    C = ["Dm", "Dm", "C", "C", "Bb", "Bb", "A", "A"]
    turn = ["Gm", "Bb", "A", "A"]
    prog = intro + A + B + C + A + B + turn
    assert len(prog) == 48
    sections = (["intro"] * 4 + ["A"] * 8 + ["B"] * 8 + ["C"] * 8 +
                ["A2"] * 8 + ["B2"] * 8 + ["turn"] * 4)

    melA = [
        "D5:1.5 A4:0.5 D5:1 E5:1",
        "F5:1.5 E5:0.5 D5:1 F5:1",
        "E5:1.5 D5:0.5 C5:1 E5:1",
        "D5:3 A4:1",
        "D5:1.5 A4:0.5 D5:1 F5:1",
        "D5:1 F5:1 Bb5:1.5 A5:0.5",
        "G5:1.5 F5:0.5 E5:1 D5:1",
        "C#5:2 E5:1 A4:1",
    ]
    melB = [
        "F5:2 Bb5:2",
        "A5:1.5 G5:0.5 E5:2",
        "F5:1 E5:1 D5:1 A5:1",
        "D6:3 C6:0.5 A5:0.5",
        "Bb5:2 F5:1 D5:1",
        "G5:1.5 A5:0.5 G5:1 E5:1",
        "C#5:1 E5:1 G5:1 A5:1",
        "A5:4",
    ]
    hornC = ["A4:4", "G4:2 F4:2", "E4:4", "G4:4", "F4:4", "D4:4", "E4:4", "C#4:2 E4:2"]

    for bar, c in enumerate(prog):
        sec = sections[bar]
        loud = sec in ("A2", "B2", "B")
        # galloping string ostinato: eighth + two sixteenths on each beat
        r3, f3 = s.root(c, 50), s.fifth(c, 50)
        ov = 84 if loud else 76
        for b in range(4):
            p = r3 if b % 2 == 0 else f3
            s.note(strings, bar, b, 0.5, p, ov + 8, legato=0.7)
            s.note(strings, bar, b + 0.5, 0.25, p, ov - 6, legato=0.7)
            s.note(strings, bar, b + 0.75, 0.25, p + 12 if b == 3 else p, ov - 4, legato=0.7)
        # low strings: driving eighths on the root
        r2 = s.root(c, 38)
        for k in range(8):
            v = 96 if k % 2 == 0 else 80
            s.note(cbass, bar, k * 0.5, 0.5, r2, v, legato=0.7)
            s.note(celli, bar, k * 0.5, 0.5, r2 + 12, v - 10, legato=0.7)
        # timpani on 1 and 3
        s.note(timp, bar, 0, 1, s.root(c, 38), 100)
        s.note(timp, bar, 2, 1, s.fifth(c, 33), 86)
        # brass stabs on the off-beats of A / A2 / B2
        if sec in ("A2", "B2", "turn"):
            for b in (1.5, 3.5):
                s.pad(brass, bar, c, 0.5, 55, 3, 84, beat=b)
        if sec in ("B", "B2", "C"):
            s.pad(choir, bar, c, 4, 57, 3, 72 if sec != "C" else 80)
        if sec == "C":
            # low brass riff, two bars long, following the chord root
            rr = s.root(c, 38)
            if bar % 2 == 0:
                for b, d, iv in ((0, 0.75, 0), (0.75, 0.75, 0), (1.5, 0.5, 0), (2, 1, 3), (3, 1, 2)):
                    s.note(trb, bar, b, d, rr + 12 + iv, 100, legato=0.85)
                    s.note(tuba, bar, b, d, rr + iv, 92, legato=0.85)
            else:
                for b, d, iv in ((0, 0.75, 0), (0.75, 0.75, 0), (1.5, 0.5, 0), (2, 2, -2)):
                    s.note(trb, bar, b, d, rr + 12 + iv, 100, legato=0.85)
                    s.note(tuba, bar, b, d, rr + iv, 92, legato=0.85)
        if sec == "intro":
            s.pad(horn, bar, c, 4, 53, 3, 64 + bar * 8)
        if sec == "turn":
            s.pad(horn, bar, c, 4, 53, 3, 88)
            s.pad(hi, bar, c, 4, 62, 3, 70)

    for i, line in enumerate(melA):
        s.melody(horn, 4 + i, line, vel=96)
        s.melody(trb, 4 + i, line, vel=74, shift=-12)
    for i, line in enumerate(melB):
        s.melody(hi, 12 + i, line, vel=92, legato=1.0)
        s.melody(trp, 12 + i, line, vel=70, shift=-12)
    for i, line in enumerate(hornC):
        s.melody(horn, 20 + i, line, vel=90, legato=1.0)
        s.melody(hi, 20 + i, line, vel=70, shift=12, legato=1.0)
    for i, line in enumerate(melA):
        s.melody(trp, 28 + i, line, vel=104)
        s.melody(horn, 28 + i, line, vel=88, shift=-12)
        s.melody(hi, 28 + i, line, vel=74, shift=12, legato=1.0)
    for i, line in enumerate(melB):
        s.melody(trp, 36 + i, line, vel=100)
        s.melody(hi, 36 + i, line, vel=92, legato=1.0)
        s.melody(horn, 36 + i, line, vel=84, shift=-12)
    turn_mel = ["G4:1.5 A4:0.5 Bb4:1 D5:1", "F5:1.5 E5:0.5 D5:1 F5:1", "E5:2 C#5:2", "A4:2 E5:1 C#5:1"]
    for i, line in enumerate(turn_mel):
        s.melody(trp, 44 + i, line, vel=96)
        s.melody(trb, 44 + i, line, vel=80, shift=-12)

    # --- drums (room kit) and taiko ---
    BD, SN, CR, LT, MT, HT, FT = 36, 38, 49, 45, 47, 50, 41
    for bar in range(48):
        sec = sections[bar]
        if bar % 8 == 4 or bar == 0:
            s.note(drums, bar, 0, 1, CR, 100)
        fill = bar % 4 == 3
        if sec == "intro" and bar < 2:
            s.note(taiko, bar, 0, 1, 48, 110)
            s.note(taiko, bar, 2.5, 0.5, 48, 90)
            s.note(taiko, bar, 3, 1, 48, 100)
            continue
        # kick: 1, 2.5, 3 (syncopated drive)
        for b in (0, 1.5, 2):
            s.note(drums, bar, b, 0.5, BD, 100)
        if not fill:
            s.note(drums, bar, 3.5, 0.5, BD, 80)
        # snare on 2 and 4
        s.note(drums, bar, 1, 0.5, SN, 96)
        if not fill:
            s.note(drums, bar, 3, 0.5, SN, 100)
        else:
            # tom fill across beats 3-4
            for k, p in enumerate((HT, HT, MT, MT, LT, LT, FT, FT)):
                s.note(drums, bar, 2 + k * 0.25, 0.25, p, 84 + k * 4)
        # taiko on beat 1 and the "and" of 2
        s.note(taiko, bar, 0, 1, 48, 112)
        if sec in ("C", "A2", "B2", "turn"):
            s.note(taiko, bar, 1.5, 0.5, 48, 90)
            s.note(taiko, bar, 2, 1, 48, 100)
        # snare roll build at the end of C
        if bar == 27 or bar == 47:
            for k in range(16):
                s.note(drums, bar, k * 0.25, 0.25, SN, 50 + k * 4)
    return s


# --------------------------------------------------------------------------
# Store: calm, G major, 80 bpm, 3/4, 32 bars; lute, harp, flute, recorder
# --------------------------------------------------------------------------

def store():
    s = Song("Bowkeep - Store", 750000, 3, 32, seed=37)
    lute = s.track("Lute (nylon guitar)", 0, 24, volume=100, pan=44, reverb=60)
    harp = s.track("Harp", 1, 46, volume=92, pan=84, reverb=70)
    flute = s.track("Flute", 2, 73, volume=90, pan=70, reverb=70)
    rec = s.track("Recorder", 3, 74, volume=86, pan=56, reverb=70)
    pad = s.track("Slow Strings", 4, 49, volume=70, pan=64, reverb=90)
    bass = s.track("Pizzicato bass", 5, 45, volume=96, pan=60, reverb=50)
    perc = s.track("Tambourine", 9, 0, volume=60, pan=76, reverb=50)
    clar = s.track("Clarinet", 6, 71, volume=74, pan=40, reverb=70)

    A = ["G", "Em", "C", "D", "G", "Em", "D", "G"]
    B = ["C", "G", "Am", "Em", "C", "G", "Am", "D"]
    prog = A + B + A + B
    melA = [
        "D5:2 B4:1",
        "G5:1.5 F#5:0.5 E5:1",
        "E5:2 G5:1",
        "F#5:1 E5:1 D5:1",
        "D5:1 G5:1 B5:1",
        "A5:1.5 G5:0.5 E5:1",
        "A5:1 F#5:1 E5:0.5 F#5:0.5",
        "G5:3",
    ]
    melB = [
        "E5:1 G5:1 C6:1",
        "B5:2 G5:1",
        "A5:1.5 G5:0.5 E5:1",
        "G5:2 B4:1",
        "C5:1 E5:1 G5:1",
        "D5:1 G5:1 B5:1",
        "C6:1 B5:0.5 A5:0.5 E5:1",
        "F#5:2 A5:1",
    ]
    # ornamented variation of A for the second half
    melA2 = [
        "D5:1 C5:0.5 B4:0.5 D5:1",
        "G5:1 A5:0.5 G5:0.5 F#5:0.5 E5:0.5",
        "E5:1.5 F#5:0.5 G5:1",
        "A5:1 F#5:1 D5:1",
        "B5:1 A5:0.5 G5:0.5 B5:1",
        "A5:1.5 G5:0.5 E5:1",
        "F#5:1 A5:1 F#5:0.5 E5:0.5",
        "G5:2 r:1",
    ]

    for bar, c in enumerate(prog):
        half = bar // 8  # 0: A, 1: B, 2: A', 3: B'
        # lute: flowing eighth-note arpeggio, six per bar
        low = s.root(c, 43)
        up = s.chord_tones(c, low + 1, 4)
        seq = [low, up[1], up[2], up[3] if len(up) > 3 else up[0] + 12, up[2], up[1]]
        for k, p in enumerate(seq):
            s.note(lute, bar, k * 0.5, 1.2, p, 74 if k == 0 else 62, legato=1.0)
        # pizzicato bass: root on 1, fifth on 3
        s.note(bass, bar, 0, 1, s.root(c, 36), 84)
        s.note(bass, bar, 2, 1, s.fifth(c, 38), 66)
        # soft string pad
        s.pad(pad, bar, c, 3, 55, 3, 46 if half % 2 == 0 else 52)
        if half >= 1:
            # harp: rolled chord on 1, high answers on 2 and 3
            tones = s.chord_tones(c, 60, 3)
            for k, p in enumerate(tones):
                s.note(harp, bar, k * 0.08, 2.8, p, 58, legato=1.0)
            hi = s.chord_tones(c, 72, 3)
            s.note(harp, bar, 1.5, 0.5, hi[1], 50)
            s.note(harp, bar, 2, 1, hi[2], 54)
        if half >= 2 and bar % 2 == 0:
            s.note(perc, bar, 0, 0.5, 54, 46)
            s.note(perc, bar, 1.5, 0.5, 54, 34)
            s.note(perc, bar, 2, 0.5, 54, 40)

    for i, line in enumerate(melA):
        s.melody(flute, i, line, vel=80)
    for i, line in enumerate(melB):
        s.melody(rec, 8 + i, line, vel=80)
        # clarinet holds a low chord tone under the recorder
        s.note(clar, 8 + i, 0, 3, s.chord_tones(B[i], 59, 1)[0], 50, legato=1.0)
    for i, line in enumerate(melA2):
        s.melody(flute, 16 + i, line, vel=84)
        s.melody(clar, 16 + i, line, vel=56, shift=-12)
    for i, line in enumerate(melB):
        s.melody(flute, 24 + i, line, vel=74, shift=0)
        s.melody(rec, 24 + i, line, vel=62, shift=-12)
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)
    for name, fn in (("menu_theme", menu_theme), ("battle", battle), ("store", store)):
        song = fn()
        doubled(song)
        write_midi(os.path.join(out, name + ".mid"), song)
        length = song.bars * seconds_per_bar(song)
        with open(os.path.join(out, name + ".loop"), "w") as f:
            f.write("%.6f %.6f\n" % (length, length))
        print("%-11s %d bars, loop %.2f s" % (name, song.bars, length))


if __name__ == "__main__":
    main()
