#!/usr/bin/python3
"""Draws the shell's own pictures and animations into assets/.

Pictures are drawn with ImageMagick's drawing primitives and the Inter faces of the system's
fonts-inter package; animations are written as small Bodymovin (Lottie) documents of shape
layers. Run from anywhere: /usr/bin/python3 tools/assets/draw_assets.py
"""

import json
import math
import pathlib
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
IMAGES = ROOT / "assets" / "images"
APP_ICONS = ROOT / "packaging" / "icons"
APP_ID = "com.velorapay.Velorapay"
LOTTIE = ROOT / "assets" / "lottie"
INTER_BOLD = "/usr/share/fonts/opentype/inter/Inter-Bold.otf"

# Palette tokens used here.
PURPLE_500 = "#666AE1"
PURPLE_700 = "#2226AB"
VIOLET_400 = "#C4B1F3"
VIOLET_600 = "#825BE6"
GREY_400 = "#C0C0C9"
GREY_500 = "#A5A5B2"
GREY_700 = "#5F5F6F"
VIOLET_50 = "#F3EFFD"
YELLOW_500 = "#F59E0B"
GREEN_500 = "#22C55E"


def convert(*args):
    subprocess.run(["convert", *args], check=True)


def white_logo():
    # The mark: a ring with a "V" cut through it, then the wordmark.
    convert(
        "-size", "560x128", "xc:none",
        "-fill", "none", "-stroke", "white", "-strokewidth", "10",
        "-draw", "circle 64,64 64,14",
        "-strokewidth", "12", "-draw", "polyline 40,42 64,90 88,42",
        "-stroke", "none", "-fill", "white", "-font", INTER_BOLD, "-pointsize", "68",
        "-annotate", "+138+89", "Velorapay",
        "-strip", str(IMAGES / "white_logo.png"))


def gradient_background():
    # Deep purple in the top-left corner to violet in the bottom-right one, with a soft light
    # spot that keeps large pages from looking flat.
    convert(
        "-size", "960x668", "-define", "gradient:angle=135",
        f"gradient:{PURPLE_700}-{VIOLET_600}",
        "(", "-size", "960x668", "radial-gradient:#FFFFFF40-#FFFFFF00", ")",
        "-compose", "over", "-composite", "-depth", "8", "-strip",
        str(IMAGES / "gradient_background.png"))


def arc_band(cx, cy, radius, width, start_degrees, end_degrees, steps=32):
    """A thick open arc as a filled band: the outer edge out, the inner edge back."""
    def edge(r, reverse):
        indices = range(steps, -1, -1) if reverse else range(steps + 1)
        for i in indices:
            angle = math.radians(start_degrees + (end_degrees - start_degrees) * i / steps)
            yield f"{cx + r * math.cos(angle):.1f},{cy + r * math.sin(angle):.1f}"
    points = [*edge(radius + width / 2, False), *edge(radius - width / 2, True)]
    return "polygon " + " ".join(points)


def no_wifi_shape():
    # Three arcs over a dot, crossed out by one diagonal stroke.
    convert(
        "-size", "240x240", "xc:none",
        "-stroke", "none", "-fill", VIOLET_600,
        "-draw", arc_band(120, 190, 100, 14, 210, 330),
        "-draw", arc_band(120, 190, 60, 14, 215, 325),
        "-draw", "circle 120,190 120,174",
        "-stroke", GREY_700, "-strokewidth", "14", "-draw", "stroke-linecap round line 40,40 200,200",
        "-strip", str(IMAGES / "no-wifi-shape.png"))


def eye(name, crossed):
    # An open eye (almond outline and pupil), crossed out for the hidden state. Drawn in the
    # grey the fields tint their icons with, at three times the 24-unit size they show at.
    commands = ["-size", "72x72", "xc:none", "-fill", "none", "-stroke", GREY_500, "-strokewidth", "5",
                "-draw", "bezier 6,36 22,12 50,12 66,36", "-draw", "bezier 6,36 22,60 50,60 66,36",
                "-fill", GREY_500, "-stroke", "none", "-draw", "circle 36,36 36,26"]
    if crossed:
        commands += ["-stroke", GREY_500, "-strokewidth", "5", "-draw", "stroke-linecap round line 12,12 60,60"]
    convert(*commands, "-strip", str(IMAGES / name))


