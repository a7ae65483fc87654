#!/usr/bin/env python3
"""Writes THIRD-PARTY-NOTICES.txt for the browser build: every library linked into the wasm and
every font in its data package, with its version, copyright and licence text.

    third-party-notices.py --src build-web/src --out SITE/THIRD-PARTY-NOTICES.txt

The text comes from the Debian packages' own machine-readable copyright files (DEP-5): those
of the source packages the libraries were built from (build-web/src/NAME-VERSION/debian/
copyright), and of the installed emscripten and fonts-dejavu-core packages for the toolchain's
runtime and the fonts. Of each library's file the paragraphs for the code that is compiled
in are kept (the whole tree, the sources, the headers, the runtime's system libraries), with
every licence they name; build scripts, tests and packaging files are left out.
"""
import argparse
import glob
import os
import re
import subprocess
import sys

# (title, Debian package, how it is shipped): built from a source package in --src.
LIBRARIES = (
    ("SDL2", "libsdl2", "linked into sudoku.wasm"),
    ("SDL2_ttf", "libsdl2-ttf", "linked into sudoku.wasm"),
    ("SDL2_mixer", "libsdl2-mixer", "linked into sudoku.wasm"),
    ("FreeType", "freetype", "linked into sudoku.wasm"),
)
# Installed packages: the toolchain's runtime and the fonts.
INSTALLED = (
    ("Emscripten runtime (JavaScript runtime, libc, libc++, compiler-rt)", "emscripten",
     "linked into sudoku.wasm and sudoku.js"),
    ("DejaVu fonts (DejaVuSans.ttf, DejaVuSans-Bold.ttf)", "fonts-dejavu-core",
     "in sudoku.data, cut down to the characters the game shows"),
)
# The credit FreeType's licence asks for in the documentation; the year is the newest one of
# the copyright of its whole tree.
FREETYPE_CREDIT = ("Portions of this software are copyright (C) {year} The FreeType Project "
                   "(www.freetype.org). All rights reserved.")
SHIPPED_PATTERN = re.compile(r"^(\*|src/|include/|system/)")


def paragraphs(text):
    """DEP-5 paragraphs as (fields, raw text); a field's value keeps its continuation lines."""
    for raw in re.split(r"\n[ \t]*\n", text.strip("\n")):
        fields, key = {}, None
        for line in raw.split("\n"):
            if line[:1] in (" ", "\t") and key:
                fields[key] += "\n" + line
            elif ":" in line and not line.startswith("#"):
                key, value = line.split(":", 1)
                key = key.strip()
                fields[key] = value.strip()
        if fields:
            yield fields, raw


def licence_names(expression):
    """The licence short names in a License field's first line ("MIT or GPL-2+ with X")."""
    first = expression.split("\n", 1)[0]
    return {name for name in re.split(r"\s+(?:or|and)\s+|[(),]", first, flags=re.IGNORECASE)
            if name.strip() and not name.lower().startswith("with")}


def shipped_part(text):
    """The header, the Files paragraphs for compiled-in code, and the licences they name."""
    parts = list(paragraphs(text))
    kept, named = [], set()
    standalone = {}
    for fields, raw in parts:
        if "Files" in fields:
            patterns = fields["Files"].split()
            if any(SHIPPED_PATTERN.match(p) for p in patterns):
                kept.append(raw)
                # A Files paragraph with its own licence text carries it; otherwise it names one.
                if "\n" not in fields.get("License", "").strip("\n"):
                    named |= licence_names(fields.get("License", ""))
        elif "License" in fields and "Format" not in fields:
            for name in licence_names(fields["License"]):
                standalone.setdefault(name.strip(), raw)
    header = parts[0][1] if parts and "Format" in parts[0][0] else ""
    licences = [standalone[n.strip()] for n in sorted(named) if n.strip() in standalone]
    unique = list(dict.fromkeys(licences))
    return "\n\n".join([p for p in [header] if p] + kept + unique)


def newest_year(text):
    whole = next((f for f, _ in paragraphs(text) if f.get("Files", "").split() == ["*"]), {})
    years = re.findall(r"\b(?:19|20)\d\d\b", whole.get("Copyright", ""))
    return max(years) if years else ""


def source_folder(src, package):
    folders = sorted(f for f in glob.glob(os.path.join(src, package + "-[0-9]*")) if os.path.isdir(f))
    if not folders:
        sys.exit("third-party-notices: no source of %s in %s" % (package, src))
    return folders[-1]


def source_version(src, package):
    dscs = sorted(glob.glob(os.path.join(src, package + "_*.dsc")))
    return os.path.basename(dscs[-1])[len(package) + 1:-4] if dscs else os.path.basename(source_folder(src, package))


def installed_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout:
        sys.exit("third-party-notices: the Debian package %s is not installed" % package)
    return result.stdout


def entry(title, package, version, shipped, copyright_text, extra=""):
    rule = "=" * 78
    lines = [rule, "%s %s" % (title, version), "Debian package: %s; %s." % (package, shipped)]
    if extra:
        lines.append(extra)
    return "\n".join(lines + [rule, "", copyright_text.strip("\n"), ""])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--src", required=True, help="folder of the Debian source packages (build-web/src)")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    out = ["Sudoku for the browser bundles the following third-party software and fonts.",
           "Each entry gives its version, copyright and licence, from its Debian package's",
           "copyright file. The game itself is under the MIT licence.", ""]
    for title, package, shipped in LIBRARIES:
        with open(os.path.join(source_folder(args.src, package), "debian", "copyright"), encoding="utf-8") as f:
            whole = f.read()
        text = shipped_part(whole)
        extra = FREETYPE_CREDIT.format(year=newest_year(whole)) if package == "freetype" else ""
        out.append(entry(title, package, source_version(args.src, package), shipped, text, extra))
    for title, package, shipped in INSTALLED:
        with open("/usr/share/doc/%s/copyright" % package, encoding="utf-8") as f:
            text = f.read()
        if package != "fonts-dejavu-core":
            text = shipped_part(text)
        out.append(entry(title, package, installed_version(package), shipped, text))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
