#!/usr/bin/env python3
"""Generates the sample section library from the NACA section formulas.

samples/Data/*.dat      Normal sections, ready to use.
samples/Original/*.epr  Base sections at 100 % relative thickness: their Y
                        values times (thickness * 0.01) give the section at
                        that thickness, e.g. 12 gives a 12 % section.

Every file is a name line followed by one "X Y" line per point, written the
way the program writes section files: five decimals, X right-aligned in 7
characters, Y in 9, CR LF line ends. The points run from the trailing edge
over the upper surface to the leading edge and back along the lower surface,
with cosine spacing (61 points).

Run from anywhere:  python3 scripts/make_samples.py
"""

import math
from decimal import ROUND_HALF_EVEN, ROUND_HALF_UP, Decimal
from pathlib import Path

STATIONS = 31  # chord stations from the leading edge to the trailing edge
ROOT = Path(__file__).resolve().parent.parent / "samples"


def half_thickness(x, t):
    """NACA four-digit thickness form, closed trailing edge variant."""
    # max() keeps the rounding residue at the trailing edge from giving -0.00000.
    return max(0.0, 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2
                    + 0.2843 * x**3 - 0.1036 * x**4))


def four_digit_camber(m, p):
    """Mean line of the four-digit sections: maximum camber m at p."""
    def camber(x):
        if m == 0:
            return 0.0, 0.0
        if x < p:
            return (m / p**2 * (2 * p * x - x * x),
                    2 * m / p**2 * (p - x))
        return (m / (1 - p)**2 * (1 - 2 * p + 2 * p * x - x * x),
                2 * m / (1 - p)**2 * (p - x))
    return camber


def five_digit_camber(r, k1):
    """Mean line of the five-digit sections (non-reflexed)."""
    def camber(x):
        if x < r:
            return (k1 / 6 * (x**3 - 3 * r * x * x + r * r * (3 - r) * x),
                    k1 / 6 * (3 * x * x - 6 * r * x + r * r * (3 - r)))
        return k1 * r**3 / 6 * (1 - x), -k1 * r**3 / 6
    return camber


def stations():
    return [0.5 * (1 - math.cos(math.pi * i / (STATIONS - 1))) for i in range(STATIONS)]


def outline(camber, t, perpendicular):
    """Upper surface from the trailing edge to the leading edge, then the
    lower surface back to the trailing edge. With perpendicular=True the
    thickness stands normal to the mean line (the standard construction);
    otherwise it is added vertically, so that scaling Y scales the section."""
    upper, lower = [], []
    for x in stations():
        yc, slope = camber(x)
        yt = half_thickness(x, t)
        if perpendicular:
            theta = math.atan(slope)
            upper.append((x - yt * math.sin(theta), yc + yt * math.cos(theta)))
            lower.append((x + yt * math.sin(theta), yc - yt * math.cos(theta)))
        else:
            upper.append((x, yc + yt))
            lower.append((x, yc - yt))
    return list(reversed(upper)) + lower[1:]


def number_text(value, width):
    """Five decimals as the program writes them: the magnitude is first taken
    to 17 decimals, then the sixth decimal rounds half up, away from zero."""
    magnitude = Decimal(abs(value)).quantize(Decimal("1e-17"), rounding=ROUND_HALF_EVEN)
    magnitude = magnitude.quantize(Decimal("1e-5"), rounding=ROUND_HALF_UP)
    text = ("-" if math.copysign(1.0, value) < 0 else "") + f"{magnitude:.5f}"
    return text.rjust(width)


def write_section(path, name, points):
    lines = [name] + [number_text(x, 7) + number_text(y, 9) for x, y in points]
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))


def four_digit(code):
    m, p, t = int(code[0]) / 100, int(code[1]) / 10, int(code[2:]) / 100
    return four_digit_camber(m, p), t


def five_digit(code):
    # Design lift 0.3, maximum camber at 15 % chord: the 230 mean line.
    mean_lines = {"230": (0.2025, 15.957)}
    r, k1 = mean_lines[code[:3]]
    return five_digit_camber(r, k1), int(code[3:]) / 100


NORMAL = ["0009", "0012", "2412", "4412", "4415", "6409", "23012", "23015"]

# File stem, name line, section whose thickness form is brought to 100 %.
ORIGINAL = [
    ("naca00", "NACA 00xx", "0012"),
    ("naca24", "NACA 24xx", "2412"),
    ("naca44", "NACA 44xx", "4412"),
    ("naca230", "NACA 230xx", "23012"),
]


def section(code):
    return five_digit(code) if len(code) == 5 else four_digit(code)


def main():
    for code in NORMAL:
        camber, t = section(code)
        write_section(ROOT / "Data" / f"naca{code}.dat", f"NACA {code}",
                      outline(camber, t, perpendicular=True))
    for stem, name, code in ORIGINAL:
        camber, t = section(code)
        # Dividing by the thickness gives the form at 100 %: a relative
        # thickness of 12 then shows the 12 % section exactly.
        points = [(x, y / t) for x, y in outline(camber, t, perpendicular=False)]
        write_section(ROOT / "Original" / f"{stem}.epr", name, points)


if __name__ == "__main__":
    main()
