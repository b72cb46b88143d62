"""The drawing kit every picture is made with: shapes filled with colours or gradients on a supersampled
canvas, brought down to the final size with smooth edges, then outlined as one silhouette.

Coordinates are floats in units chosen per canvas (`unit` final pixels each), y downwards, so an icon can
be described on a 0..1 square whatever its pixel size. Everything here is deterministic: the same calls
give the same pixels on every run.
"""

import math
import subprocess

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SUPERSAMPLE = 4
FONT_FAMILY = "WenQuanYi Micro Hei"


def rgba(colour, alpha=None):
    """'#RRGGBB', '#RRGGBBAA' or a tuple as an (r, g, b, a) tuple of bytes."""
    if isinstance(colour, str):
        text = colour.lstrip("#")
        values = tuple(int(text[i:i + 2], 16) for i in range(0, len(text), 2))
        colour = values if len(values) == 4 else values + (255,)
    elif len(colour) == 3:
        colour = tuple(colour) + (255,)
    if alpha is not None:
        colour = colour[:3] + (int(alpha),)
    return tuple(int(c) for c in colour)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def lighter(colour, t):
    return mix(colour, "#FFFFFF", t)[:3] + (rgba(colour)[3],)


def darker(colour, t):
    return mix(colour, "#000000", t)[:3] + (rgba(colour)[3],)


def faded(colour, alpha):
    return rgba(colour, alpha)


class Vertical:
    """A gradient from `top` at y0 to `bottom` at y1 (canvas units); flat beyond them."""

    def __init__(self, top, bottom, y0=0.0, y1=1.0):
        self.top, self.bottom, self.y0, self.y1 = rgba(top), rgba(bottom), y0, y1

    def render(self, canvas, box):
        x0, y0, x1, y1 = box
        height = y1 - y0
        column = Image.new("L", (1, height))
        a, b = self.y0 * canvas.scale, self.y1 * canvas.scale
        span = b - a if b != a else 1.0
        column.putdata([int(round(255 * min(1.0, max(0.0, (y0 + i + 0.5 - a) / span)))) for i in range(height)])
        t = column.resize((x1 - x0, height), Image.Resampling.NEAREST)
        return Image.composite(Image.new("RGBA", t.size, self.bottom), Image.new("RGBA", t.size, self.top), t)


class Radial:
    """A gradient from `centre` at (cx, cy) to `edge` at radius r (canvas units); flat beyond it."""

    def __init__(self, centre, edge, cx, cy, r):
        self.centre, self.edge, self.cx, self.cy, self.r = rgba(centre), rgba(edge), cx, cy, r

    def render(self, canvas, box):
        x0, y0, x1, y1 = box
        size = (x1 - x0, y1 - y0)
        t = Image.new("L", size, 255)
        # radial_gradient grows by 255 over 128 * sqrt(2) pixels: steepened, it reaches 255 at its edges.
        side = max(2, int(round(2 * self.r * canvas.scale)))
        disc = _unit_disc().resize((side, side), Image.Resampling.BILINEAR)
        left = int(round(self.cx * canvas.scale - side / 2)) - x0
        top = int(round(self.cy * canvas.scale - side / 2)) - y0
        t.paste(disc, (left, top))
        return Image.composite(Image.new("RGBA", size, self.edge), Image.new("RGBA", size, self.centre), t)


_disc = []


def _unit_disc():
    if not _disc:
        _disc.append(Image.radial_gradient("L").point(lambda v: min(255, int(round(v * math.sqrt(2))))))
    return _disc[0]


def _font_file():
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", FONT_FAMILY], check=True, capture_output=True, text=True)
    except (OSError, subprocess.CalledProcessError) as e:
        raise SystemExit("gen_art: cannot ask fontconfig for %s: %s" % (FONT_FAMILY, e))
    path = out.stdout.strip()
    if "wqy-microhei" not in path:
        raise SystemExit("gen_art: %s is not installed (fc-match gives %r); install fonts-wqy-microhei"
                         % (FONT_FAMILY, path))
    return path


_fonts = {}


def font(pixels):
    if not _fonts:
        _fonts["file"] = _font_file()
    if pixels not in _fonts:
        _fonts[pixels] = ImageFont.truetype(_fonts["file"], pixels, index=0)
    return _fonts[pixels]


