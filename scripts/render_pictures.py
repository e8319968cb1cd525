"""Renders the picture manifest (client/res/pictures.txt, which describes its own format) into a Qt resource tree."""

import argparse
import hashlib
import io
import math
import re
import shlex
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.sax.saxutils import escape

from PIL import Image

FONTS = "Microsoft YaHei, WenQuanYi Micro Hei, sans-serif"
FORMULA_NAMES = {name: getattr(math, name) for name in ("sin", "cos", "pi", "floor")}


@dataclass
class Picture:
    path: str
    width: int
    height: int
    source: str
    options: dict

    def number(self, name, default):
        return float(self.options.get(name, default))

    def numbers(self, name, default):
        return [float(value) for value in self.options[name].split(",")] if name in self.options else default


def read_manifest(manifest):
    looks, pictures = {}, {}
    for line in manifest.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, *words = shlex.split(line)
        words = [each for word in words for each in looks.get(word, [word])]
        if name.startswith("@"):
            looks[name] = words
        elif name in pictures:
            sys.exit(f"{manifest}: {name} is listed twice")
        else:
            size, source, *options = words
            width, height = map(int, size.split("x"))
            pictures[name] = Picture(name, width, height, source, dict(each.split("=", 1) for each in options))
    return list(pictures.values())


def nested(svg, x, y, width, height, colour, stretch=False):
    """A whole SVG document as an element that fills the given box."""
    attributes, body = re.search(r"<svg\b([^>]*)>(.*)</svg>", svg, re.S).groups()
    view_box = re.search(r'viewBox="[^"]*"', attributes)[0]
    fill = 'fill="currentColor"' if "currentColor" in attributes else ""
    fit = "none" if stretch else "xMidYMid"
    return (f'<svg x="{x}" y="{y}" width="{width}" height="{height}" {view_box} preserveAspectRatio="{fit}" '
            f'overflow="visible" color="{colour}" {fill}>{body}</svg>')


def plate(picture, x, y, width, height):
    options = picture.options
    radius = picture.number("radius", 0)
    line = picture.number("line", 1) if "border" in options else 0
    colours = options.get("bg", "none").split("..")
    gradient = (f'<linearGradient id="plate" x2="1" y2="1"><stop stop-color="{colours[0]}"/>'
                f'<stop offset="1" stop-color="{colours[-1]}"/></linearGradient>')
    fill = "url(#plate)" if len(colours) > 1 else colours[0]
    box = (f'x="{x + line / 2}" y="{y + line / 2}" width="{width - line}" height="{height - line}" '
           f'rx="{min(radius, min(width, height) / 2)}"')
    shadow = ""
    if "shadow" in options:
        blur = picture.number("shadow", 0)
        shadow = (f'<filter id="shade" x="-50%" y="-50%" width="200%" height="200%">'
                  f'<feGaussianBlur stdDeviation="{blur / 2}"/></filter>'
                  f'<rect {box} transform="translate(0 {blur / 4})" opacity="0.3" filter="url(#shade)"/>')
    return f'{gradient}{shadow}<rect {box} fill="{fill}" stroke="{options.get("border", "none")}" stroke-width="{line}"/>'


def caption(picture, x, y):
    options = picture.options
    size = picture.number("text-size", 12)
    x, y = picture.numbers("text-at", [x, y])
    return (f'<text x="{x}" y="{y + size * 0.36}" text-anchor="middle" font-size="{size}" '
            f'fill="{options.get("text-color", options.get("color", "#666666"))}">{escape(options["text"])}</text>')


