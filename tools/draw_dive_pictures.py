#!/usr/bin/python3
"""Draws Corvalen's two pictures into assets/: the cliff at the sea beside the dive scene
(cliff.gif) and the diver's-mask emblem of the about dialogs (emblem-mask.jpg).

Run with Debian's Python and PIL:  /usr/bin/python3 tools/draw_dive_pictures.py
Both pictures are drawn four times larger and then reduced, which smooths their edges; the
cliff's water stays pure cyan so that it matches the sea column beside it. Each is also written
at 2x and 3x its pixel size (cliff@2x.gif, emblem-mask@3x.jpg, ...), drawn at that resolution,
for zoomed windows and dense screens.
"""
import math
import os
import random

from PIL import Image, ImageDraw, ImageFilter

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
SUPERSAMPLING = 4
FACTOR = 1  # pixels of the written picture per picture pixel: 1, 2 or 3
S = SUPERSAMPLING * FACTOR  # drawing pixels per picture pixel

# Colours of the cliff picture (RGB).
WHITE = (255, 255, 255)
CYAN = (0, 255, 255)
CLIFF = (132, 0, 0)
CLIFF_SHADE = (123, 0, 0)
HILL = (138, 120, 100)
HILL_DARK = (110, 94, 78)
HILL_LIGHT = (165, 148, 126)
HOUSE = (250, 215, 40)
HOUSE_SHADE = (215, 175, 20)
ROOF = (205, 30, 20)
ROOF_DARK = (150, 15, 10)
WINDOW = (70, 60, 50)
YELLOW_CORAL = (255, 214, 0)
YELLOW_CORAL_EDGE = (190, 140, 0)
RED_CORAL = (168, 12, 40)
RED_CORAL_EDGE = (95, 0, 18)
FISH = (150, 155, 160)
FISH_BELLY = (200, 204, 208)
FISH_EDGE = (80, 84, 90)
FISH_FIN = (115, 120, 128)

WIDTH, HEIGHT = 185, 300
WATER_ROW = 23  # first row of water


def suffix():
    """The file name's mark of the written picture's size: none at 1x, then @2x and @3x."""
    return "" if FACTOR == 1 else "@%dx" % FACTOR


def sc(points):
    """Picture pixels to supersampled pixels (a pixel's area is [x, x+1))."""
    return [(x * S, y * S) for x, y in points]


def _face_offsets():
    """Rock facets: the face's offset from its mean slope at control rows every 9 to 15 pixels,
    which gives the straight, angular facets of a rock face with the odd jutting ledge."""
    rng = random.Random(5)
    rows, offsets = [WATER_ROW], [0.0]
    y = WATER_ROW
    while y < HEIGHT + 10:
        y += rng.randint(9, 15)
        rows.append(y)
        offsets.append(rng.uniform(-3.5, 3.5) if rng.random() > 0.18 else rng.uniform(4.5, 6.5))
    return rows, offsets


FACE_ROWS, FACE_OFFSETS = _face_offsets()


def cliff_edge(y):
    """The x (picture pixels) of the cliff face at row y: about 55 at the water line and about
    130 at the bottom row, along straight rock facets."""
    t = (y - WATER_ROW) / (HEIGHT - 1 - WATER_ROW)
    base = 55 + 75 * t
    for i in range(1, len(FACE_ROWS)):
        if y <= FACE_ROWS[i]:
            u = (y - FACE_ROWS[i - 1]) / (FACE_ROWS[i] - FACE_ROWS[i - 1])
            offset = FACE_OFFSETS[i - 1] + u * (FACE_OFFSETS[i] - FACE_OFFSETS[i - 1])
            # Keep the water line and the bottom row where they belong.
            fade = min(1.0, (y - WATER_ROW) / 10, (HEIGHT + 2 - y) / 8)
            return base + offset * max(0.0, fade)
    return base


