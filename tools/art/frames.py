"""Frames drawn under icons (item, artifact and talent qualities) and the talent book's tab looks.

The frame colours are the quality colours of the game's text rules; a frame is dark inside so the icon
over it stays the brightest thing in its cell.
"""

from .canvas import Canvas, Radial, Vertical, darker, faded, lighter, mix

# Quality colours, as the game's text rules give them (any other quality is white).
QUALITY_COLOURS = {1: "#2BFF00", 2: "#08EBFF", 3: "#C678FF", 4: "#FFAD3E", 5: "#FF2500"}
WHITE = "#FFFFFF"
NIGHT = "#141824"
GOLD = "#F2C14E"


def quality_colour(quality):
    return QUALITY_COLOURS.get(quality, WHITE)


def _inside(colour, cx, cy, r):
    return Radial(mix(colour, NIGHT, 0.62), mix(colour, NIGHT, 0.86), cx, cy, r)


def item_frame(quality, size=128):
    """A rounded square: a bright band in the quality colour around a dark, softly lit middle."""
    col = quality_colour(quality)
    c = Canvas(size, size, unit=size)
    c.rect(0.0, 0.0, 1.0, 1.0, Vertical(lighter(col, 0.35), darker(col, 0.3)), 0.14)
    c.rect(0.05, 0.05, 0.95, 0.95, darker(col, 0.6), 0.1)
    c.rect(0.07, 0.07, 0.93, 0.93, _inside(col, 0.5, 0.42, 0.62), 0.09)
    c.frame(0.07, 0.07, 0.93, 0.93, 0.012, faded(lighter(col, 0.3), 150), 0.09)
    for x, y in ((0.1, 0.1), (0.9, 0.1), (0.1, 0.9), (0.9, 0.9)):
        c.polygon([(x, y - 0.045), (x + 0.045, y), (x, y + 0.045), (x - 0.045, y)], faded(lighter(col, 0.6), 230))
    return c.result()


def artifact_frame(quality, size=128):
    """An octagon with a double band and a small diamond in the middle of each side."""
    col = quality_colour(quality)
    c = Canvas(size, size, unit=size)
    outer = [(0.22, 0.0), (0.78, 0.0), (1.0, 0.22), (1.0, 0.78), (0.78, 1.0), (0.22, 1.0), (0.0, 0.78), (0.0, 0.22)]
    c.polygon(outer, Vertical(lighter(col, 0.35), darker(col, 0.35)))

    def inset(d):
        k = d * 0.41
        return [(0.22 + k, d), (0.78 - k, d), (1 - d, 0.22 + k), (1 - d, 0.78 - k), (0.78 - k, 1 - d),
                (0.22 + k, 1 - d), (d, 0.78 - k), (d, 0.22 + k)]

    c.polygon(inset(0.045), darker(col, 0.65))
    c.polygon(inset(0.065), faded(lighter(col, 0.2), 200))
    c.polygon(inset(0.085), _inside(col, 0.5, 0.42, 0.62))
    for x, y in ((0.5, 0.03), (0.5, 0.97), (0.03, 0.5), (0.97, 0.5)):
        c.polygon([(x, y - 0.05), (x + 0.05, y), (x, y + 0.05), (x - 0.05, y)], lighter(col, 0.65))
    return c.result()


def talent_frame(quality, width=260, height=120):
    """A wide rounded plate, the talent's name written over it; stays readable when stretched."""
    col = quality_colour(quality)
    c = Canvas(width, height, unit=1)
    c.rect(0, 0, width, height, Vertical(lighter(col, 0.3), darker(col, 0.35), 0, height), 18)
    c.rect(5, 5, width - 5, height - 5, darker(col, 0.62), 14)
    c.rect(8, 8, width - 8, height - 8, Radial(mix(col, NIGHT, 0.6), mix(col, NIGHT, 0.85), width / 2, height * 0.4,
                                              width * 0.55), 12)
    if quality == 6:  # the top quality's white plate gets a gold inner line as well
        c.frame(11, 11, width - 11, height - 11, 2.5, faded(GOLD, 230), 10)
    else:
        c.frame(11, 11, width - 11, height - 11, 1.5, faded(lighter(col, 0.3), 150), 10)
    for x in (16, width - 16):
        c.polygon([(x, height / 2 - 9), (x + 7, height / 2), (x, height / 2 + 9), (x - 7, height / 2)],
                  faded(lighter(col, 0.6), 230))
    return c.result()


def tab(selected, width=150, height=56):
    """Light picture the window tints with the tab's colour: the chosen tab bright with a bottom bar,
    the others dimmer and flat."""
    c = Canvas(width, height, unit=1)
    if selected:
        c.rect(0, 0, width, height, Vertical("#FFFFFF", "#D8DEE8", 0, height), 12)
        c.rect(3, 3, width - 3, height * 0.45, faded("#FFFFFF", 120), 10)
        c.rect(14, height - 9, width - 14, height - 4, "#FFFFFF", 2.5)
        c.frame(0, 0, width, height, 2.5, "#FFFFFF", 12)
    else:
        c.rect(0, 0, width, height, Vertical("#8A919C", "#6E7580", 0, height), 12)
        c.frame(0, 0, width, height, 2, "#A8AFBA", 12)
    return c.result()


def frames():
    """Frame pictures by resource path."""
    out = {}
    for q in range(1, 6):
        out["Images/quillane/ui_2/quality_%d" % q] = lambda q=q: item_frame(q)
        out["Images/quillane/ui/quality%d" % q] = lambda q=q: artifact_frame(q)
    for q in range(1, 7):
        out["Images/xiangsu/teshu/ui/talent_frame_quality_%d" % q] = lambda q=q: talent_frame(q)
    out["Images/xiangsu/teshu/ui/btn_tab_1"] = lambda: tab(True)
    out["Images/xiangsu/teshu/ui/btn_tab_2"] = lambda: tab(False)
    return out

