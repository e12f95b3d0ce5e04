#!/usr/bin/python3
"""Draws the slack-rope picture of Velmora: the rope hanging loose from the pulley's left side
down to the window's left edge, shown while a run is stopped or over.

Run with Debian's Python (python3-pil):  /usr/bin/python3 tools/draw_buoyancy_pictures.py
It writes assets/slack-rope.jpg, 126 x 101 pixels (1890 x 1515 twips at 15 twips a pixel), and
slack-rope@2x.jpg and slack-rope@3x.jpg, drawn at 2x and 3x that size for zoomed windows.
"""
from pathlib import Path

from PIL import Image, ImageDraw

WIDTH, HEIGHT = 126, 101  # pixels
SCALE = 8  # drawn this much larger, then reduced: smooth, antialiased edges
FIELD = (239, 239, 239)  # the window's button face
ROPE = (0, 0, 0)
ROPE_WIDTH = 2.2  # pixels

# The rope as one cubic curve, in pixels of the picture. It leaves the window's left edge where
# the taut rope ends (y 1710 twips) and runs up to the pulley's rim at its upper left, flat at
# both ends and steeper in the middle: a gentle S.
START = (0.0, 90.0)
PULL_FROM_START = (44.0, 95.0)
PULL_TO_END = (78.0, 6.0)
END = (121.0, 7.0)


def bezier(p0, p1, p2, p3, scale, steps=400):
    points = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        x = u**3 * p0[0] + 3 * u**2 * t * p1[0] + 3 * u * t**2 * p2[0] + t**3 * p3[0]
        y = u**3 * p0[1] + 3 * u**2 * t * p1[1] + 3 * u * t**2 * p2[1] + t**3 * p3[1]
        points.append((x * scale, y * scale))
    return points


def draw_slack_rope(path, factor=1):
    """The picture at `factor` times its pixel size."""
    scale = SCALE * factor
    big = Image.new("RGB", (WIDTH * scale, HEIGHT * scale), FIELD)
    pen = ImageDraw.Draw(big)
    points = bezier(START, PULL_FROM_START, PULL_TO_END, END, scale)
    width = round(ROPE_WIDTH * scale)
    pen.line(points, fill=ROPE, width=width, joint="curve")
    radius = width / 2
    for x, y in (points[0], points[-1]):  # round rope ends
        pen.ellipse((x - radius, y - radius, x + radius, y + radius), fill=ROPE)
    small = big.resize((WIDTH * factor, HEIGHT * factor), Image.LANCZOS)
    small.save(path, "JPEG", quality=95, subsampling=0)


if __name__ == "__main__":
    assets = Path(__file__).resolve().parent.parent / "assets"
    draw_slack_rope(assets / "slack-rope.jpg")
    for factor in (2, 3):
        draw_slack_rope(assets / ("slack-rope@%dx.jpg" % factor), factor)
