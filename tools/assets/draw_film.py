#!/usr/bin/python3
"""Draws the onboarding film into assets/videos/onboard-intro.mp4.

The white logo grows in over the purple gradient background, then "Send." "Receive." "Hold."
fade in one after another under it, and the picture holds until the end. Every frame is drawn
with ImageMagick (`convert`) from the project's own pictures (assets/images, drawn by
draw_assets.py) and the Inter faces of the system's fonts-inter package; ffmpeg encodes them.

Needs, besides ImageMagick and fonts-inter: ffmpeg (apt-get install ffmpeg). ffmpeg is only
needed to re-make the film, so it is not one of the packages tools/install-deps.sh installs.
The client shows the film until the playback enters its last whole second before the
duration's whole-second mark, so what matters is on screen well before 6 s.
Run from anywhere: /usr/bin/python3 tools/assets/draw_film.py
"""

import pathlib
import shutil
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
IMAGES = ROOT / "assets" / "images"
FILM = ROOT / "assets" / "videos" / "onboard-intro.mp4"
INTER_SEMIBOLD = "/usr/share/fonts/opentype/inter/Inter-SemiBold.otf"

WIDTH, HEIGHT = 960, 668  # the background picture's own size
FPS = 24
SECONDS = 7.5

# Palette tokens used here.
WHITE = "#FFFFFF"
VIOLET_400 = "#C4B1F3"

LOGO_WIDTH = 440
LOGO_IN = (0.2, 1.4)  # seconds: from invisible and a little small to full size
WORDS = [("Send.", WHITE, 1.8), ("Receive.", WHITE, 2.6), ("Hold.", VIOLET_400, 3.4)]
WORD_FADE = 0.6  # seconds each word takes to fade in and rise into place
WORD_RISE = 14  # pixels
WORD_GAP = 28  # pixels between the words


def run(*args):
    subprocess.run(args, check=True)


def convert(*args):
    run("convert", *args)


def size_of(path):
    out = subprocess.run(["identify", "-format", "%w %h", str(path)], check=True, capture_output=True, text=True)
    w, h = out.stdout.split()
    return int(w), int(h)


def ease_out(t):
    """0 before the start, 1 after the end, a cubic ease-out between."""
    t = min(max(t, 0.0), 1.0)
    return 1 - (1 - t) ** 3


def progress(seconds, start, length):
    return ease_out((seconds - start) / length)


def draw_layers(work):
    """The pieces every frame is composed of: the background, the logo and one picture per word."""
    background = work / "background.png"
    convert(str(IMAGES / "gradient_background.png"), "-resize", f"{WIDTH}x{HEIGHT}^",
            "-gravity", "center", "-extent", f"{WIDTH}x{HEIGHT}", "-type", "TrueColor", str(background))
    # The logo picture has room to spare on its right; trimmed, it centres on what is drawn.
    logo = work / "logo.png"
    convert(str(IMAGES / "white_logo.png"), "-trim", "+repage", str(logo))
    words = []
    for i, (text, fill, start) in enumerate(WORDS):
        path = work / f"word{i}.png"
        convert("-background", "none", "-fill", fill, "-font", INTER_SEMIBOLD, "-pointsize", "46",
                f"label:{text}", str(path))
        words.append((path, size_of(path), start))
    return background, (logo, size_of(logo)), words


def frame_args(seconds, background, logo, words):
    """The convert arguments that compose the frame at the given time."""
    args = [str(background)]
    logo_path, (logo_w, logo_h) = logo
    shown = progress(seconds, LOGO_IN[0], LOGO_IN[1] - LOGO_IN[0])
    if shown > 0:
        width = round(LOGO_WIDTH * (0.9 + 0.1 * shown))
        height = round(width * logo_h / logo_w)
        x, y = (WIDTH - width) // 2, round(HEIGHT * 0.40) - height // 2
        args += ["(", str(logo_path), "-resize", f"{width}x{height}!",
                 "-channel", "A", "-evaluate", "multiply", f"{shown:.3f}", "+channel", ")",
                 "-geometry", f"+{x}+{y}", "-composite"]
    line_width = sum(w for _, (w, _), _ in words) + WORD_GAP * (len(words) - 1)
    x = (WIDTH - line_width) // 2
    for path, (w, h), start in words:
        shown = progress(seconds, start, WORD_FADE)
        if shown > 0:
            y = round(HEIGHT * 0.58) + round(WORD_RISE * (1 - shown))
            args += ["(", str(path), "-channel", "A", "-evaluate", "multiply", f"{shown:.3f}", "+channel", ")",
                     "-geometry", f"+{x}+{y}", "-composite"]
        x += w + WORD_GAP
    return args


def draw_frames(work):
    background, logo, words = draw_layers(work)
    frames = round(SECONDS * FPS)
    previous = None
    for n in range(frames):
        args = frame_args(n / FPS, background, logo, words)
        path = work / f"frame{n:04d}.png"
        if args == previous:  # nothing moves: the same picture again
            shutil.copyfile(work / f"frame{n - 1:04d}.png", path)
        else:
            convert(*args, "-type", "TrueColor", str(path))
        previous = args


def encode(work):
    FILM.parent.mkdir(parents=True, exist_ok=True)
    # H.264 in MP4, 4:2:0 and the main profile so that every common decoder plays it; the index
    # goes first so that playback can start before the whole file has been read; no sound.
    run("ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i", str(work / "frame%04d.png"),
        "-c:v", "libx264", "-profile:v", "main", "-preset", "veryslow", "-crf", "24", "-tune", "animation",
        "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-an", "-map_metadata", "-1", str(FILM))


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        draw_frames(work)
        encode(work)
