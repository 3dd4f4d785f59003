#!/usr/bin/python3
"""Draws the photograph-like deep space of the title and grade pictures and writes it
as the part file parts/nebula.svg (the symbol nebula-deep-space and the gradients and
filters nebula-* it uses; its bright stars are space.svg's space-star).

Layers, from the back: black with a faint navy heart; a wide soft glow that gives depth;
a faint veil of gas, violet and rose at its fringes; the main blue cloud, its edges torn
and its body patchy with bright filaments (noise through a filter); finer filaments near
the heart and in the two lobes; dark lanes of dust across it; the white heart; a field
of faint stars, thickest along the cloud's band; a few bright stars with glow and rays.
The stars are placed by a seeded random generator, so the same script writes the same
file.

Usage:
  nebula.py            write parts/nebula.svg
  nebula.py --print    print it instead
"""
import math
import random
import os
import sys

TARGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "parts", "nebula.svg")

R = random.Random(20240607)
Wd, Ht = 700, 580


def num(x):
    return f"{x:.1f}".rstrip("0").rstrip(".")


REGION = 'filterUnits="userSpaceOnUse" x="-100" y="-100" width="900" height="780"'


def filters():
    out = []
    # soft glow
    out.append(f'<filter id="nebula-glow" {REGION}><feGaussianBlur stdDeviation="34"/></filter>')
    # cloud: torn edges, then patchy density with bright filaments
    def cloud(name, base, octaves, seed, tear, blur, k, off, fil_freq, fil_k, fil_w):
        return (f'<filter id="{name}" {REGION} color-interpolation-filters="sRGB">'
                f'<feTurbulence type="fractalNoise" baseFrequency="0.007" numOctaves="2" seed="{seed}" result="warp"/>'
                f'<feDisplacementMap in="SourceGraphic" in2="warp" scale="{tear}" xChannelSelector="R" yChannelSelector="G" result="torn"/>'
                f'<feGaussianBlur in="torn" stdDeviation="{blur}" result="soft"/>'
                f'<feTurbulence type="fractalNoise" baseFrequency="{base}" numOctaves="{octaves}" seed="{seed + 1}" result="n"/>'
                f'<feColorMatrix in="n" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  {k} 0 0 0 {off}" result="dens"/>'
                f'<feTurbulence type="turbulence" baseFrequency="{fil_freq}" numOctaves="4" seed="{seed + 2}" result="t"/>'
                f'<feColorMatrix in="t" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  {-fil_k} 0 0 0 {fil_w}" result="fil"/>'
                f'<feComposite in="dens" in2="fil" operator="arithmetic" k1="0" k2="1" k3="0.9" k4="0" result="both"/>'
                f'<feComposite in="soft" in2="both" operator="in"/></filter>')
    out.append(cloud("nebula-cloud", "0.011", 5, 11, 90, 7, 4.5, -1.8, "0.016", 5, 1.0))
    out.append(cloud("nebula-fine", "0.02", 5, 31, 60, 4, 4.5, -2.0, "0.028", 6, 1.05))
    out.append(cloud("nebula-veil", "0.006", 4, 51, 120, 16, 2.6, -0.7, "0.01", 4, 0.9))
    # dust: torn dark lanes with crisp edges
    out.append(f'<filter id="nebula-dust" {REGION} color-interpolation-filters="sRGB">'
               '<feTurbulence type="fractalNoise" baseFrequency="0.018" numOctaves="4" seed="5" result="n"/>'
               '<feDisplacementMap in="SourceGraphic" in2="n" scale="70" xChannelSelector="R" yChannelSelector="G" result="torn"/>'
               '<feGaussianBlur in="torn" stdDeviation="4" result="soft"/>'
               '<feTurbulence type="fractalNoise" baseFrequency="0.03" numOctaves="4" seed="6" result="m"/>'
               '<feColorMatrix in="m" type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0.02  3 0 0 0 -0.9" result="holes"/>'
               '<feComposite in="soft" in2="holes" operator="in"/></filter>')
    out.append(f'<filter id="nebula-core" {REGION}><feGaussianBlur stdDeviation="16"/></filter>')
    return out


