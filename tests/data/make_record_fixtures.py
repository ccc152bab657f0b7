#!/usr/bin/env python3
"""Writes the known-values fixtures of the three record types, packed independently of the C++ code.

Every field holds a value made from its offset, and every reserved byte is non-zero, so a decoder that
reads a field from the wrong place or an encoder that loses a reserved byte fails its test.
Run from this folder: python3 make_record_fixtures.py
"""
import struct


def text(value, width):
    return value.encode("cp1252").ljust(width, b" ")


def reserved(offset, width):
    return bytes(((offset + i) * 7 + 1) % 251 + 1 for i in range(width))


def player():
    b = bytearray()
    b += text("ÉMILE O'NEIL", 27)
    b += b"Y"
    b += struct.pack("<hfhhh", -3, 12.7, 18, 2, 3)
    b += reserved(40, 2)
    b += struct.pack("<h", 5)
    b += struct.pack("<18h", *[3 + i % 4 for i in range(18)])
    b += struct.pack("<d", 71.840625)
    b += struct.pack("<18h", *[2 + i % 3 for i in range(18)])
    b += struct.pack("<d", 66.5)
    b += struct.pack("<20h", *[80 + i for i in range(20)])
    b += struct.pack("<20f", *[10.5 + i for i in range(20)])
    b += b"".join(text("12-%02d-26" % (i + 1), 8) for i in range(20))
    b += struct.pack("<20h", *[30 + i for i in range(20)])
    b += struct.pack("<h", 31)
    b += struct.pack("<20h", *[i for i in range(20)])
    b += struct.pack("<h", 2)
    b += struct.pack("<20h", *[i + 1 for i in range(20)])
    b += struct.pack("<h", 9)
    b += struct.pack("<20h", *[i + 2 for i in range(20)])
    b += struct.pack("<h", 8)
    b += struct.pack("<26d", *[70.25 + i for i in range(26)])
    b += struct.pack("<d", 1000.5)
    b += struct.pack("<26d", *[60.75 + i for i in range(26)])
    b += struct.pack("<d", 900.25)
    for base in (20, 30, 40, 50, 60):
        b += struct.pack("<26h", *[base + i for i in range(26)])
        b += struct.pack("<h", base * 10)
    b += struct.pack("<h", 4)
    b += struct.pack("<d", 68.125)
    b += struct.pack("<h", 6)
    b += struct.pack("<d", 69.5)
    b += struct.pack("<hhh", 2, 27, 31)
    b += reserved(1308, 16)
    b += struct.pack("<hh", 11, -4)
    b += reserved(1328, 18)
    assert len(b) == 1346, len(b)
    return bytes(b)


def course():
    b = bytearray()
    b += text("PINE VALLEY WHITE", 25)
    pars = [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4]
    b += struct.pack("<h", sum(pars))
    b += struct.pack("<18h", *pars)
    b += struct.pack("<18h", *[(i * 7) % 18 + 1 for i in range(18)])
    b += struct.pack("<3f", 35.4, 36.1, 71.5)
    b += struct.pack("<3h", 121, 125, 123)
    assert len(b) == 117, len(b)
    return bytes(b)


def settings():
    b = bytearray()
    b += reserved(0, 18)
    b += b"N"
    b += reserved(19, 7)
    b += text("C:\\GOLF", 25)
    b += reserved(51, 4)
    b += struct.pack("<f", 0.8)
    b += struct.pack("<6h", 2, 5, 7, 11, 14, 18)
    b += struct.pack("<6h", 0, 1, 2, 4, 6, 8)
    b += struct.pack("<41h", *[65 + i for i in range(41)])
    b += reserved(165, 2)
    b += struct.pack("<18f", *[3.5 + i / 4 for i in range(18)])
    b += struct.pack("<h", 9)
    b += reserved(241, 74)
    b += b"N"
    b += b"Y"
    b += reserved(317, 8)
    b += struct.pack("<h", 7)
    b += reserved(327, 6)
    b += struct.pack("<h", 12)
    b += reserved(335, 4)
    b += struct.pack("<hh", 300, 26)
    b += reserved(343, 6)
    b += b"N"
    b += reserved(350, 6)
    assert len(b) == 356, len(b)
    return bytes(b)


if __name__ == "__main__":
    for name, content in (("known-values-player.rec", player()),
                          ("known-values-course.qvl", course()),
                          ("known-values-settings.qvl", settings())):
        with open(name, "wb") as f:
            f.write(content)
