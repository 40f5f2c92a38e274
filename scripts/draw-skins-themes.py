#!/usr/bin/env python3
"""Draws the tube skins and background themes beyond the first ones into resources/.

Every skin keeps skin 1's glass (its inner outline M15 22 L15 340 A45 45 0 0 0 105 340 L105 22),
so the liquid curves recorded for that outline fit all of them; a skin only adds its frame,
collar and cap outside the inside of the glass. Themes are the plank wall of theme 1 in other
woods. Run from the repository root; it rewrites the files it makes.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent / "resources"
SKINS = ROOT / "SkinGamePlay"
INNER = "M15 22 L15 340 A45 45 0 0 0 105 340 L105 22 Z"
OUTER = "M8 22 L8 340 A52 52 0 0 0 112 340 L112 22 Z"
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{box}">\n'


def gradient(name, stops, across=False):
    """A linear gradient, top to bottom or (across) left to right; stops are (offset, colour)
    or (offset, colour, opacity)."""
    x2, y2 = ("1", "0") if across else ("0", "1")
    rows = "".join(f'      <stop offset="{stop[0]}" stop-color="{stop[1]}"' +
                   (f' stop-opacity="{stop[2]}"' if len(stop) > 2 else "") + "/>\n"
                   for stop in stops)
    return (f'    <linearGradient id="{name}" x1="0" y1="0" x2="{x2}" y2="{y2}">\n{rows}'
            "    </linearGradient>\n")


def picture(w, h, defs, body):
    """An SVG file of w x h units with its gradients and drawing."""
    return (HEAD.format(w=w, h=h, box=f"0 0 {w} {h}") + "  <defs>\n" + defs + "  </defs>\n" +
            body + "</svg>\n")


def back(tint):
    return picture(120, 400, gradient("tint", [("0", tint, "0.30"), ("0.45", tint, "0.10"),
                                               ("1", tint, "0.24")], across=True),
                   f'''  <path d="M14 26 L14 340 A46 46 0 0 0 106 340 L106 26 Z" fill="#2a1405" fill-opacity="0.18" transform="translate(5 6)"/>
  <path d="{INNER}" fill="url(#tint)"/>
''')


GLASS = f'''  <path fill="url(#edge)" fill-rule="evenodd" d="{OUTER} {INNER}"/>
  <path d="M22 40 L22 330 Q22 352 30 366" fill="none" stroke="url(#shine)" stroke-width="9" stroke-linecap="round"/>
  <path d="M24 44 L24 320" stroke="#ffffff" stroke-opacity="0.85" stroke-width="2.5" stroke-linecap="round"/>
  <path d="M95 60 L95 150" stroke="#ffffff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>
'''


def gradients(light, mid, dark, name):
    return (gradient(name, [("0", dark), ("0.35", light), ("0.7", mid), ("1", dark)], across=True) +
            gradient(name + "V", [("0", light), ("0.55", mid), ("1", dark)]))


GLASS_DEFS = (gradient("shine", [("0", "#ffffff", "0"), ("0.35", "#ffffff", "0.75"),
                                 ("1", "#ffffff", "0")], across=True) +
              gradient("edge", [("0", "#e8f6ff", "0.95"), ("0.5", "#e8f6ff", "0.55"),
                                ("1", "#e8f6ff", "0.9")], across=True))

# The part under the glass's round bottom, up to `top`, leaving the inside free.
def cradle(top, bottom, left=0, right=120):
    return (f"M{left} {top} L15 {top} L15 340 A45 45 0 0 0 105 340 L105 {top} L{right} {top} "
            f"L{right} {bottom} L{left} {bottom} Z")


def carved_front():
    ink = "#4e2a0c"
    return picture(120, 400, GLASS_DEFS + gradients("#d9a066", "#b07238", "#7a4a1e", "wood"),
                   GLASS + f'''  <!-- side posts, outside the inside of the glass -->
  <rect x="1.5" y="30" width="13" height="330" rx="5" fill="url(#wood)" stroke="{ink}" stroke-width="2.5"/>
  <rect x="105.5" y="30" width="13" height="330" rx="5" fill="url(#wood)" stroke="{ink}" stroke-width="2.5"/>
  <path d="M8 60 L8 120 M8 180 L8 300 M112 80 L112 200 M112 250 L112 330" stroke="#6b3d15" stroke-opacity="0.5" stroke-width="1.6"/>
  <g fill="#5a3210" fill-opacity="0.55"><circle cx="8" cy="150" r="2.5"/><circle cx="112" cy="225" r="2.5"/></g>
  <!-- the cradle under the bottom -->
  <path d="{cradle(352, 398, 1.5, 118.5)}" fill="url(#woodV)" stroke="{ink}" stroke-width="2.5" stroke-linejoin="round"/>
  <path d="M6 372 C14 380 20 386 30 390 M90 390 C100 386 106 380 114 372" fill="none" stroke="#6b3d15" stroke-opacity="0.5" stroke-width="1.6"/>
  <!-- the collar round the rim -->
  <rect x="0" y="8" width="120" height="24" rx="8" fill="url(#woodV)" stroke="{ink}" stroke-width="2.5"/>
  <path d="M6 16 C30 13 60 19 114 15 M8 25 C40 27 80 22 112 26" fill="none" stroke="#6b3d15" stroke-opacity="0.5" stroke-width="1.6"/>
  <rect x="10" y="11.5" width="58" height="3.5" rx="1.7" fill="#ffe2b8" fill-opacity="0.6"/>
''')


def carved_cap():
    return picture(140, 56, gradient("wood", [("0", "#b9814c"), ("0.5", "#8f5a2a"), ("1", "#5e3512")]),
                   '''  <rect x="22" y="30" width="96" height="22" rx="5" fill="#6e4018"/>
  <path d="M3 36 L3 24 C3 10 30 4 70 4 C110 4 137 10 137 24 L137 36 Z" fill="url(#wood)" stroke="#3e1f08" stroke-width="3" stroke-linejoin="round"/>
  <ellipse cx="70" cy="10" rx="14" ry="5" fill="#b9814c" stroke="#3e1f08" stroke-width="2"/>
  <path d="M10 28 L130 28" stroke="#3e1f08" stroke-opacity="0.55" stroke-width="2"/>
  <path d="M20 20 C50 16 90 16 120 20" fill="none" stroke="#3e1f08" stroke-opacity="0.4" stroke-width="1.8"/>
  <rect x="24" y="12" width="40" height="3.5" rx="1.7" fill="#ffe2b8" fill-opacity="0.55"/>
''')


def copper_front():
    ink = "#5a2a12"
    return picture(120, 400, GLASS_DEFS + gradients("#f0b27a", "#c8743e", "#7e3f1a", "copper"),
                   GLASS + f'''  <path d="{OUTER}" fill="none" stroke="#5b7d8a" stroke-opacity="0.55" stroke-width="1.5"/>
  <!-- band clips on the wall at two heights -->
  <g fill="url(#copper)" stroke="{ink}" stroke-width="2">
    <rect x="3" y="112" width="14" height="14" rx="3"/>
    <rect x="103" y="112" width="14" height="14" rx="3"/>
    <rect x="3" y="244" width="14" height="14" rx="3"/>
    <rect x="103" y="244" width="14" height="14" rx="3"/>
  </g>
  <g fill="#ffe0b8" fill-opacity="0.8"><circle cx="10" cy="119" r="2"/><circle cx="110" cy="119" r="2"/><circle cx="10" cy="251" r="2"/><circle cx="110" cy="251" r="2"/></g>
  <!-- the copper cup round the bottom -->
  <path d="M5 318 L15 318 L15 340 A45 45 0 0 0 105 340 L105 318 L115 318 L115 340 A55 55 0 0 1 5 340 Z" fill="url(#copper)" stroke="{ink}" stroke-width="2.2" stroke-linejoin="round"/>
  <path d="M9 352 A51 51 0 0 0 30 384" fill="none" stroke="#ffe0b8" stroke-opacity="0.6" stroke-width="2" stroke-linecap="round"/>
  <!-- the copper collar -->
  <rect x="1" y="9" width="118" height="20" rx="6" fill="url(#copper)" stroke="{ink}" stroke-width="2.2"/>
  <path d="M1 19 L119 19" stroke="{ink}" stroke-opacity="0.45" stroke-width="1.5"/>
  <rect x="8" y="12" width="62" height="3" rx="1.5" fill="#ffe0b8" fill-opacity="0.8"/>
  <g fill="{ink}" fill-opacity="0.7"><circle cx="12" cy="24" r="1.8"/><circle cx="60" cy="24" r="1.8"/><circle cx="108" cy="24" r="1.8"/></g>
''')


def copper_cap():
    return picture(140, 56,
                   gradient("cork", [("0", "#e3b27c"), ("1", "#a8713f")]) +
                   gradient("copper", [("0", "#f0b27a"), ("0.5", "#c8743e"), ("1", "#7e3f1a")]),
                   '''  <rect x="24" y="28" width="92" height="24" rx="5" fill="url(#cork)" stroke="#6b3d15" stroke-width="2"/>
  <g fill="#7a4a1e" fill-opacity="0.45"><circle cx="40" cy="42" r="2"/><circle cx="62" cy="46" r="1.6"/><circle cx="88" cy="40" r="2.2"/><circle cx="104" cy="47" r="1.5"/></g>
  <rect x="3" y="6" width="134" height="28" rx="9" fill="url(#copper)" stroke="#5a2a12" stroke-width="3"/>
  <path d="M3 20 L137 20" stroke="#5a2a12" stroke-opacity="0.45" stroke-width="1.8"/>
  <g fill="#5a2a12" fill-opacity="0.7"><circle cx="16" cy="27" r="2"/><circle cx="70" cy="27" r="2"/><circle cx="124" cy="27" r="2"/></g>
  <rect x="14" y="9.5" width="72" height="4" rx="2" fill="#ffe0b8" fill-opacity="0.8"/>
''')


def strip_svg(text):
    """The drawing of an SVG file without its <svg> element."""
    body = re.sub(r"^<svg[^>]*>\n?", "", text.strip())
    return re.sub(r"</svg>\s*$", "", body)


def prefixed(text, prefix):
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)


def display_model(skin_id):
    """The skin as the screens show it: back, three colours, front and cap in one picture."""
    part = lambda name: prefixed(strip_svg((SKINS / f"Beaker {skin_id} {name}.svg").read_text()), name)
    colours = [("#e0523a", 300), ("#3f8fd2", 220), ("#f2c03c", 140)]
    liquid = "".join(f'<rect x="0" y="{y}" width="120" height="{400 - y if i == 0 else 80}" fill="{c}"/>'
                     for i, (c, y) in enumerate(colours))
    # The cap rests on the rim as on the board: 130 x 52 units, centred 194 above the middle.
    return (HEAD.format(w=144, h=424, box="-12 -24 144 424") + part("back") +
            f'<clipPath id="inside"><path d="{INNER}"/></clipPath>\n'
            f'<g clip-path="url(#inside)">{liquid}</g>\n' + part("front") +
            f'<svg x="-5" y="-20" width="130" height="52" viewBox="0 0 140 56">{part("cap")}</svg>\n'
            "</svg>\n")


THEME_WOODS = {
    # plank fills, dark grain, light grain, seams, glow
    "honey": (["#cf9455", "#c68a4a", "#c48b4e", "#bb7f43", "#b77b40", "#b3773b"],
              ["#5a3412", "#6a3e18", "#7a4a20", "#663a16"], "#ecb676", "#4a2a0e", "#ffe8bc"),
    "walnut": (["#74492a", "#6b4323", "#6f4627", "#633e1f", "#603c1d", "#5b381b"],
               ["#2a1608", "#331b0a", "#3b200c", "#2f1909"], "#a47448", "#1c0e04", "#f0c890"),
    "birch": (["#ead3a8", "#e3caa0", "#e6cfa5", "#dcc296", "#d8be91", "#d4b98b"],
              ["#8a6a44", "#94734c", "#9e7d55", "#8f6e47"], "#fff6e2", "#7a5a36", "#fff6dc"),
}
THEME1_FILLS = ["#c1844a", "#b8793f", "#b67a42", "#ad6f38", "#a96c35", "#a5672f"]
THEME1_DARK = ["#4e2b0c", "#5e3512", "#6e4018", "#5a3110"]


def recoloured(text, wood):
    fills, dark, light, seam, glow = THEME_WOODS[wood]
    table = dict(zip(THEME1_FILLS, fills))
    table.update(zip(THEME1_DARK, dark))
    table.update({"#e0a468": light, "#3e1f08": seam, "#ffe3b0": glow})
    return re.sub("|".join(map(re.escape, table)), lambda m: table[m.group(0)], text)


def main():
    (SKINS / "Beaker 2 back.svg").write_text(back("#fff0dc"))
    (SKINS / "Beaker 2 front.svg").write_text(carved_front())
    (SKINS / "Beaker 2 cap.svg").write_text(carved_cap())
    (SKINS / "Beaker 3 back.svg").write_text(back("#f4fbff"))
    (SKINS / "Beaker 3 front.svg").write_text(copper_front())
    (SKINS / "Beaker 3 cap.svg").write_text(copper_cap())
    (ROOT / "SkinTube").mkdir(exist_ok=True)
    for skin_id in (1, 2, 3):
        (ROOT / "SkinTube" / f"{skin_id}.svg").write_text(display_model(skin_id))

    planks = (ROOT / "ThemeGamePlay" / "bg1.svg").read_text()
    (ROOT / "Theme").mkdir(exist_ok=True)
    (ROOT / "Theme" / "bg1_A.svg").write_text(planks)
    (ROOT / "Theme" / "bg1_B.svg").write_text(recoloured(planks, "honey"))
    for theme_id, wood in ((2, "walnut"), (3, "birch")):
        picture = recoloured(planks, wood)
        (ROOT / "Theme" / f"bg{theme_id}.svg").write_text(picture)
        (ROOT / "ThemeGamePlay" / f"bg{theme_id}.svg").write_text(picture)


if __name__ == "__main__":
    main()