def wallet_created():
    # A violet wallet with its clasp, and a green badge with a tick over its corner. Drawn at
    # twice the 190-unit size the success page shows it at.
    convert(
        "-size", "380x380", "xc:none",
        "-stroke", "none", "-fill", VIOLET_400, "-draw", "roundrectangle 70,90 290,150 24,24",
        "-fill", VIOLET_600, "-draw", "roundrectangle 50,120 310,300 32,32",
        "-fill", PURPLE_700, "-draw", "roundrectangle 230,180 330,240 20,20",
        "-fill", "white", "-draw", "circle 262,210 262,222",
        "-fill", "#22C55E", "-draw", "circle 300,92 300,42",
        "-fill", "none", "-stroke", "white", "-strokewidth", "14",
        "-draw", "stroke-linecap round stroke-linejoin round polyline 276,92 294,110 326,74",
        "-strip", str(IMAGES / "wallet-succesfully-created.png"))


def line_icon(name, colour_hex, *draws, size=75):
    """A 75-unit line icon (three times the 25-unit height it shows at): round strokes of one
    colour, each draw an ImageMagick primitive, or ("fill", primitive) for a filled shape."""
    commands = ["-size", f"{size}x{size}", "xc:none", "-fill", "none", "-stroke", colour_hex,
                "-strokewidth", "6"]
    for draw in draws:
        if isinstance(draw, tuple):
            commands += ["-fill", colour_hex, "-stroke", "none", "-draw", draw[1],
                         "-fill", "none", "-stroke", colour_hex]
        else:
            commands += ["-draw", f"stroke-linecap round stroke-linejoin round {draw}"]
    convert(*commands, "-strip", str(IMAGES / name))


def dashboard_icons():
    # The side menu's entries, white on the violet column.
    w = "white"
    line_icon("home_dashboard_icon.png", w, "polyline 10,36 37,12 64,36", "polyline 18,30 18,64 56,64 56,30",
              "polyline 31,64 31,46 43,46 43,64")
    line_icon("transactions_dashboard_icon.png", w, "line 12,24 60,24", "polyline 48,12 60,24 48,36",
              "line 63,51 15,51", "polyline 27,39 15,51 27,63")
    line_icon("contacts_dashboard_icon.png", w, "circle 37,26 37,12", "bezier 12,66 14,42 60,42 62,66")
    line_icon("market_dashboard_icon.png", w, "polyline 10,62 10,10", "polyline 10,64 66,64",
              "polyline 18,50 32,34 44,44 62,20", "polyline 52,20 62,20 62,30")
    line_icon("community_dashboard_icon.png", w, "circle 26,28 26,17", "circle 52,30 52,21",
              "bezier 6,64 8,42 44,42 46,64", "bezier 46,50 50,40 68,42 70,60")
    line_icon("news_dasboard_icon.png", w, "roundrectangle 10,12 64,64 6,6", "line 20,26 54,26",
              "line 20,38 54,38", "line 20,50 40,50")
    line_icon("help_dashboard_icon.png", w, "circle 37,37 37,8", "bezier 27,30 27,18 47,18 47,30",
              "bezier 47,30 47,38 37,38 37,46", ("fill", "circle 37,56 37,52"))
    line_icon("settings_dashboard_icon.png", w, "circle 37,37 37,27",
              *[f"line {37 + 20 * math.cos(math.radians(a)):.1f},{37 + 20 * math.sin(math.radians(a)):.1f} "
                f"{37 + 30 * math.cos(math.radians(a)):.1f},{37 + 30 * math.sin(math.radians(a)):.1f}"
                for a in range(0, 360, 45)])
    # The header bar's search field and menu button, in the grey of the fields' icons.
    line_icon("search_icon.png", GREY_500, "circle 31,31 31,12", "line 45,45 64,64")
    line_icon("menu_icon.png", GREY_700, "line 12,20 63,20", "line 12,37 63,37", "line 12,54 63,54")


