#!/usr/bin/python3
"""Draws the barometer's pictures: the start sky, the seven weather skies (87 x 125 pixels, read
from the folder Img beside the program) and the about emblem, a mercury barometer (124 x 89).

Run with Debian's Python (python3-pil): /usr/bin/python3 tools/draw_barometer_pictures.py
Every picture is drawn four times larger and scaled down, so its edges are smooth; each is also
written at 2x and 3x its pixel size (NAME@2x.gif, NAME@3x.gif), drawn at that resolution, for
zoomed windows and dense screens.
"""

import math
import os
import random

from PIL import Image, ImageDraw, ImageFont

SUPERSAMPLING = 4  # drawing pixels per pixel of the written picture
FACTOR = 1  # pixels of the written picture per picture pixel: 1, 2 or 3
SCALE = SUPERSAMPLING * FACTOR  # drawing pixels per picture pixel
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
ASSETS = os.path.join(ROOT, "assets")
SKY_SIZE = (87, 125)  # pixels, fits the picture box of the main window
EMBLEM_SIZE = (124, 89)  # pixels, fits the picture box of the about dialog
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SUN_YELLOW = (255, 214, 10)
SUN_EDGE = (240, 160, 0)
RAY_YELLOW = (255, 222, 40)
RAY_ORANGE = (250, 140, 20)
FACE = (120, 60, 10)
CHEEK = (255, 150, 90)


class Canvas:
    """A drawing in picture pixels, kept SCALE times larger until it is saved."""

    def __init__(self, size, background):
        self.size = size
        self.image = Image.new("RGB", (size[0] * SCALE, size[1] * SCALE), background)
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def s(value):
        return round(value * SCALE)

    def box(self, x0, y0, x1, y1):
        return [self.s(x0), self.s(y0), self.s(x1), self.s(y1)]

    def ellipse(self, x0, y0, x1, y1, fill, outline=None, width=0):
        self.draw.ellipse(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                          width=self.s(width))

    def circle(self, cx, cy, r, fill, outline=None, width=0):
        self.ellipse(cx - r, cy - r, cx + r, cy + r, fill, outline, width)

    def polygon(self, points, fill, outline=None):
        self.draw.polygon([(self.s(x), self.s(y)) for x, y in points], fill=fill, outline=outline)

    def line(self, points, fill, width):
        self.draw.line([(self.s(x), self.s(y)) for x, y in points], fill=fill,
                       width=max(1, self.s(width)), joint="curve")

    def rect(self, x0, y0, x1, y1, fill, outline=None, width=0, radius=0):
        if radius:
            self.draw.rounded_rectangle(self.box(x0, y0, x1, y1), radius=self.s(radius),
                                        fill=fill, outline=outline, width=self.s(width))
        else:
            self.draw.rectangle(self.box(x0, y0, x1, y1), fill=fill, outline=outline,
                                width=self.s(width))

    def arc(self, x0, y0, x1, y1, start, end, fill, width):
        self.draw.arc(self.box(x0, y0, x1, y1), start, end, fill=fill, width=self.s(width))

    def text(self, x, y, words, size, fill, anchor="la"):
        font = ImageFont.truetype(FONT_BOLD, self.s(size))
        self.draw.text((self.s(x), self.s(y)), words, font=font, fill=fill, anchor=anchor)

    def save(self, path):
        small = self.image.resize((self.size[0] * FACTOR, self.size[1] * FACTOR), Image.LANCZOS)
        small.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE).save(path)
        print("wrote", os.path.relpath(path, ROOT))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


# The sky and its ground -------------------------------------------------------------------------

def sky(top, bottom):
    """A canvas with a sky that lightens from `top` to `bottom` towards the horizon."""
    c = Canvas(SKY_SIZE, top)
    height = SKY_SIZE[1] * SCALE
    for y in range(height):
        c.draw.line([(0, y), (SKY_SIZE[0] * SCALE, y)], fill=mix(top, bottom, y / height))
    return c


