#!/usr/bin/env python3
"""Cuts fonts down to the characters the game can show, for the browser build's download.

    subset-fonts.py --out-dir DIR --scan PATH [--scan PATH ...] FONT [FONT ...]

The set is every printable ASCII and Latin-1 character, whatever else appears in the scanned
files (texts in the scene data, string literals in the code, \\uXXXX escapes) and the
replacement glyph, so texts added later in plain Latin script need nothing here, and new
symbols are picked up at the next build. Every name-table entry (the copyright and licence
strings) is kept. Uses fonttools' pyftsubset (Debian package fonttools).

The fonts' own hinting (TrueType instructions and the tables made for them) is left out: the
game asks for light hinting, which FreeType does with its auto-hinter from the outlines alone,
so those instructions are never run and the glyphs come out the same.
"""
import argparse
import os
import re
import subprocess
import sys

TEXT_SUFFIXES = (".cpp", ".h", ".json", ".js", ".html", ".txt")
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")
# Printable ASCII, Latin-1 and U+FFFD, which a renderer may draw for anything missing.
BASE = set(range(0x20, 0x7F)) | set(range(0xA0, 0x100)) | {0xFFFD}


def text_files(path):
    if os.path.isfile(path):
        yield path
        return
    for folder, _, names in os.walk(path):
        for name in sorted(names):
            if name.endswith(TEXT_SUFFIXES):
                yield os.path.join(folder, name)


def characters_in(path):
    with open(path, encoding="utf-8", errors="ignore") as f:
        text = f.read()
    found = {ord(c) for c in text if ord(c) > 0x7F}
    for short, long in ESCAPE.findall(text):
        found.add(int(short or long, 16))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out-dir", required=True)
    parser.add_argument("--scan", action="append", default=[], help="file or folder whose characters are kept")
    parser.add_argument("fonts", nargs="+")
    args = parser.parse_args()
    wanted = set(BASE)
    for path in args.scan:
        for file in text_files(path):
            wanted |= characters_in(file)
    # Control and private-use code points are never drawn.
    wanted = sorted(c for c in wanted if c >= 0x20 and not 0x7F <= c < 0xA0 and not 0xE000 <= c <= 0xF8FF)
    os.makedirs(args.out_dir, exist_ok=True)
    unicodes = os.path.join(args.out_dir, "unicodes.txt")
    with open(unicodes, "w") as f:
        f.write("\n".join("U+%04X" % c for c in wanted) + "\n")
    for font in args.fonts:
        out = os.path.join(args.out_dir, os.path.basename(font))
        result = subprocess.run(["pyftsubset", font, "--unicodes-file=" + unicodes, "--output-file=" + out,
                                 "--layout-features=*", "--name-IDs=*", "--name-languages=*", "--name-legacy",
                                 "--notdef-outline", "--no-glyph-names", "--no-hinting"], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit("subset-fonts: pyftsubset failed on %s:\n%s" % (font, result.stderr))
    print("subset-fonts: %d characters kept in %s" % (len(wanted), ", ".join(map(os.path.basename, args.fonts))))


if __name__ == "__main__":
    main()