class Renderer:
    def __init__(self, arguments):
        self.folder = arguments.manifest.parent
        self.output = arguments.output
        self.icons = arguments.icons
        self.rsvg_convert = arguments.rsvg_convert

    def drawing(self, picture, name, time):
        """One of our own SVGs, with each {{formula}} worked out."""
        names = {**FORMULA_NAMES, **picture.options, "t": time, "w": picture.width, "h": picture.height}
        text = (self.folder / "svg" / f"{name}.svg").read_text(encoding="utf-8")
        return re.sub(r"\{\{(.*?)\}\}", lambda formula: str(eval(formula[1], dict(names))), text)

    def compose(self, picture, time):
        left, top, right, bottom = picture.numbers("inset", [0, 0, 0, 0])
        width, height = picture.width - left - right, picture.height - top - bottom
        x, y = left + width / 2, top + height / 2
        colour = picture.options.get("color", "#666666")
        kind, _, name = picture.source.partition(":")

        layers = [plate(picture, left, top, width, height)]
        if kind == "svg":
            layers.append(nested(self.drawing(picture, name, time), left, top, width, height, colour, stretch=True))
        elif kind == "icon":
            size = picture.number("size", min(width, height) * (0.6 if "bg" in picture.options else 0.85))
            centre_x, centre_y = picture.numbers("at", [x, y])
            icon = (self.icons / f"{name}.svg").read_text(encoding="utf-8")
            layers.append(nested(icon, centre_x - size / 2, centre_y - size / 2, size, size, colour))
        elif kind != "plate":
            raise ValueError(f"unknown source {picture.source}")
        if "text" in picture.options:
            layers.append(caption(picture, x, y))
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{picture.width}" height="{picture.height}" font-family="{FONTS}">'
                f'<g opacity="{picture.number("opacity", 1)}">{"".join(layers)}</g></svg>')

    def rasterise(self, svg, scale):
        png = subprocess.run([self.rsvg_convert, "--zoom", str(scale)], input=svg.encode(),
                             stdout=subprocess.PIPE, check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGBA")

    def render(self, picture):
        """The picture's file, named after its content so that an unchanged picture is not rendered again."""
        count = int(picture.number("frames", 1))
        frames = [self.compose(picture, index / count) for index in range(count)]
        digest = hashlib.sha1(repr((picture, frames)).encode() + Path(__file__).read_bytes()).hexdigest()
        target = self.output / "rendered" / (digest + Path(picture.path).suffix)
        if not target.exists():
            unfinished = target.with_name("unfinished-" + target.name)
            save(picture, [self.rasterise(frame, picture.number("scale", 2)) for frame in frames], unfinished)
            unfinished.replace(target)
        return target


def gif_frame(image):
    """GIF knows only opaque and clear pixels; palette entry 255 is the clear one."""
    frame = image.convert("RGB").quantize(255)
    frame.paste(255, mask=image.getchannel("A").point(lambda alpha: 255 if alpha < 128 else 0))
    return frame


def save(picture, images, target):
    if target.suffix == ".gif":
        first, *others = map(gif_frame, images)
        repeat = {} if picture.options.get("loop") == "no" else {"loop": 0}
        first.save(target, save_all=True, append_images=others, duration=int(picture.number("delay", 80)),
                   transparency=255, disposal=2, optimize=False, **repeat)
    elif target.suffix == ".jpg":
        Image.alpha_composite(Image.new("RGBA", images[0].size, "white"), images[0]).convert("RGB").save(target, quality=92)
    elif target.suffix == ".ico":
        images[0].save(target, sizes=[(side, side) for side in (16, 32, 48, 64, 128)], bitmap_format="bmp")
    else:
        images[0].save(target)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("manifest", type=Path)
    parser.add_argument("output", type=Path)
    result = parser.add_mutually_exclusive_group(required=True)
    result.add_argument("--name", help="render all pictures and list them in NAME.qrc")
    result.add_argument("--single", nargs=2, metavar=("PATH", "FILE"), help="render just one picture, into FILE")
    parser.add_argument("--icons", type=Path, required=True)
    parser.add_argument("--rsvg-convert", required=True)
    arguments = parser.parse_args()
    renderer = Renderer(arguments)
    (arguments.output / "rendered").mkdir(parents=True, exist_ok=True)
    pictures = read_manifest(arguments.manifest)

    if arguments.single:
        path, file = arguments.single
        shutil.copyfile(renderer.render({picture.path: picture for picture in pictures}[path]), file)
        return

    def entry(picture):
        try:
            return picture.path, renderer.render(picture)
        except Exception as error:
            sys.exit(f"{arguments.manifest}: {picture.path}: {error!r}")

    with ThreadPoolExecutor() as pool:
        entries = list(pool.map(entry, pictures))
    files = renderer.folder / "files"
    entries += [(file.relative_to(files).as_posix(), file) for file in sorted(files.rglob("*")) if file.is_file()]

    rows = "".join(f'<file alias="{escape(path)}">{escape(file.as_posix())}</file>\n' for path, file in entries)
    collection = f'<RCC><qresource prefix="/{arguments.name}">\n{rows}</qresource></RCC>\n'
    (arguments.output / f"{arguments.name}.qrc").write_text(collection, encoding="utf-8")


if __name__ == "__main__":
    main()
