"""The shapes of Corvalen's icon, which tools/draw_icons.py draws."""

DEEP_SEA = "#0088b8"
BALL = "#e02020"


def shapes(draw):
    """Corvalen: a balloon that shrinks as it sinks, in the units of the grid."""
    shapes = draw.tile(draw.SKY, draw.SEA, 18)
    shapes.append(("rect", 4, 44, 56, 16, 9, DEEP_SEA, None, 0))
    shapes.append(("rect", 4, 44, 56, 8, 0, DEEP_SEA, None, 0))
    shapes.append(("rect", 4, 4, 56, 56, 9, None, draw.TILE_EDGE, 2))
    for depth in (24, 32, 40, 48):
        shapes.append(("line", 8, depth, 13, depth, draw.TILE_EDGE, 1.5))
    for cx, cy, r in ((36, 16, 9), (36, 34, 6), (36, 49, 3.8)):
        shapes.append(("circle", cx, cy, r, BALL, "#801010", 1.5))
    return shapes