def market_arrows():
    # The market's change markers: a red triangle pointing down for a fall, a green one
    # pointing up for a rise, at three times the 12-unit size they show at; and the details'
    # back arrow in the grey of the headings.
    convert("-size", "36x36", "xc:none", "-fill", "#EF4444", "-stroke", "#EF4444", "-strokewidth", "4",
            "-draw", "stroke-linejoin round polygon 6,10 30,10 18,28", "-strip", str(IMAGES / "red_vector.png"))
    convert("-size", "36x36", "xc:none", "-fill", "#22C55E", "-stroke", "#22C55E", "-strokewidth", "4",
            "-draw", "stroke-linejoin round polygon 6,26 30,26 18,8", "-strip", str(IMAGES / "green-vector.png"))
    line_icon("back_arrow.png", GREY_700, "line 62,37 14,37", "polyline 34,16 13,37 34,58")


def dashboard_logo():
    # The side menu's logo: the white logo at the column's width.
    convert(str(IMAGES / "white_logo.png"), "-resize", "240x", "-strip",
            str(IMAGES / "desktop_dashboard_logo.png"))


def warning_sign():
    # A rounded amber triangle with a white exclamation mark, at three times the 24-unit size
    # the receive page's warning box shows it at.
    convert(
        "-size", "72x72", "xc:none",
        "-fill", YELLOW_500, "-stroke", YELLOW_500, "-strokewidth", "8",
        "-draw", "stroke-linejoin round polygon 36,8 66,62 6,62",
        "-stroke", "white", "-strokewidth", "7", "-draw", "stroke-linecap round line 36,26 36,44",
        "-fill", "white", "-stroke", "none", "-draw", "circle 36,54 36,50",
        "-strip", str(IMAGES / "warning.png"))


def username_placeholder():
    # A pale violet disc with a person and an "@" badge: the username card's picture, at
    # three times the 48-unit size it shows at.
    convert(
        "-size", "144x144", "xc:none",
        "-stroke", "none", "-fill", VIOLET_50, "-draw", "circle 72,72 72,2",
        "-fill", VIOLET_400, "-draw", "circle 66,54 66,30",
        "-draw", "path 'M 26,116 C 30,84 102,84 106,116 Z'",
        "-fill", VIOLET_600, "-draw", "circle 108,104 108,80",
        "-fill", "white", "-font", INTER_BOLD, "-pointsize", "34", "-gravity", "northwest",
        "-annotate", "+94+82", "@",
        "-strip", str(IMAGES / "create-username-placeholder.png"))


def community_picture():
    # Three people joined by lines, two speech bubbles between them: the community page's
    # picture, at twice the 240-unit height it shows at.
    people = [(240, 150, VIOLET_600), (110, 330, PURPLE_500), (370, 330, VIOLET_400)]
    commands = ["-size", "480x480", "xc:none", "-stroke", "none", "-fill", VIOLET_50,
                "-draw", "circle 240,250 240,20",
                "-fill", "none", "-stroke", GREY_400, "-strokewidth", "8",
                "-draw", "stroke-linecap round line 240,190 120,300",
                "-draw", "stroke-linecap round line 240,190 360,300",
                "-draw", "stroke-linecap round line 150,345 330,345", "-stroke", "none"]
    for x, y, tone in people:
        commands += ["-fill", "white", "-draw", f"circle {x},{y} {x},{y - 58}",
                     "-fill", tone, "-draw", f"circle {x},{y - 14} {x},{y - 36}",
                     "-draw", f"path 'M {x - 36},{y + 40} C {x - 30},{y + 4} {x + 30},{y + 4} {x + 36},{y + 40} Z'"]
    for x, y in [(338, 130), (96, 190)]:
        commands += ["-fill", VIOLET_600, "-draw", f"roundrectangle {x - 44},{y - 28} {x + 44},{y + 28} 20,20",
                     "-draw", f"polygon {x - 16},{y + 26} {x - 4},{y + 26} {x - 20},{y + 44}",
                     "-fill", "white"]
        commands += [item for dx in (-20, 0, 20) for item in ("-draw", f"circle {x + dx},{y} {x + dx},{y + 6}")]
    convert(*commands, "-strip", str(IMAGES / "onboard3.png"))