def gradients():
    g = []
    def rad(name, stops):
        s = "".join(f'<stop offset="{o}" stop-color="{c}"' + (f' stop-opacity="{a}"' if a != 1 else "") + "/>"
                    for o, c, a in stops)
        g.append(f'<radialGradient id="{name}">{s}</radialGradient>')
    rad("nebula-blue", [(0, "#b8e4ff", 1), (0.25, "#4a9cff", 1), (0.6, "#1e4ad0", 0.8), (1, "#0a1a80", 0)])
    rad("nebula-cyan", [(0, "#ffffff", 1), (0.2, "#bfeaff", 1), (0.55, "#3aa8ff", 0.7), (1, "#1060e0", 0)])
    rad("nebula-violet", [(0, "#c8a0ff", 1), (0.45, "#6a40d8", 0.75), (1, "#2a1080", 0)])
    rad("nebula-rose", [(0, "#ff9ad8", 0.9), (0.5, "#b04ac0", 0.55), (1, "#501060", 0)])
    rad("nebula-teal", [(0, "#c8fff4", 1), (0.4, "#40d0e0", 0.7), (1, "#0a5080", 0)])
    rad("nebula-white", [(0, "#ffffff", 1), (0.25, "#f0f8ff", 0.85), (0.6, "#a8d4ff", 0.3), (1, "#6aa8ff", 0)])
    rad("nebula-deep", [(0, "#071436", 1), (0.55, "#030818", 1), (1, "#000000", 1)])
    return g


def el(cx, cy, rx, ry, fill, rot=0, op=1):
    t = f' transform="rotate({rot} {cx} {cy})"' if rot else ""
    o = f' opacity="{op}"' if op != 1 else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{fill})"{t}{o}/>'


def stars():
    out = []
    # the band along which the nebula lies: from lower left to upper right
    def in_band(x, y):
        # distance from the line through (120,420)-(600,160)
        ax, ay, bx, by = 80, 430, 640, 150
        d = abs((by - ay) * x - (bx - ax) * y + bx * ay - by * ax) / math.hypot(bx - ax, by - ay)
        return d
    cols = ["#ffffff", "#ffffff", "#dce8ff", "#bcd2ff", "#fff3c8", "#ffd9a8", "#c8d8ff"]
    n = 0
    while n < 1100:
        x, y = R.uniform(0, Wd), R.uniform(0, Ht)
        d = in_band(x, y)
        if R.random() > 0.25 + 0.75 * math.exp(-(d / 150) ** 2):
            continue
        n += 1
        r = 0.42 + 0.7 * R.random() ** 3
        op = 0.45 + 0.55 * R.random()
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{r:.2f}" fill="{R.choice(cols)}" opacity="{op:.2f}"/>')
    for _ in range(60):
        x, y = R.uniform(0, Wd), R.uniform(0, Ht)
        r = 0.9 + 0.8 * R.random()
        out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="{r:.2f}" fill="{R.choice(cols)}" opacity="{0.75 + 0.25 * R.random():.2f}"/>')
    return out


