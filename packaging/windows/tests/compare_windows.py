#!/usr/bin/python3
"""Compares two grabs of one window's client area, the Linux build's and the Windows build's
under Wine: compare_windows.py LINUX.png WINDOWS.png DIFFERENCE.png

They match when
- they are the same size;
- the control edges are in the same places: every straight edge of EDGE_RUN pixels or more
  (a frame, a box, a button, a shape, a line) lies in both, but for at most EDGE_TOLERANCE of
  their pixels;
- the pixels differ only where text is drawn: at most PIXEL_TOLERANCE of them differ by more
  than LEVELS in a colour channel (font rasterizers smooth glyph edges each their own way).
DIFFERENCE.png shows in red where the pixels differ by more than LEVELS.
"""

import sys

from PIL import Image, ImageChops

EDGE_CONTRAST = 48  # levels between the two sides of an edge
EDGE_RUN = 20  # pixels: shorter runs are glyph stems, not controls
EDGE_TOLERANCE = 0.005  # of the edge pixels
LEVELS = 32  # levels in one channel that count as a different pixel
PIXEL_TOLERANCE = 0.05  # of the window's pixels


def edges(image):
    """The pixels where a straight edge of EDGE_RUN pixels or more begins, across and down."""
    width, height = image.size
    px = image.load()

    def contrast(a, b):
        return max(abs(a[i] - b[i]) for i in range(3)) > EDGE_CONTRAST

    found = set()
    for y in range(height - 1):  # horizontal edges: a pixel against the one below it
        run = []
        for x in range(width + 1):
            if x < width and contrast(px[x, y], px[x, y + 1]):
                run.append((x, y, "h"))
                continue
            if len(run) >= EDGE_RUN:
                found.update(run)
            run = []
    for x in range(width - 1):  # vertical edges: a pixel against the one to its right
        run = []
        for y in range(height + 1):
            if y < height and contrast(px[x, y], px[x + 1, y]):
                run.append((x, y, "v"))
                continue
            if len(run) >= EDGE_RUN:
                found.update(run)
            run = []
    return found


def main(linux_path, windows_path, difference_path):
    linux = Image.open(linux_path).convert("RGB")
    windows = Image.open(windows_path).convert("RGB")
    if linux.size != windows.size:
        sys.exit(f"the windows differ in size: {linux.size} on Linux, {windows.size} on Windows")
    width, height = linux.size

    linux_edges, windows_edges = edges(linux), edges(windows)
    only_one = linux_edges ^ windows_edges
    edge_share = len(only_one) / max(1, len(linux_edges | windows_edges))

    difference = ImageChops.difference(linux, windows)
    channels = difference.split()
    strongest = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    differing = strongest.point(lambda level: 255 if level > LEVELS else 0)
    pixel_count = differing.histogram()[255]
    pixel_share = pixel_count / (width * height)

    marked = Image.blend(linux, Image.new("RGB", linux.size, "white"), 0.7)
    marked.paste(Image.new("RGB", linux.size, "red"), mask=differing)
    marked.save(difference_path)

    print(f"   {width} x {height} pixels on both")
    print(f"   control edges: {len(linux_edges)} edge pixels on Linux, {len(windows_edges)} on "
          f"Windows, {len(only_one)} in one only ({edge_share:.2%}; at most {EDGE_TOLERANCE:.1%})")
    print(f"   pixels more than {LEVELS} levels apart: {pixel_count} ({pixel_share:.2%}; at most "
          f"{PIXEL_TOLERANCE:.0%}), within {differing.getbbox()}; see {difference_path}")
    failures = []
    if edge_share > EDGE_TOLERANCE:
        failures.append("the controls' edges are not in the same places")
    if pixel_share > PIXEL_TOLERANCE:
        failures.append("too many pixels differ")
    if failures:
        sys.exit("the windows do not match: " + "; ".join(failures))
    print("   the windows match")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