def draw_cliff(d):
    # Above the water the rock rises in a steep face to the hill.
    above = [(0, 12), (10, 11.5), (22, 12.5), (34, 12.0), (44, 13.0), (50, 15.5), (53, 19.0),
             (55.5, WATER_ROW)]
    below = [(cliff_edge(y), y) for y in range(WATER_ROW, HEIGHT + 1)]
    outline = above + below + [(0, HEIGHT + 1)]
    d.polygon(sc(outline), fill=CLIFF)
    # Rock blocks in the second red, each cut off at the face.
    rng = random.Random(7)
    for _ in range(34):
        y = rng.uniform(14, HEIGHT - 6)
        edge = cliff_edge(y) if y >= WATER_ROW else 50
        x = rng.uniform(-6, edge - 10)
        w, h = rng.uniform(10, 24), rng.uniform(6, 13)
        skew = rng.uniform(-4, 4)
        block = [(x, y), (x + w, y + skew * 0.3), (x + w + skew, y + h), (x + skew * 0.5, y + h)]
        block = [(min(px_, (cliff_edge(py) if py >= WATER_ROW else 50) - 2.5), py)
                 for px_, py in block]
        d.polygon(sc(block), fill=CLIFF_SHADE)
    # Strata and cracks.
    for band in range(16, HEIGHT, 17):
        y0 = band + rng.uniform(-3, 3)
        pts = []
        x = 0.0
        while True:
            edge = cliff_edge(y0) if y0 >= WATER_ROW else 50
            if x > edge - 6:
                break
            pts.append((x, y0 + 2.0 * math.sin(x * 0.15 + band)))
            x += 4
        if len(pts) > 1:
            d.line(sc(pts), fill=CLIFF_SHADE, width=int(1.5 * S))
    for _ in range(38):
        y = rng.uniform(16, HEIGHT - 4)
        edge = cliff_edge(y) if y >= WATER_ROW else 50
        x = rng.uniform(2, max(3, edge - 8))
        length = rng.uniform(4, 11)
        ang = rng.uniform(1.1, 2.0)
        d.line(sc([(x, y), (x + math.cos(ang) * length, y + math.sin(ang) * length)]),
               fill=CLIFF_SHADE, width=S)
    # A shaded rim along the face, as the rock turns away from the light.
    rim = [(cliff_edge(y) - 3.5, y) for y in range(WATER_ROW + 2, HEIGHT + 1, 3)]
    d.line(sc(rim), fill=CLIFF_SHADE, width=int(2.5 * S))


def draw_hill(d):
    crest = [(0, 7.0), (5, 6.0), (12, 5.6), (20, 6.0), (27, 7.0), (34, 8.6), (41, 10.6),
             (47, 12.8), (51, 15.2), (52, 17.0)]
    ground = [(52, 17.0), (40, 16.2), (25, 15.6), (10, 16.0), (0, 16.4)]
    d.polygon(sc(crest + ground), fill=HILL)
    # Light on the crest, shade towards the cliff, and stones and tufts on the slope.
    d.line(sc(crest[:8]), fill=HILL_LIGHT, width=S)
    d.line(sc([(26, 14.6), (38, 14.6), (46, 15.4), (51, 16.8)]), fill=HILL_DARK, width=S)
    for x, y, w in [(30, 11.0, 2.0), (38, 12.6, 1.8), (24, 12.8, 1.4), (44, 14.2, 1.5),
                    (5, 12.2, 1.6), (14, 13.4, 1.2), (33, 13.8, 1.2)]:
        d.ellipse([x * S, y * S, (x + w) * S, (y + w * 0.7) * S], fill=HILL_DARK)


def draw_house(d):
    left, right, eaves, base = 5.5, 19.5, 4.2, 10.8
    d.rectangle([left * S, eaves * S, right * S, base * S], fill=HOUSE)
    d.rectangle([(right - 2.6) * S, eaves * S, right * S, base * S], fill=HOUSE_SHADE)
    d.polygon(sc([(left - 1.6, eaves + 0.4), (12.5, 0.4), (right + 1.6, eaves + 0.4)]),
              fill=ROOF)
    d.line(sc([(left - 1.6, eaves + 0.4), (right + 1.6, eaves + 0.4)]), fill=ROOF_DARK, width=S)
    d.rectangle([15.6 * S, 0.8 * S, 17.2 * S, 2.8 * S], fill=ROOF_DARK)  # chimney
    d.rectangle([7.6 * S, 5.8 * S, 10.0 * S, 8.0 * S], fill=WINDOW)      # window
    d.rectangle([12.6 * S, 6.4 * S, 14.8 * S, base * S], fill=WINDOW)    # door