def hills(c, far, near, flowers=False):
    """A far hill behind a near one, the near one with a few blades of grass."""
    c.ellipse(-40, 93, 70, 150, far)
    c.ellipse(10, 88, 140, 160, far)
    c.ellipse(-30, 100, 115, 175, near)
    shade = mix(near, (0, 0, 0), 0.25)
    rng = random.Random(7)
    for _ in range(26):
        x = rng.uniform(2, 85)
        y = rng.uniform(108, 122)
        c.line([(x, y), (x + rng.uniform(-1.2, 1.2), y - rng.uniform(2, 3.5))], shade, 0.6)
    if flowers:
        for x, y, colour in [(14, 112, (255, 255, 255)), (30, 117, (255, 220, 60)),
                             (62, 113, (255, 255, 255)), (74, 119, (250, 120, 150)),
                             (48, 121, (255, 220, 60))]:
            c.circle(x, y, 1.1, colour)


# The sun ----------------------------------------------------------------------------------------

def sun(c, cx, cy, r, rays=True, smile=True):
    """A smiling sun of radius r with alternating yellow and orange rays."""
    if rays:
        count = 16
        for i in range(count):
            angle = 2 * math.pi * i / count
            long_ray = i % 2 == 0
            inner, outer = r * 1.18, r * (1.95 if long_ray else 1.6)
            half = math.pi / count * (0.55 if long_ray else 0.5)
            points = [(cx + inner * math.cos(angle - half), cy + inner * math.sin(angle - half)),
                      (cx + outer * math.cos(angle), cy + outer * math.sin(angle)),
                      (cx + inner * math.cos(angle + half), cy + inner * math.sin(angle + half))]
            c.polygon(points, RAY_YELLOW if long_ray else RAY_ORANGE)
    c.circle(cx, cy, r + 1.2, SUN_EDGE)
    c.circle(cx, cy, r, SUN_YELLOW)
    c.circle(cx - r * 0.3, cy - r * 0.32, r * 0.45, mix(SUN_YELLOW, (255, 255, 255), 0.35))
    c.circle(cx - r * 0.3, cy - r * 0.32, r * 0.3, mix(SUN_YELLOW, (255, 255, 255), 0.55))
    if not smile:
        return
    eye = r * 0.13
    for side in (-1, 1):
        c.ellipse(cx + side * r * 0.36 - eye, cy - r * 0.28 - eye * 1.4,
                  cx + side * r * 0.36 + eye, cy - r * 0.28 + eye * 1.4, FACE)
        c.circle(cx + side * r * 0.56, cy + r * 0.16, r * 0.16, CHEEK)
    c.arc(cx - r * 0.55, cy - r * 0.45, cx + r * 0.55, cy + r * 0.6, 25, 155, FACE, r * 0.1)


# Clouds, rain and lightning ---------------------------------------------------------------------

def cloud(c, cx, cy, w, body, shadow=None, outline=None):
    """A cumulus about w wide whose flat base lies at cy."""
    shadow = shadow or mix(body, (90, 100, 120), 0.35)
    outline = outline or mix(body, (60, 70, 90), 0.45)
    puffs = [(-0.32, -0.05, 0.22), (-0.08, -0.28, 0.3), (0.22, -0.18, 0.26), (0.38, 0.0, 0.16),
             (-0.45, 0.05, 0.13)]

    def blob(colour, grow, dy):
        for px, py, pr in puffs:
            c.circle(cx + px * w, cy + py * w + dy, pr * w + grow, colour)
        c.rect(cx - 0.45 * w - grow, cy - 0.12 * w + dy, cx + 0.45 * w + grow,
               cy + 0.12 * w + grow + dy, colour, radius=0.1 * w)

    blob(outline, 0.8, 0)
    blob(shadow, 0, 0)
    blob(body, -0.2, -0.09 * w)


