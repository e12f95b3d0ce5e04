#!/usr/bin/python3
"""Draws the program icons for menus, docks and windows: one SVG and one PNG per size for each
program, into the icons/ folder of the program's folder, and from the same PNGs one multi-size
ICO each for the Windows programs and their shortcuts. The programs are the folders whose
CMakeLists.txt adds one (demo_add_program); each folder's icons/shapes.py gives its icon's shapes.

Run with Debian's Python (python3-pil): /usr/bin/python3 tools/draw_icons.py
Each icon is one list of shapes in a 64 x 64 grid, written once as SVG and once as PNGs; the
PNGs are drawn eight times larger and scaled down, so their edges are smooth.
"""

import importlib.util
import os
import re
import sys

from PIL import Image, ImageDraw

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
GRID = 64  # the icons are drawn in a grid of 64 x 64 units
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)  # pixels, the hicolor sizes that are installed
ICO_SIZES = (16, 24, 32, 48, 64, 128, 256)  # pixels, the sizes that Windows picks from
SUPERSAMPLE = 8

SKY = "#dff3ff"
SEA = "#00c8e8"
TILE_EDGE = "#205070"


# Shapes: ("rect", x, y, w, h, radius, fill, edge, edge_width),
# ("circle", cx, cy, r, fill, edge, edge_width), ("polygon", points, fill, edge, edge_width),
# ("line", x1, y1, x2, y2, colour, width). Units of the grid; None draws no fill or edge.
def tile(top_colour, bottom_colour, split):
    """The rounded square every icon stands on: a top band and a bottom band."""
    return [
        ("rect", 4, 4, 56, 56, 9, bottom_colour, None, 0),
        ("rect", 4, 4, 56, split - 4, 9, top_colour, None, 0),
        ("rect", 4, split - 8, 56, 8, 0, top_colour, None, 0),
        ("rect", 4, 4, 56, 56, 9, None, TILE_EDGE, 2),
    ]


def arrow(x, tail, head, colour, edge, half_width):
    """A vertical arrow from tail to head at x."""
    step = 1 if head > tail else -1
    neck = head - step * half_width * 2
    return ("polygon", [(x - half_width / 2, tail), (x + half_width / 2, tail),
                        (x + half_width / 2, neck), (x + half_width, neck), (x, head),
                        (x - half_width, neck), (x - half_width / 2, neck)], colour, edge, 1)


def svg_paint(fill, edge, width):
    fill_text = f'fill="{fill}"' if fill else 'fill="none"'
    edge_text = f' stroke="{edge}" stroke-width="{width:g}"' if edge else ""
    return fill_text + edge_text


def svg_shape(shape):
    kind = shape[0]
    if kind == "rect":
        _, x, y, w, h, r, fill, edge, width = shape
        return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" '
                f'{svg_paint(fill, edge, width)}/>')
    if kind == "circle":
        _, cx, cy, r, fill, edge, width = shape
        return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {svg_paint(fill, edge, width)}/>'
    if kind == "polygon":
        _, points, fill, edge, width = shape
        text = " ".join(f"{x:g},{y:g}" for x, y in points)
        return (f'<polygon points="{text}" stroke-linejoin="round" '
                f'{svg_paint(fill, edge, width)}/>')
    _, x1, y1, x2, y2, colour, width = shape
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{colour}" '
            f'stroke-width="{width:g}" stroke-linecap="round"/>')


def write_svg(icons, name, shapes):
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID}" height="{GRID}" '
             f'viewBox="0 0 {GRID} {GRID}">']
    lines += ["  " + svg_shape(shape) for shape in shapes]
    lines.append("</svg>")
    with open(os.path.join(icons, f"{name}.svg"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


def draw_shape(draw, shape, unit):
    def px(value):
        return value * unit

    kind = shape[0]
    if kind == "rect":
        _, x, y, w, h, r, fill, edge, width = shape
        box = [px(x), px(y), px(x + w), px(y + h)]
        draw.rounded_rectangle(box, radius=px(r), fill=fill, outline=edge,
                               width=round(px(width)) if edge else 0)
    elif kind == "circle":
        _, cx, cy, r, fill, edge, width = shape
        box = [px(cx - r), px(cy - r), px(cx + r), px(cy + r)]
        draw.ellipse(box, fill=fill, outline=edge, width=round(px(width)) if edge else 0)
    elif kind == "polygon":
        _, points, fill, edge, width = shape
        corners = [(px(x), px(y)) for x, y in points]
        draw.polygon(corners, fill=fill)
        if edge:
            draw.line(corners + corners[:1], fill=edge, width=round(px(width)), joint="curve")
    else:
        _, x1, y1, x2, y2, colour, width = shape
        draw.line([px(x1), px(y1), px(x2), px(y2)], fill=colour, width=round(px(width)))


def write_pngs(icons, name, shapes):
    drawn = {}
    for size in SIZES:
        large = size * SUPERSAMPLE
        image = Image.new("RGBA", (large, large), (0, 0, 0, 0))
        draw = ImageDraw.Draw(image)
        for shape in shapes:
            draw_shape(draw, shape, large / GRID)
        small = image.resize((size, size), Image.LANCZOS)
        small.save(os.path.join(icons, f"{name}-{size}.png"), optimize=True)
        drawn[size] = small
    return drawn


def write_ico(icons, name, drawn):
    """Every size as drawn, none scaled from another (the largest is stored as PNG)."""
    largest = drawn[ICO_SIZES[-1]]
    largest.save(os.path.join(icons, f"{name}.ico"), format="ICO",
                 sizes=[(size, size) for size in ICO_SIZES],
                 append_images=[drawn[size] for size in ICO_SIZES[:-1]])


def programs():
    """Each program's name and folder, as the folders' CMakeLists.txt add them."""
    found = []
    for folder in sorted(os.listdir(ROOT)):
        listing = os.path.join(ROOT, folder, "CMakeLists.txt")
        if not os.path.isfile(listing):
            continue
        with open(listing, encoding="utf-8") as text:
            added = re.search(r"^demo_add_program\((\w+)", text.read(), re.M)
        if added:
            found.append((added.group(1), folder))
    return found


def shapes_of(folder):
    """The shapes of the icon that the program's icons/shapes.py gives, drawn with this module."""
    path = os.path.join(ROOT, folder, "icons", "shapes.py")
    found = importlib.util.spec_from_file_location(f"{folder}_icon_shapes", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module.shapes(sys.modules[__name__])


def main():
    for name, folder in programs():
        icons = os.path.join(ROOT, folder, "icons")
        shapes = shapes_of(folder)
        write_svg(icons, name, shapes)
        write_ico(icons, name, write_pngs(icons, name, shapes))


if __name__ == "__main__":
    main()
