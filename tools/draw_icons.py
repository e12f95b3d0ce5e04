#!/usr/bin/python3
"""Draws the program icons for menus, docks and windows: one SVG and one PNG per size for each
of Corvalen (a balloon that shrinks as it sinks), Velmora (a body in a tank with its weight and
its upthrust) and Quimbrel (a mercury barometer), into the icons/ folder of each program's
folder, and from the same PNGs one multi-size ICO each for the Windows programs and their
shortcuts.

Run with Debian's Python (python3-pil): /usr/bin/python3 tools/draw_icons.py
Each icon is one list of shapes in a 64 x 64 grid, written once as SVG and once as PNGs; the
PNGs are drawn eight times larger and scaled down, so their edges are smooth.
"""

import os

from PIL import Image, ImageDraw

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
GRID = 64  # the icons are drawn in a grid of 64 x 64 units
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)  # pixels, the hicolor sizes that are installed
ICO_SIZES = (16, 24, 32, 48, 64, 128, 256)  # pixels, the sizes that Windows picks from
SUPERSAMPLE = 8

SKY = "#dff3ff"
SEA = "#00c8e8"
DEEP_SEA = "#0088b8"
BALL = "#e02020"
TILE_EDGE = "#205070"
GLASS = "#f4f8fb"
GLASS_EDGE = "#506070"
MERCURY = "#8a949e"
MERCURY_EDGE = "#4a525a"
WOOD = "#b07030"
WOOD_EDGE = "#603810"
ROPE = "#202020"
WEIGHT_ARROW = "#e01818"
UPTHRUST_ARROW = "#f0c800"
UPTHRUST_EDGE = "#806000"
AIR_ARROW = "#2060d0"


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


def corvalen():
    shapes = tile(SKY, SEA, 18)
    shapes.append(("rect", 4, 44, 56, 16, 9, DEEP_SEA, None, 0))
    shapes.append(("rect", 4, 44, 56, 8, 0, DEEP_SEA, None, 0))
    shapes.append(("rect", 4, 4, 56, 56, 9, None, TILE_EDGE, 2))
    for depth in (24, 32, 40, 48):
        shapes.append(("line", 8, depth, 13, depth, TILE_EDGE, 1.5))
    for cx, cy, r in ((36, 16, 9), (36, 34, 6), (36, 49, 3.8)):
        shapes.append(("circle", cx, cy, r, BALL, "#801010", 1.5))
    return shapes


def velmora():
    shapes = tile(SKY, SEA, 26)
    shapes.append(("line", 24, 4, 24, 28, ROPE, 1.5))
    shapes.append(("rect", 16, 28, 20, 12, 1.5, WOOD, WOOD_EDGE, 1.5))
    shapes.append(arrow(26, 40, 57, WEIGHT_ARROW, "#700808", 4))
    shapes.append(arrow(44, 40, 14, UPTHRUST_ARROW, UPTHRUST_EDGE, 4))
    return shapes


def quimbrel():
    shapes = tile(SKY, SKY, 32)
    shapes.append(("rect", 27, 8, 10, 44, 5, GLASS, GLASS_EDGE, 1.5))  # the tube
    shapes.append(("rect", 29, 20, 6, 30, 0, MERCURY, None, 0))  # the mercury column
    shapes.append(("rect", 10, 44, 44, 12, 2, MERCURY, MERCURY_EDGE, 1.5))  # the basin
    shapes.append(arrow(16, 24, 43, AIR_ARROW, "#103070", 3.5))
    shapes.append(arrow(48, 24, 43, AIR_ARROW, "#103070", 3.5))
    return shapes


# Each program's icon: its folder and its shapes.
ICON_SHAPES = {"Corvalen": ("dive", corvalen), "Velmora": ("buoyancy", velmora),
               "Quimbrel": ("barometer", quimbrel)}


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


def main():
    for name, (folder, shapes_of) in ICON_SHAPES.items():
        icons = os.path.join(ROOT, folder, "icons")
        os.makedirs(icons, exist_ok=True)
        shapes = shapes_of()
        write_svg(icons, name, shapes)
        write_ico(icons, name, write_pngs(icons, name, shapes))


if __name__ == "__main__":
    main()
