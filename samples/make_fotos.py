#!/usr/bin/env python3
"""Writes samples/fotos.h and its photos in samples/fotos/: a small ISYBAU-1996 file whose observations
name image files, and the images themselves, made here (a coloured pattern with the file name written
into it), so the photo window, the photo pages of the printout and the batch option have something to
show. One photo lies in a subfolder, one is named in another case than the file has, and one is missing.
Run it again to rebuild them; the output is the same every time.
"""
import os
import struct
import zlib

from make_sample import hi1, hi2, hi3, hi4, put, record

WIDTH, HEIGHT = 120, 90

# 5 x 7 glyphs of the characters the file names use, one string of five bits per row.
GLYPHS = {
    'F': ['11111', '10000', '10000', '11110', '10000', '10000', '10000'],
    'P': ['11110', '10001', '10001', '11110', '10000', '10000', '10000'],
    'N': ['10001', '11001', '10101', '10011', '10001', '10001', '10001'],
    'G': ['01110', '10001', '10000', '10111', '10001', '10001', '01111'],
    'B': ['11110', '10001', '10001', '11110', '10001', '10001', '11110'],
    'M': ['10001', '11011', '10101', '10101', '10001', '10001', '10001'],
    '0': ['01110', '10001', '10011', '10101', '11001', '10001', '01110'],
    '1': ['00100', '01100', '00100', '00100', '00100', '00100', '01110'],
    '2': ['01110', '10001', '00001', '00010', '00100', '01000', '11111'],
    '3': ['11110', '00001', '00001', '01110', '00001', '00001', '11110'],
    '5': ['11111', '10000', '11110', '00001', '00001', '10001', '01110'],
    '.': ['00000', '00000', '00000', '00000', '00000', '01100', '01100'],
}

# Palette: 0 background, 1 stripes, 2 text background, 3 text.
COLOURS = {
    'F001.PNG': [(200, 60, 40), (230, 140, 90)],
    'F002.BMP': [(40, 110, 190), (120, 180, 230)],
    'F003.PNG': [(50, 150, 60), (140, 210, 120)],
    'F005.PNG': [(150, 70, 170), (210, 150, 220)],
}


def picture(name):
    """Rows of palette indices: diagonal stripes and the name, twice the glyph size, in a white band."""
    rows = [[(0 if ((x + y) // 10) % 2 else 1) for x in range(WIDTH)] for y in range(HEIGHT)]
    scale = 2
    text_w = len(name) * 6 * scale
    left, top = (WIDTH - text_w) // 2, (HEIGHT - 7 * scale) // 2
    for y in range(top - 4, top + 7 * scale + 4):
        for x in range(left - 4, left + text_w + 2):
            rows[y][x] = 2
    for i, ch in enumerate(name.upper()):
        for gy, bits in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(bits):
                if bit == '1':
                    for dy in range(scale):
                        for dx in range(scale):
                            rows[top + gy * scale + dy][left + (i * 6 + gx) * scale + dx] = 3
    return rows


def palette(name):
    return COLOURS[name.upper()] + [(255, 255, 255), (0, 0, 0)]


def png(name):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    raw = b''.join(b'\x00' + bytes(row) for row in picture(name))
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 3, 0, 0, 0)) +
            chunk(b'PLTE', b''.join(bytes(c) for c in palette(name))) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def bmp(name):
    """An 8-bit BMP with a four-colour table, rows bottom up."""
    stride = (WIDTH + 3) & ~3
    pixels = b''.join(bytes(row) + b'\x00' * (stride - WIDTH) for row in reversed(picture(name)))
    table = b''.join(bytes((b, g, r, 0)) for r, g, b in palette(name))
    offset = 14 + 40 + len(table)
    header = struct.pack('<2sIHHI', b'BM', offset + len(pixels), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 2835, 2835, 4, 4)
    return header + info + table + pixels


# The photos: the name on disk and how it is made. f003.png is named F003.PNG in the file.
PHOTOS = [
    ('F001.PNG', png),
    ('F002.BMP', bmp),
    ('f003.png', png),
    (os.path.join('Bilder', 'F005.PNG'), png),
]


def section():
    header = record('H ')
    put(header, 4, 'ISYBAU-Austauschformat 1996  Kanal-TV Nord GmbH', 50)
    lines = [header, hi1('14.05.2008'), hi2('10020', 'Ahornweg, Bonn'),
             hi3('211107', '211108', '0', '300', '', 'STZ', 'I', '30.00', '002')]
    rows = [
        (0.0, 'F001.PNG', 'HA', {}),
        (4.5, 'F002.BMP', 'RL', dict(q1='25', q2='2', crack='2', pos_from='11', pos_to='1')),
        (12.5, 'F003.PNG', 'HP', dict(q1='10', q2='15', pos_from='3', pos_to='9')),
        (18.0, 'F004.PNG', 'PL', dict(q1='2.00')),
        (26.0, 'F005.PNG', 'HG', dict(q1='5', q2='20', pos_from='6', pos_to='6')),
    ]
    for station, image, code, extra in rows:
        seconds = int(station * 4) + 10
        counter = '%02d%02d%02d%02d' % (0, seconds // 3600, (seconds // 60) % 60, seconds % 60)
        lines.append(hi4(station, counter, image, code, **extra))
    text = ''.join(''.join(l).rstrip() + '\r\n' for l in lines)
    return text.encode('cp437')


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'fotos.h'), 'wb') as f:
        f.write(section())
    for relative, make in PHOTOS:
        path = os.path.join(here, 'fotos', relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(make(os.path.basename(relative)))