class Canvas:
    def __init__(self, width, height, unit=None):
        self.width, self.height = width, height
        self.unit = unit if unit is not None else width
        self.scale = self.unit * SUPERSAMPLE  # supersampled pixels a unit
        self.image = Image.new("RGBA", (width * SUPERSAMPLE, height * SUPERSAMPLE), (0, 0, 0, 0))

    # -- coordinates
    def p(self, x, y):
        return (x * self.scale, y * self.scale)

    def _mask(self):
        m = Image.new("L", self.image.size, 0)
        return m, ImageDraw.Draw(m)

    def _fill(self, mask, paint):
        box = mask.getbbox()
        if not box:
            return
        region = mask.crop(box)
        if isinstance(paint, (Vertical, Radial)):
            layer = paint.render(self, box)
        else:
            layer = Image.new("RGBA", region.size, rgba(paint))
        alpha = ImageChops.multiply(layer.getchannel("A"), region)
        layer.putalpha(alpha)
        self.image.alpha_composite(layer, dest=box[:2])

    # -- shapes (all take a paint: a colour or a gradient)
    def polygon(self, points, paint):
        m, d = self._mask()
        d.polygon([self.p(x, y) for x, y in points], fill=255)
        self._fill(m, paint)

    def ellipse(self, cx, cy, rx, ry, paint):
        m, d = self._mask()
        d.ellipse([self.p(cx - rx, cy - ry), self.p(cx + rx, cy + ry)], fill=255)
        self._fill(m, paint)

    def circle(self, cx, cy, r, paint):
        self.ellipse(cx, cy, r, r, paint)

    def ring(self, cx, cy, outer, inner, paint):
        m, d = self._mask()
        d.ellipse([self.p(cx - outer, cy - outer), self.p(cx + outer, cy + outer)], fill=255)
        d.ellipse([self.p(cx - inner, cy - inner), self.p(cx + inner, cy + inner)], fill=0)
        self._fill(m, paint)

    def rect(self, x0, y0, x1, y1, paint, radius=0.0):
        m, d = self._mask()
        box = [self.p(x0, y0), self.p(x1, y1)]
        if radius > 0:
            d.rounded_rectangle(box, radius=radius * self.scale, fill=255)
        else:
            d.rectangle(box, fill=255)
        self._fill(m, paint)

    def frame(self, x0, y0, x1, y1, thickness, paint, radius=0.0):
        """The band between a rounded rectangle and the same rectangle inset by `thickness`."""
        m, d = self._mask()
        d.rounded_rectangle([self.p(x0, y0), self.p(x1, y1)], radius=radius * self.scale, fill=255)
        t = thickness
        d.rounded_rectangle([self.p(x0 + t, y0 + t), self.p(x1 - t, y1 - t)],
                            radius=max(0.0, radius - t) * self.scale, fill=0)
        self._fill(m, paint)

    def line(self, points, width, paint):
        """A polyline with round ends and joints."""
        m, d = self._mask()
        pts = [self.p(x, y) for x, y in points]
        w = width * self.scale
        d.line(pts, fill=255, width=max(1, int(round(w))), joint="curve")
        for x, y in (pts[0], pts[-1]):
            d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
        self._fill(m, paint)

    def pie(self, cx, cy, r, start, end, paint):
        """A slice from `start` to `end` degrees (0 = right, clockwise on screen)."""
        m, d = self._mask()
        d.pieslice([self.p(cx - r, cy - r), self.p(cx + r, cy + r)], start, end, fill=255)
        self._fill(m, paint)

    def arc(self, cx, cy, r, start, end, width, paint):
        m, d = self._mask()
        d.arc([self.p(cx - r, cy - r), self.p(cx + r, cy + r)], start, end, fill=255,
              width=max(1, int(round(width * self.scale))))
        self._fill(m, paint)

    def star(self, cx, cy, outer, inner, points, paint, turn=-90.0):
        self.polygon(star_points(cx, cy, outer, inner, points, turn), paint)

    def text(self, cx, cy, text, size, paint, stroke=0.0, stroke_paint="#000000"):
        """Centred text in the game's font; size and stroke in canvas units."""
        m, d = self._mask()
        f = font(max(1, int(round(size * self.scale))))
        sw = int(round(stroke * self.scale))
        if sw:
            d.text(self.p(cx, cy), text, font=f, fill=255, anchor="mm", stroke_width=sw, stroke_fill=255)
            self._fill(m, stroke_paint)
            m, d = self._mask()
        d.text(self.p(cx, cy), text, font=f, fill=255, anchor="mm")
        self._fill(m, paint)

    # -- finishing
    def result(self, outline=None, outline_px=0, shadow=False):
        """The picture at its final size; optionally ringed by `outline_px` pixels of `outline` around the
        whole silhouette and given a soft drop shadow, which keeps it readable on any background."""
        small = self.image.convert("RGBa").resize((self.width, self.height), Image.Resampling.LANCZOS).convert("RGBA")
        if not outline_px and not shadow:
            return small
        alpha = small.getchannel("A")
        base = Image.new("RGBA", small.size, (0, 0, 0, 0))
        if shadow:
            blur = alpha.filter(ImageFilter.GaussianBlur(max(1, self.width // 48)))
            offset = Image.new("L", small.size, 0)
            offset.paste(blur, (0, max(1, self.height // 42)))
            shade = Image.new("RGBA", small.size, (0, 0, 0, 255))
            shade.putalpha(offset.point(lambda v: v * 120 // 255))
            base.alpha_composite(shade)
        if outline_px:
            grown = alpha
            for _ in range(outline_px):
                grown = grown.filter(ImageFilter.MaxFilter(3))
            ring = Image.new("RGBA", small.size, rgba(outline))
            ring.putalpha(ImageChops.multiply(grown, Image.new("L", small.size, rgba(outline)[3])))
            base.alpha_composite(ring)
        base.alpha_composite(small)
        return base


def star_points(cx, cy, outer, inner, points, turn=-90.0):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180.0 / points)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def regular(cx, cy, r, sides, turn=-90.0):
    return [(cx + r * math.cos(math.radians(turn + i * 360.0 / sides)),
             cy + r * math.sin(math.radians(turn + i * 360.0 / sides))) for i in range(sides)]


def rotate(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]