def rain(c, x0, x1, y0, y1, colour, seed):
    rng = random.Random(seed)
    for _ in range(int((x1 - x0) * (y1 - y0) / 55)):
        x = rng.uniform(x0, x1)
        y = rng.uniform(y0, y1 - 7)
        c.line([(x, y), (x - 2, y + 6)], colour, 0.9)


def lightning(c, x, y):
    bolt = [(x + 6, y), (x - 3, y + 17), (x + 3, y + 17), (x - 5, y + 36), (x + 11, y + 12),
            (x + 4, y + 12), (x + 12, y)]
    c.polygon([(px + 0.9, py + 0.9) for px, py in bolt], (120, 80, 0))
    c.polygon(bolt, (255, 230, 40))
    c.polygon([(x + 7, y + 2), (x + 1, y + 14), (x + 3.5, y + 14)], (255, 250, 190))


# The pictures -----------------------------------------------------------------------------------

GRASS, GRASS_FAR = (70, 170, 60), (110, 190, 80)


def start_picture():
    c = sky((214, 218, 224), (236, 238, 241))
    sun(c, 43.5, 44, 17)
    hills(c, GRASS_FAR, GRASS, flowers=True)
    return c


def full_sun():
    c = sky((120, 185, 240), (200, 228, 250))
    sun(c, 43.5, 44, 17)
    hills(c, GRASS_FAR, GRASS, flowers=True)
    return c


def sun_and_cloud():
    c = sky((135, 190, 238), (205, 228, 248))
    sun(c, 34, 38, 15)
    cloud(c, 60, 70, 34, (255, 255, 255))
    hills(c, GRASS_FAR, GRASS, flowers=True)
    return c


def sun_and_clouds():
    c = sky((155, 192, 228), (210, 225, 238))
    cloud(c, 20, 22, 26, (250, 251, 253))
    sun(c, 44, 42, 14)
    cloud(c, 64, 62, 34, (255, 255, 255))
    cloud(c, 22, 78, 30, (246, 248, 251))
    hills(c, (110, 180, 80), (72, 158, 58))
    return c


def cloudy():
    c = sky((172, 186, 204), (214, 220, 228))
    sun(c, 58, 34, 12, rays=False, smile=False)
    cloud(c, 28, 30, 34, (240, 242, 246))
    cloud(c, 62, 50, 38, (232, 235, 240))
    cloud(c, 30, 72, 40, (244, 246, 249))
    hills(c, (105, 165, 85), (70, 145, 60))
    return c


def very_cloudy():
    c = sky((140, 148, 162), (180, 186, 196))
    cloud(c, 22, 26, 36, (196, 200, 208))
    cloud(c, 64, 32, 40, (184, 189, 198))
    cloud(c, 40, 52, 46, (206, 210, 216))
    cloud(c, 18, 76, 34, (176, 181, 190))
    cloud(c, 66, 78, 36, (196, 200, 207))
    hills(c, (95, 140, 85), (62, 122, 56))
    return c


def rainy():
    c = sky((112, 120, 136), (160, 166, 178))
    rain(c, 4, 84, 44, 112, (70, 110, 190), seed=3)
    cloud(c, 24, 26, 40, (150, 156, 168))
    cloud(c, 64, 30, 40, (138, 144, 157))
    cloud(c, 42, 44, 48, (162, 168, 178))
    hills(c, (85, 125, 80), (55, 108, 52))
    for x, y in [(18, 111), (50, 116), (71, 110)]:
        c.ellipse(x - 5, y - 1.2, x + 5, y + 1.2, (95, 135, 190))
    return c


def thunderstorm():
    c = sky((58, 60, 78), (110, 112, 128))
    rain(c, 4, 84, 44, 112, (120, 150, 210), seed=11)
    lightning(c, 40, 48)
    cloud(c, 22, 26, 40, (92, 96, 112))
    cloud(c, 64, 28, 40, (80, 84, 100))
    cloud(c, 42, 42, 48, (104, 108, 122))
    hills(c, (60, 95, 65), (40, 82, 45))
    return c


