"""The shapes of Quimbrel's icon, which tools/draw_icons.py draws."""

GLASS = "#f4f8fb"
GLASS_EDGE = "#506070"
MERCURY = "#8a949e"
MERCURY_EDGE = "#4a525a"
AIR_ARROW = "#2060d0"


def shapes(draw):
    """Quimbrel: a mercury barometer, in the units of the grid."""
    shapes = draw.tile(draw.SKY, draw.SKY, 32)
    shapes.append(("rect", 27, 8, 10, 44, 5, GLASS, GLASS_EDGE, 1.5))  # the tube
    shapes.append(("rect", 29, 20, 6, 30, 0, MERCURY, None, 0))  # the mercury column
    shapes.append(("rect", 10, 44, 44, 12, 2, MERCURY, MERCURY_EDGE, 1.5))  # the basin
    shapes.append(draw.arrow(16, 24, 43, AIR_ARROW, "#103070", 3.5))
    shapes.append(draw.arrow(48, 24, 43, AIR_ARROW, "#103070", 3.5))
    return shapes