def nebula():
    body = ['<rect width="700" height="580" fill="#000000"/>',
            '<rect width="700" height="580" fill="url(#nebula-deep)"/>']
    # depth: a wide soft glow
    body.append('<g filter="url(#nebula-glow)" opacity="0.7">' +
                el(360, 290, 340, 190, "nebula-blue", -26, 0.5) +
                el(190, 390, 190, 110, "nebula-violet", -10, 0.55) +
                el(540, 180, 190, 100, "nebula-blue", -30, 0.5) + "</g>")
    # the outer veil, violet and rose at its fringes
    body.append('<g filter="url(#nebula-veil)" opacity="0.7">' +
                el(360, 295, 350, 190, "nebula-blue", -26) +
                el(180, 400, 200, 115, "nebula-violet", -12) +
                el(575, 430, 140, 80, "nebula-rose", 10, 0.9) +
                el(110, 140, 150, 80, "nebula-violet", 20, 0.9) +
                el(575, 160, 180, 95, "nebula-blue", -35) + "</g>")
    # the main cloud, with lobes reaching out to the upper right and lower left
    body.append('<g filter="url(#nebula-cloud)">' +
                el(350, 295, 310, 150, "nebula-blue", -26) +
                el(540, 175, 170, 95, "nebula-blue", -35) +
                el(175, 395, 170, 95, "nebula-violet", -12) +
                el(370, 290, 170, 90, "nebula-cyan", -28) +
                el(110, 250, 90, 60, "nebula-blue", 10, 0.8) +
                el(600, 330, 80, 60, "nebula-teal", -10, 0.6) +
                el(300, 330, 90, 50, "nebula-teal", -20, 0.7) + "</g>")
    # fine bright filaments near the heart and in the lobes
    body.append('<g filter="url(#nebula-fine)">' +
                el(370, 288, 200, 100, "nebula-cyan", -28) +
                el(545, 170, 120, 65, "nebula-cyan", -35, 0.8) +
                el(180, 400, 110, 60, "nebula-violet", -10) + "</g>")
    # dark lanes of dust across it
    body.append('<g filter="url(#nebula-dust)" fill="#000006" opacity="0.85">'
                '<path d="M140 338C220 306 300 334 362 304S474 252 566 250L570 266C484 272 424 322 362 330S240 346 146 356Z"/>'
                '<path d="M296 396C356 374 404 384 452 352L458 364C412 396 360 396 302 408Z" opacity="0.8"/>'
                '<path d="M420 160C470 150 520 120 580 118L582 128C520 134 474 166 424 172Z" opacity="0.7"/>'
                '</g>')
    # the bright heart
    body.append(el(370, 286, 90, 50, "nebula-white", -28, 0.8).replace("/>", ' filter="url(#nebula-core)"/>'))
    body.append(el(370, 286, 34, 18, "nebula-white", -28))
    body.extend(stars())
    # bright stars with glow and rays
    for x, y, s in [(72, 50, 40), (600, 146, 44), (502, 452, 36), (161, 456, 28), (404, 134, 32),
                    (646, 286, 28), (28, 288, 24), (288, 508, 24), (239, 199, 22), (590, 510, 20),
                    (457, 317, 26), (120, 230, 20), (352, 262, 18), (384, 300, 16), (330, 40, 22)]:
        body.append(f'<use href="space.svg#space-star" x="{x}" y="{y}" width="{s}" height="{s}"/>')
    return ('<symbol id="nebula-deep-space" viewBox="0 0 700 580" preserveAspectRatio="none">'
            '<g clip-path="url(#nebula-clip)">' + "\n".join(body) + "</g></symbol>")


HEADER = """<svg xmlns="http://www.w3.org/2000/svg">
<!-- Photograph-like deep space: a glowing blue nebula with bright stars on black, the
     ground of the title picture and the grade pictures. Made by ../nebula.py; do not edit.
     nebula-deep-space  symbol: it fills the <use> rectangle exactly (stretched to it), so
                        keep that rectangle near 6 : 5
     nebula-*           its gradients, filters and clip -->
<defs>
"""
FOOTER = "</defs>\n</svg>\n"


def text():
    return HEADER + "\n".join(gradients() + filters() +
                               ['<clipPath id="nebula-clip"><rect width="700" height="580"/></clipPath>',
                                nebula()]) + "\n" + FOOTER


if __name__ == "__main__":
    if "--print" in sys.argv[1:]:
        sys.stdout.write(text())
    else:
        with open(TARGET, "w", encoding="utf-8") as out:
            out.write(text())