def history_icons():
    # The transaction categories' badges, violet on the pale disc the rows draw behind them.
    v = VIOLET_600
    line_icon("withdraw-icon.png", v, "line 20,55 55,20", "polyline 28,20 55,20 55,47")
    line_icon("deposit-icon.png", v, "line 55,20 20,55", "polyline 20,28 20,55 47,55")
    line_icon("exchange-icon.png", v, "line 14,26 60,26", "polyline 48,14 60,26 48,38",
              "line 61,49 15,49", "polyline 27,37 15,49 27,61")
    line_icon("nft-icon.png", v, "polygon 37,8 62,22 62,52 37,66 12,52 12,22", "circle 37,37 37,27")
    line_icon("cards-icon.png", v, "roundrectangle 8,16 66,58 6,6", "line 8,30 66,30", "line 18,46 34,46")
    line_icon("buy-icon.png", v, "circle 37,37 37,9", "line 37,24 37,50", "line 24,37 50,37")
    # The status marks of the details dialog and the filter bar's funnel.
    line_icon("time-line-icon.png", YELLOW_500, "circle 37,37 37,10", "polyline 37,22 37,37 48,44")
    line_icon("check-small.png", GREEN_500, "polyline 14,38 30,54 61,21")
    line_icon("filters.png", GREY_700, "polygon 10,14 64,14 43,40 43,60 31,66 31,40")
    # An empty history: a sheet of lines under a magnifying glass, at twice the 240-unit width
    # it shows at.
    convert(
        "-size", "480x400", "xc:none",
        "-stroke", "none", "-fill", VIOLET_50, "-draw", "circle 240,200 240,20",
        "-fill", "white", "-stroke", GREY_400, "-strokewidth", "8",
        "-draw", "roundrectangle 150,70 310,320 18,18",
        "-stroke", VIOLET_400, "-strokewidth", "12",
        *[item for y in (120, 170, 220) for item in ("-draw", f"stroke-linecap round line 185,{y} 275,{y}")],
        "-fill", "none", "-stroke", VIOLET_600, "-strokewidth", "16",
        "-draw", "circle 320,270 320,218",
        "-draw", "stroke-linecap round line 357,307 400,350",
        "-strip", str(IMAGES / "no-transactions-image.png"))


def logo_icon():
    # The service's small mark beside internal contacts: the logo's ring and "V" in white on
    # a violet disc, at three times the 20-unit size it shows at.
    convert(
        "-size", "60x60", "xc:none",
        "-stroke", "none", "-fill", VIOLET_600, "-draw", "circle 30,30 30,1",
        "-fill", "none", "-stroke", "white", "-strokewidth", "4", "-draw", "circle 30,30 30,12",
        "-strokewidth", "5", "-draw", "stroke-linecap round stroke-linejoin round polyline 21,22 30,40 39,22",
        "-strip", str(IMAGES / "logo-icon.png"))


def application_icon():
    # The desktop's icon: the logo's ring and "V" in white on a violet rounded square, drawn
    # once as SVG (the scalable icon) and at each of the usual sizes as PNG from the same
    # figures in a 256-unit box.
    figures = {
        "square": (16, 16, 240, 240, 52),  # x0, y0, x1, y1, corner radius
        "ring": (128, 128, 72),  # centre and radius
        "ring_width": 16,
        "v": [(92, 98), (128, 170), (164, 98)],
        "v_width": 20,
    }
    x0, y0, x1, y1, r = figures["square"]
    cx, cy, radius = figures["ring"]
    points = " ".join(f"{x},{y}" for x, y in figures["v"])
    svg = f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="{VIOLET_600}"/>
  <circle cx="{cx}" cy="{cy}" r="{radius}" fill="none" stroke="white" stroke-width="{figures["ring_width"]}"/>
  <polyline points="{points}" fill="none" stroke="white" stroke-width="{figures["v_width"]}" stroke-linecap="round" stroke-linejoin="round"/>
