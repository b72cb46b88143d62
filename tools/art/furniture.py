"""Window furniture: panel and list-cell backgrounds, button looks and progress bars.

Buttons, bars and cells are drawn light and neutral, because a window's image colour multiplies its
picture: the colours the templates and the code give (a blue button, a green bar, a highlighted cell)
stay what they are, with a border, a light edge and a soft shade added. The two window panels carry their
own dark colours, a lit rim only a picture can give, and are shown untinted. All are drawn to be sliced:
the outer third of each side keeps its size and the middle stretches, so one small picture serves any size.
"""

from .canvas import Canvas, Vertical, faded

SIZE = 48      # pixels a side; the corners live in the outer 16
RADIUS = 12
BAR_HEIGHT = 24  # progress bars: the ends live in the outer 8 of the height
BAR_RADIUS = 8


def _plate(top, bottom, border, highlight=None, shade=None, size=SIZE, height=None, radius=RADIUS):
    """A rounded plate: a border, a fill from top to bottom, a gloss over its upper part and a shade in a
    thin band at its foot, below where a caption sits."""
    h = height or size
    c = Canvas(size, h, unit=1)
    c.rect(0, 0, size, h, border, radius)
    c.rect(2, 2, size - 2, h - 2, Vertical(top, bottom, 2, h - 2), radius - 2)
    if highlight:
        c.rect(3, 3, size - 3, 3 + (h - 6) * 0.4, Vertical(faded("#FFFFFF", highlight), faded("#FFFFFF", 0), 3,
                                                            3 + (h - 6) * 0.4), radius - 3)
    if shade:
        c.rect(2, h - 7, size - 2, h - 2, Vertical(faded("#000000", 0), faded("#000000", shade), h - 7, h - 2),
               radius - 2)
    return c.result()


def _panel(fill, rim, light):
    c = Canvas(SIZE, SIZE, unit=1)
    c.rect(0, 0, SIZE, SIZE, "#0C0C14", RADIUS)
    c.rect(1, 1, SIZE - 1, SIZE - 1, Vertical(light, rim, 1, SIZE - 1), RADIUS - 1)
    c.rect(3, 3, SIZE - 3, SIZE - 3, fill, RADIUS - 3)
    c.rect(4, 4, SIZE - 4, 5, faded("#FFFFFF", 28), 1)
    return c.result()


def panel():
    """Window panels: the windows' navy inside a rim lit from above."""
    return _panel("#1F1F2E", "#34364E", "#5A5E82")


def panel_inner():
    """Panels opened over a window (details, rewards): a shade lighter, so they stand out from it."""
    return _panel("#262638", "#3C3E5A", "#6A6E94")


def button_normal():
    # White where the caption sits, so captions keep their contrast on light buttons.
    return _plate("#FFFFFF", "#FFFFFF", "#7A8090", highlight=150, shade=60)


def button_pressed():
    # Pressed in: lit from below, no gloss. The front end darkens a pressed button's picture as well.
    return _plate("#DADDE4", "#FFFFFF", "#7A8090")


def button_disabled():
    # Flat, nothing to catch the light, its middle the button's own colour; the front end dims it.
    return _plate("#FFFFFF", "#FFFFFF", "#A0A2A8")


def progress_back():
    """The trough: lit from below, shaded under its top edge."""
    c = Canvas(SIZE, BAR_HEIGHT, unit=1)
    c.rect(0, 0, SIZE, BAR_HEIGHT, "#A8ACB6", BAR_RADIUS)
    c.rect(1.5, 1.5, SIZE - 1.5, BAR_HEIGHT - 1.5, Vertical("#C4C8D0", "#FFFFFF", 1.5, BAR_HEIGHT - 1.5), BAR_RADIUS - 1.5)
    return c.result()


def progress_fill():
    c = Canvas(SIZE, BAR_HEIGHT, unit=1)
    c.rect(0, 0, SIZE, BAR_HEIGHT, Vertical("#FFFFFF", "#B8BCC4", 0, BAR_HEIGHT), BAR_RADIUS)
    c.rect(4, 3, SIZE - 4, 9, faded("#FFFFFF", 200), 3)
    c.frame(0, 0, SIZE, BAR_HEIGHT, 1.5, faded("#8A8E96", 220), BAR_RADIUS)
    return c.result()


def cell_back():
    """List cells: a soft plate a little lighter than the panel it sits on, with a shade at its foot."""
    return _plate("#FFFFFF", "#FFFFFF", "#A8ACB6", shade=40)


def furniture():
    return {
        "Images/UI/panel": panel,
        "Images/UI/panel_inner": panel_inner,
        "Images/UI/button_normal": button_normal,
        "Images/UI/button_pressed": button_pressed,
        "Images/UI/button_disabled": button_disabled,
        "Images/UI/progress_back": progress_back,
        "Images/UI/progress_fill": progress_fill,
        "Images/UI/cell_back": cell_back,
    }