def emblem():
    """A Torricelli barometer on a pale page: glass tube with the vacuum at its top, mercury
    column and basin, the 760 mm height beside it and the air pressing on the basin."""
    c = Canvas(EMBLEM_SIZE, (246, 244, 236))
    glass, glass_edge = (236, 246, 252), (90, 110, 130)
    mercury, mercury_light = (180, 184, 192), (230, 232, 238)
    mercury_dark = (120, 124, 134)
    ink = (40, 40, 60)
    navy = (0, 0, 128)

    # The basin of mercury.
    c.rect(10, 62, 66, 84, (250, 252, 255), glass_edge, 1.2, radius=3)
    c.rect(11.5, 68, 64.5, 82.5, mercury, radius=2)
    c.rect(11.5, 68, 64.5, 70.5, mercury_light)

    # The tube: closed and rounded at the top, its open end in the basin.
    tube_x0, tube_x1, tube_top = 34, 42, 5
    c.rect(tube_x0, tube_top, tube_x1, 78, glass, glass_edge, 1.2, radius=4)
    column_top = 20
    c.rect(tube_x0 + 1.3, column_top, tube_x1 - 1.3, 77, mercury)
    c.rect(tube_x0 + 1.3, column_top, tube_x0 + 3, 77, mercury_light)
    c.rect(tube_x1 - 2.8, column_top, tube_x1 - 1.3, 77, mercury_dark)
    c.ellipse(tube_x0 + 1.3, column_top - 1.6, tube_x1 - 1.3, column_top + 1.6, mercury_light)
    c.line([(tube_x0 + 2.5, 8), (tube_x0 + 2.5, 17)], (255, 255, 255), 1)
    c.text(16, 9, "vuoto", 6, ink, anchor="mm")
    c.line([(21, 11.5), (33.5, 13.5)], ink, 0.5)

    # The height of the column above the basin's surface: 760 mm at normal pressure.
    for x in range(44, 77, 3):
        c.line([(x, column_top), (x + 1.5, column_top)], ink, 0.5)
    c.line([(67, 69), (77, 69)], ink, 0.6)
    c.line([(74, column_top + 1), (74, 68)], ink, 0.7)
    c.polygon([(74, column_top + 0.3), (72.2, column_top + 4.5), (75.8, column_top + 4.5)], ink)
    c.polygon([(74, 68.7), (72.2, 64.5), (75.8, 64.5)], ink)
    c.text(78, 40, "760", 8, ink, anchor="lm")
    c.text(78, 49.5, "mm", 7, ink, anchor="lm")

    # The air pressing down on the basin, on either side of the tube.
    for x in (20, 56):
        c.line([(x, 36), (x, 60)], navy, 2.4)
        c.polygon([(x - 4.5, 58), (x + 4.5, 58), (x, 66.5)], navy)
    c.text(101, 16, "p", 12, navy, anchor="mm")
    c.text(107, 19.5, "atm", 6, navy, anchor="lm")
    c.text(105, 76, "Hg", 11, mercury_dark, anchor="mm")
    c.line([(96, 76), (66.5, 77)], mercury_dark, 0.6)
    return c


def main():
    pictures = {
        "barometer-start.gif": start_picture,
        "Img/solepieno50.gif": full_sun,
        "Img/solenuvola50.gif": sun_and_cloud,
        "Img/solemoltenuvole50.gif": sun_and_clouds,
        "Img/nuvoloso50.gif": cloudy,
        "Img/moltonuvoloso50.gif": very_cloudy,
        "Img/pioggia50.gif": rainy,
        "Img/temporale50.gif": thunderstorm,
        "emblem-barometer.gif": emblem,
    }
    global FACTOR, SCALE
    for factor in (1, 2, 3):
        FACTOR, SCALE = factor, SUPERSAMPLING * factor
        for name, draw in pictures.items():
            stem, ext = os.path.splitext(name)
            suffix = "" if factor == 1 else "@%dx" % factor
            draw().save(os.path.join(ASSETS, stem + suffix + ext))


if __name__ == "__main__":
    main()