def branch(d, x, y, angle, length, width, depth, colour, edge, rng, spread):
    if depth == 0 or length < 1.2:
        return
    x2 = x + math.cos(angle) * length
    y2 = y - math.sin(angle) * length
    w = max(S, int(width * S))
    d.line([(x * S, y * S), (x2 * S, y2 * S)], fill=edge, width=w + 2 * S // 2)
    d.line([(x * S, y * S), (x2 * S, y2 * S)], fill=colour, width=w)
    r = w / 2
    d.ellipse([x2 * S - r, y2 * S - r, x2 * S + r, y2 * S + r], fill=colour)
    for turn in (-spread, spread):
        branch(d, x2, y2, angle + turn + rng.uniform(-0.25, 0.25),
               length * rng.uniform(0.62, 0.8), width * 0.72, depth - 1, colour, edge, rng,
               spread)


def draw_corals(d):
    rng = random.Random(3)
    # Yellow branching coral on the upper face, growing out into the water.
    for y, length, angle in [(48, 9.5, 0.6), (83, 10.5, 0.85), (112, 8.0, 0.5), (140, 7.0, 0.9)]:
        x = cliff_edge(y) - 1.5
        branch(d, x, y, angle, length, 2.8, 5, YELLOW_CORAL, YELLOW_CORAL_EDGE, rng, 0.5)
    # Dark red branching coral near the bottom, on the foot of the cliff.
    for y, length, angle in [(262, 10.0, 0.9), (287, 12.0, 1.2)]:
        x = cliff_edge(y) - 1.5
        branch(d, x, y, angle, length, 2.8, 5, RED_CORAL, RED_CORAL_EDGE, rng, 0.5)
    x = cliff_edge(299) + 6
    branch(d, x, 300.5, 1.45, 8.0, 2.4, 4, RED_CORAL, RED_CORAL_EDGE, rng, 0.45)


def draw_fish(d, cx, cy, length):
    """A grey fish facing left, its snout at cx - length / 2."""
    h = length * 0.42
    head = cx - length / 2
    tail_root = cx + length * 0.32
    body = [(head + length * 0.02, cy)]
    for i in range(1, 20):
        t = i / 20
        x = head + t * (tail_root - head)
        body.append((x, cy - h / 2 * math.sin(math.pi * t) ** 0.8))
    for i in range(19, 0, -1):
        t = i / 20
        x = head + t * (tail_root - head)
        body.append((x, cy + h / 2 * math.sin(math.pi * t) ** 0.8))
    tail = [(tail_root - length * 0.05, cy), (cx + length / 2, cy - h * 0.55),
            (cx + length * 0.43, cy), (cx + length / 2, cy + h * 0.55)]
    dorsal = [(cx - length * 0.12, cy - h * 0.42), (cx + length * 0.02, cy - h * 0.85),
              (cx + length * 0.18, cy - h * 0.35)]
    d.polygon(sc(tail), fill=FISH_FIN, outline=FISH_EDGE)
    d.polygon(sc(dorsal), fill=FISH_FIN, outline=FISH_EDGE)
    d.polygon(sc(body), fill=FISH, outline=FISH_EDGE)
    d.line([(p[0] * S, p[1] * S) for p in body[:1] + body[20:]], fill=FISH_EDGE, width=S)
    belly = [(head + length * 0.15, cy + h * 0.12), (tail_root - length * 0.1, cy + h * 0.1),
             (tail_root - length * 0.25, cy + h * 0.33), (head + length * 0.3, cy + h * 0.32)]
    d.polygon(sc(belly), fill=FISH_BELLY)
    gill = cx - length * 0.22
    d.arc([(gill - h * 0.3) * S, (cy - h * 0.32) * S, (gill + h * 0.1) * S, (cy + h * 0.32) * S],
          -70, 70, fill=FISH_EDGE, width=S)
    pectoral = [(gill + length * 0.04, cy + h * 0.05), (gill + length * 0.17, cy + h * 0.08),
                (gill + length * 0.08, cy + h * 0.3)]
    d.polygon(sc(pectoral), fill=FISH_FIN)
    ex, ey, er = head + length * 0.14, cy - h * 0.1, max(1.1, length * 0.055)
    d.ellipse([(ex - er) * S, (ey - er) * S, (ex + er) * S, (ey + er) * S], fill=WHITE)
    pr = er * 0.55
    d.ellipse([(ex - pr - 0.2) * S, (ey - pr) * S, (ex + pr - 0.2) * S, (ey + pr) * S],
              fill=(0, 0, 0))


def snap_rock_reds(image):
    """Inside the rock, where two reds meet, keeps to the two reds of the cliff."""
    px = image.load()
    for y in range(image.height):
        for x in range(image.width):
            r, g, b = px[x, y]
            if g == 0 and b == 0 and CLIFF_SHADE[0] <= r <= CLIFF[0]:
                px[x, y] = CLIFF if r >= (CLIFF[0] + CLIFF_SHADE[0]) / 2 else CLIFF_SHADE


def exact_palette_gif(rgb, exact_colours):
    """Reduces to a GIF palette in which the given colours stay exactly themselves."""
    adaptive = rgb.quantize(colors=256 - len(exact_colours), method=Image.Quantize.MEDIANCUT)
    pal = adaptive.getpalette()[: 3 * (256 - len(exact_colours))]
    flat = [c for colour in exact_colours for c in colour] + pal
    palette_image = Image.new("P", (1, 1))
    palette_image.putpalette(flat + [0] * (768 - len(flat)))
    return rgb.quantize(palette=palette_image, dither=Image.Dither.NONE)


def draw_cliff_picture():
    big = Image.new("RGB", (WIDTH * S, HEIGHT * S), CYAN)
    d = ImageDraw.Draw(big)
    d.rectangle([0, 0, WIDTH * S - 1, WATER_ROW * S - 1], fill=WHITE)
    draw_cliff(d)
    draw_hill(d)
    draw_house(d)
    draw_corals(d)
    draw_fish(d, 128, 64, 26)
    draw_fish(d, 158, 118, 21)
    draw_fish(d, 145, 196, 17)
    small = big.resize((WIDTH * FACTOR, HEIGHT * FACTOR), Image.Resampling.BOX)
    snap_rock_reds(small)
    gif = exact_palette_gif(small, [CYAN, WHITE, CLIFF, CLIFF_SHADE])
    gif.save(os.path.join(ASSETS, "cliff%s.gif" % suffix()))
    return gif


def draw_emblem():
    w, h = 109, 121
    big = Image.new("RGB", (w * S, h * S))
    px = big.load()
    # Deep water, lighter towards the surface.
    for y in range(h * S):
        t = y / (h * S)
        c = (int(40 + 60 * (1 - t)), int(120 + 90 * (1 - t)), int(190 + 50 * (1 - t)))
        for x in range(w * S):
            px[x, y] = c
    d = ImageDraw.Draw(big)
    # Light rays from the surface.
    for x0, spread in [(18, 10), (52, 14), (86, 9)]:
        ray = Image.new("L", big.size, 0)
        ImageDraw.Draw(ray).polygon(sc([(x0 - 4, 0), (x0 + 4, 0), (x0 + spread, h),
                                        (x0 - spread + 6, h)]), fill=46)
        big.paste((235, 250, 255), (0, 0), ray.filter(ImageFilter.GaussianBlur(3 * S)))
    d = ImageDraw.Draw(big)
    cx, cy = 54.5, 70
    # Strap behind the mask.
    d.rounded_rectangle([2 * S, (cy - 6) * S, (w - 2) * S, (cy + 5) * S], radius=4 * S,
                        fill=(25, 30, 38))
    d.line([(3 * S, (cy - 3) * S), ((w - 3) * S, (cy - 3) * S)], fill=(60, 68, 80), width=S)
    # Skirt of the mask.
    skirt = [(cx - 42, cy - 18), (cx + 42, cy - 18), (cx + 46, cy + 2), (cx + 38, cy + 22),
             (cx + 12, cy + 25), (cx + 6, cy + 17), (cx - 6, cy + 17), (cx - 12, cy + 25),
             (cx - 38, cy + 22), (cx - 46, cy + 2)]
    d.polygon(sc(skirt), fill=(20, 24, 30))
    # Frame and the two lenses.
    frame = [(cx - 38, cy - 15), (cx + 38, cy - 15), (cx + 41, cy + 1), (cx + 34, cy + 18),
             (cx + 13, cy + 20), (cx + 5, cy + 12), (cx - 5, cy + 12), (cx - 13, cy + 20),
             (cx - 34, cy + 18), (cx - 41, cy + 1)]
    d.polygon(sc(frame), fill=(230, 190, 20))
    for side in (-1, 1):
        lens = [(cx + side * 4, cy - 11), (cx + side * 34, cy - 11), (cx + side * 36.5, cy + 1),
                (cx + side * 31, cy + 14), (cx + side * 14, cy + 15.5), (cx + side * 6, cy + 8)]
        d.polygon(sc(lens), fill=(150, 215, 240))
        inner = [(cx + side * 7, cy - 8), (cx + side * 31, cy - 8), (cx + side * 33, cy + 1),
                 (cx + side * 28, cy + 11), (cx + side * 15, cy + 12), (cx + side * 8, cy + 6)]
        d.polygon(sc(inner), fill=(105, 180, 220))
        # Glints on the glass.
        gx = cx + side * 20
        d.line(sc([(gx - 8, cy - 5), (gx - 2, cy - 7.5)]), fill=(245, 252, 255), width=2 * S)
        d.line(sc([(gx + 6, cy + 6), (gx + 9, cy + 3)]), fill=(215, 240, 252), width=S)
    # A snorkel held by the strap on the left.
    tube = [(13, cy + 2), (13, 20), (14.5, 15), (19, 11.5)]
    d.line(sc(tube), fill=(120, 45, 0), width=7 * S, joint="curve")
    d.line(sc(tube), fill=(245, 125, 25), width=5 * S, joint="curve")
    d.line(sc([(11.8, cy), (11.8, 21)]), fill=(255, 185, 110), width=S)
    d.rounded_rectangle([9 * S, (cy - 8) * S, 17 * S, (cy - 2) * S], radius=S, fill=(25, 30, 38))
    # Nose pocket.
    d.polygon(sc([(cx - 6, cy + 13), (cx + 6, cy + 13), (cx + 9, cy + 26), (cx - 9, cy + 26)]),
              fill=(35, 40, 48))
    # Bubbles rising from the diver.
    rng = random.Random(11)
    for bx, by, r in [(74, 40, 5.5), (66, 29, 4.0), (78, 20, 3.2), (70, 11, 2.4), (82, 6, 1.8),
                      (60, 16, 1.6), (86, 31, 2.0)]:
        box = [(bx - r) * S, (by - r) * S, (bx + r) * S, (by + r) * S]
        d.ellipse(box, fill=(170, 225, 245), outline=(240, 252, 255), width=max(S, int(r * 0.5 * S)))
        hr = r * 0.35
        d.ellipse([(bx - r * 0.45 - hr) * S, (by - r * 0.45 - hr) * S, (bx - r * 0.45 + hr) * S,
                   (by - r * 0.45 + hr) * S], fill=(255, 255, 255))
        rng.random()
    # Sandy floor with a pressure-gauge ripple line.
    d.pieslice([-30 * S, 104 * S, (w + 30) * S, 170 * S], 180, 360, fill=(214, 196, 140))
    d.arc([-30 * S, 104 * S, (w + 30) * S, 170 * S], 200, 340, fill=(190, 170, 115), width=S)
    small = big.resize((w * FACTOR, h * FACTOR), Image.Resampling.LANCZOS)
    small.save(os.path.join(ASSETS, "emblem-mask%s.jpg" % suffix()), quality=93)
    return small


if __name__ == "__main__":
    for factor in (1, 2, 3):
        FACTOR, S = factor, SUPERSAMPLING * factor
        draw_cliff_picture()
        draw_emblem()
