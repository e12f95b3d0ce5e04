"""The shapes of Velmora's icon, which tools/draw_icons.py draws."""

WOOD = "#b07030"
WOOD_EDGE = "#603810"
ROPE = "#202020"
WEIGHT_ARROW = "#e01818"
UPTHRUST_ARROW = "#f0c800"
UPTHRUST_EDGE = "#806000"


def shapes(draw):
    """Velmora: a body in a tank with its weight and its upthrust, in the units of the grid."""
    shapes = draw.tile(draw.SKY, draw.SEA, 26)
    shapes.append(("line", 24, 4, 24, 28, ROPE, 1.5))
    shapes.append(("rect", 16, 28, 20, 12, 1.5, WOOD, WOOD_EDGE, 1.5))
    shapes.append(draw.arrow(26, 40, 57, WEIGHT_ARROW, "#700808", 4))
    shapes.append(draw.arrow(44, 40, 14, UPTHRUST_ARROW, UPTHRUST_EDGE, 4))
    return shapes