</svg>
"""
    (APP_ICONS / "scalable").mkdir(parents=True, exist_ok=True)
    (APP_ICONS / "scalable" / f"{APP_ID}.svg").write_text(svg)
    for size in (16, 24, 32, 48, 64, 128, 256, 512):
        k = size / 256
        folder = APP_ICONS / f"{size}x{size}"
        folder.mkdir(parents=True, exist_ok=True)
        scaled = " ".join(f"{x * k:.2f},{y * k:.2f}" for x, y in figures["v"])
        convert(
            "-size", f"{size}x{size}", "xc:none",
            "-stroke", "none", "-fill", VIOLET_600,
            "-draw", f"roundrectangle {x0 * k:.2f},{y0 * k:.2f} {x1 * k:.2f},{y1 * k:.2f} {r * k:.2f},{r * k:.2f}",
            "-fill", "none", "-stroke", "white", "-strokewidth", f"{figures['ring_width'] * k:.2f}",
            "-draw", f"circle {cx * k:.2f},{cy * k:.2f} {cx * k:.2f},{(cy - radius) * k:.2f}",
            "-strokewidth", f"{figures['v_width'] * k:.2f}",
            "-draw", f"stroke-linecap round stroke-linejoin round polyline {scaled}",
            "-strip", str(folder / f"{APP_ID}.png"))


def no_contacts_picture():
    # An address-book card with a person and a plus badge: the empty contact list's picture,
    # at twice the 200-unit height it shows at.
    convert(
        "-size", "400x400", "xc:none",
        "-stroke", "none", "-fill", VIOLET_50, "-draw", "circle 200,200 200,12",
        "-fill", "white", "-stroke", GREY_400, "-strokewidth", "6",
        "-draw", "roundrectangle 110,90 290,310 24,24",
        "-stroke", "none", "-fill", VIOLET_400, "-draw", "circle 200,170 200,128",
        "-draw", "path 'M 140,270 C 146,214 254,214 260,270 Z'",
        "-fill", GREY_400, "-draw", "roundrectangle 96,130 122,146 6,6",
        "-draw", "roundrectangle 96,200 122,216 6,6", "-draw", "roundrectangle 96,270 122,286 6,6",
        "-fill", VIOLET_600, "-draw", "circle 290,300 290,254",
        "-stroke", "white", "-strokewidth", "10",
        "-draw", "stroke-linecap round line 290,278 290,322", "-draw", "stroke-linecap round line 268,300 312,300",
        "-strip", str(IMAGES / "no-contacts-image.png"))


def busy_shadow():
    # The busy overlay's shadow: its 48-unit panel's rounded square in black at a tenth,
    # blurred as a 16-unit drop shadow is, with 32 units about it. Drawn here once: blurred by
    # a shader, it cost the window a run-time shader compiler, an off-screen layer and
    # pipelines the software renderer kept for good.
    convert(
        "-size", "112x112", "xc:none",
        "-fill", "#00000019", "-draw", "roundrectangle 32,32 79,79 6,6",
        "-channel", "A", "-blur", "0x5", "+channel",
        "-strip", str(IMAGES / "busy-shadow.png"))


def colour(hex_rgb):
    value = hex_rgb.lstrip("#")
    return [round(int(value[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [1]


def static(value):
    return {"a": 0, "k": value}


def animated(frames):
    """Keyframes [(time, value), ...]; each one eases into the next."""
    keys = []
    for (t, v), (_, nxt) in zip(frames, frames[1:]):
        keys.append({"t": t, "s": v, "e": nxt,
                     "i": {"x": [0.4] * len(v), "y": [1] * len(v)},
                     "o": {"x": [0.6] * len(v), "y": [0] * len(v)}})
    keys.append({"t": frames[-1][0], "s": frames[-1][1]})
    return {"a": 1, "k": keys}


def transform(position, rotation=static([0]), opacity=static([100]), scale=static([100, 100, 100])):
    return {"o": opacity, "r": rotation, "p": static(position), "a": static([0, 0, 0]), "s": scale}


def group(*items):
    return {"ty": "gr", "it": [*items, {"ty": "tr", "p": static([0, 0]), "a": static([0, 0]),
                                       "s": static([100, 100]), "r": static([0]), "o": static([100])}]}


def ring(size, stroke_hex, width, trim_end=100):
    items = [{"ty": "el", "d": 1, "p": static([0, 0]), "s": static([size, size])}]
    if trim_end < 100:
        items.append({"ty": "tm", "s": static([0]), "e": static([trim_end]), "o": static([0]), "m": 1})
    items.append({"ty": "st", "c": static(colour(stroke_hex)), "o": static([100]), "w": static([width]),
                  "lc": 2, "lj": 2})
    return group(*items)


def dot(x, size, fill_hex):
    return group({"ty": "el", "d": 1, "p": static([x, 0]), "s": static([size, size])},
                 {"ty": "fl", "c": static(colour(fill_hex)), "o": static([100])})


def layer(index, name, frames, ks, shapes):
    return {"ddd": 0, "ind": index, "ty": 4, "nm": name, "sr": 1, "ks": ks, "ao": 0,
            "shapes": shapes, "ip": 0, "op": frames, "st": 0, "bm": 0}


def document(name, size, frames, layers):
    return {"v": "5.5.2", "fr": 60, "ip": 0, "op": frames, "w": size, "h": size, "nm": name,
            "ddd": 0, "assets": [], "layers": layers}


def write(name, doc):
    (LOTTIE / name).write_text(json.dumps(doc, separators=(",", ":")) + "\n")


def loading_animation():
    # A violet arc chasing round a pale ring, one turn a second.
    c = [50, 50, 0]
    write("lottie-loading-animation.json", document("loading", 100, 60, [
        layer(1, "arc", 60, transform(c, rotation=animated([(0, [0]), (60, [360])])),
              [ring(70, VIOLET_600, 10, trim_end=30)]),
        layer(2, "track", 60, transform(c), [ring(70, VIOLET_400, 10)]),
    ]))


def splash_animation():
    # The mark's ring drawing in and breathing, with a dot that fades in at its centre.
    c = [200, 200, 0]
    write("lottie-splash.json", document("splash", 400, 120, [
        layer(1, "centre", 120, transform(c, opacity=animated([(0, [0]), (40, [100]), (120, [100])])),
              [dot(0, 60, VIOLET_600)]),
        layer(2, "ring", 120, transform(c, scale=animated([(0, [80, 80, 100]), (60, [100, 100, 100]),
                                                           (120, [80, 80, 100])]),
                                        rotation=animated([(0, [0]), (120, [360])])),
              [ring(220, PURPLE_500, 18, trim_end=75)]),
    ]))


def send_progress_animation():
    # Three dots that light up in turn, under a slowly turning ring.
    c = [150, 150, 0]
    dots = []
    for i, x in enumerate((-50, 0, 50)):
        start = i * 20
        dots.append(layer(i + 1, f"dot{i + 1}", 90,
                          transform(c, opacity=animated([(0, [30]), (start, [30]), (start + 15, [100]),
                                                         (start + 40, [30]), (90, [30])])),
                          [dot(x, 28, VIOLET_600)]))
    ring_layer = layer(4, "ring", 90, transform(c, rotation=animated([(0, [0]), (90, [360])])),
                       [ring(240, PURPLE_500, 12, trim_end=60)])
    write("lottie-send-loading.json", document("send loading", 300, 90, [*dots, ring_layer]))


if __name__ == "__main__":
    IMAGES.mkdir(parents=True, exist_ok=True)
    LOTTIE.mkdir(parents=True, exist_ok=True)
    white_logo()
    gradient_background()
    no_wifi_shape()
    eye("eye_icon.png", crossed=False)
    eye("eye_closed_icon.png", crossed=True)
    wallet_created()
    dashboard_icons()
    market_arrows()
    dashboard_logo()
    warning_sign()
    username_placeholder()
    community_picture()
    history_icons()
    logo_icon()
    application_icon()
    no_contacts_picture()
    busy_shadow()
    loading_animation()
    splash_animation()
    send_progress_animation()
