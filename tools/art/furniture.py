"""Window furniture: panel and list-cell backgrounds, button looks and progress bars.

They are drawn light and neutral, because a window's image colour multiplies its picture: the colours the
templates give (a blue button, a dark panel, a green bar) stay what they are, with a border, a light edge
and a soft shade added. They are drawn to be sliced: the outer third of each side keeps its size and the
middle stretches, so one small picture serves a panel of any size.
"""

from .canvas import Canvas, Vertical, faded

SIZE = 48      # pixels a side; the corners live in the outer 16
RADIUS = 12
BAR_HEIGHT = 24  # progress bars: the ends live in the outer 8 of the height
BAR_RADIUS = 8


def _plate(top, bottom, border, highlight=None, shade_bottom=None, size=SIZE, height=None, radius=RADIUS):
    h = height or size
    c = Canvas(size, h, unit=1)
    c.rect(0, 0, size, h, border, radius)
    c.rect(2, 2, size - 2, h - 2, Vertical(top, bottom, 2, h - 2), radius - 2)
    if highlight:
        c.rect(3, 3, size - 3, 3 + (h - 6) * 0.4, Vertical(faded("#FFFFFF", highlight), faded("#FFFFFF", 0), 3,
                                                            3 + (h - 6) * 0.4), radius - 3)
    if shade_bottom:
        c.rect(2, h - 2 - (h - 4) * 0.18, size - 2, h - 2, faded("#000000", shade_bottom), radius - 2)
    return c.result()


def panel():
    """Window panels: an even fill inside a slightly darker rim with a light top edge."""
    c = Canvas(SIZE, SIZE, unit=1)
    c.rect(0, 0, SIZE, SIZE, "#B4B8C0", RADIUS)
    c.rect(2, 2, SIZE - 2, SIZE - 2, "#F4F5F8", RADIUS - 2)
    c.rect(3, 3, SIZE - 3, 6, faded("#FFFFFF", 255), 3)
    c.frame(4, 4, SIZE - 4, SIZE - 4, 1, faded("#C8CCD4", 200), RADIUS - 4)
    return c.result()


def button_normal():
    return _plate("#FFFFFF", "#C8CCD4", "#7A8090", highlight=150, shade_bottom=30)


def button_pressed():
    # Pressed in: darker, the light from below, no gloss.
    return _plate("#A8ACB6", "#D4D8E0", "#5A6070", shade_bottom=0)


def button_disabled():
    # Flat and grey whatever the button's colour: nothing to press.
    return _plate("#9C9EA4", "#8E9096", "#7A7C82")


def progress_back():
    c = Canvas(SIZE, BAR_HEIGHT, unit=1)
    c.rect(0, 0, SIZE, BAR_HEIGHT, "#5A5C62", BAR_RADIUS)
    c.rect(2, 2, SIZE - 2, BAR_HEIGHT - 2, Vertical("#3A3C42", "#6A6C72", 2, BAR_HEIGHT - 2), BAR_RADIUS - 2)
    return c.result()


def progress_fill():
    c = Canvas(SIZE, BAR_HEIGHT, unit=1)
    c.rect(0, 0, SIZE, BAR_HEIGHT, Vertical("#FFFFFF", "#B8BCC4", 0, BAR_HEIGHT), BAR_RADIUS)
    c.rect(4, 3, SIZE - 4, 9, faded("#FFFFFF", 200), 3)
    c.frame(0, 0, SIZE, BAR_HEIGHT, 1.5, faded("#8A8E96", 220), BAR_RADIUS)
    return c.result()


def cell_back():
    """List cells: a soft plate a little lighter than the panel it sits on, with a shade at its foot."""
    return _plate("#FFFFFF", "#E6E8EE", "#A8ACB6", shade_bottom=18)


def furniture():
    return {
        "Images/UI/panel": panel,
        "Images/UI/button_normal": button_normal,
        "Images/UI/button_pressed": button_pressed,
        "Images/UI/button_disabled": button_disabled,
        "Images/UI/progress_back": progress_back,
        "Images/UI/progress_fill": progress_fill,
        "Images/UI/cell_back": cell_back,
    }
