#!/usr/bin/env python3
"""Copies the game's data folder for the browser build with each group's puzzles in one file.

    pack-puzzles.py DATA_DIR OUT_DIR

Every group of DATA_DIR/scene.json names a folder of puzzle texts, one per *.txt file. In
OUT_DIR that folder becomes "<folder>.list": the same texts, one per line, in the order of
their file names, which the game reads in place of the folder. The browser then unpacks and
reads five files instead of hundreds at start-up. Everything else is copied as it is. A text
that holds a line break cannot be listed and stops the build.
"""
import json
import os
import shutil
import sys


def puzzle_folders(data_dir):
    with open(os.path.join(data_dir, "scene.json"), encoding="utf-8") as f:
        scene = json.load(f)
    return [os.path.normpath(group["puzzles"]) for group in scene.get("groups", [])]


def list_text(folder):
    lines = []
    for name in sorted(n for n in os.listdir(folder) if n.endswith(".txt")):
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read().rstrip("\r\n")
        if not text or "\n" in text or "\r" in text:
            sys.exit(f"pack-puzzles: {path} is empty or holds a line break; it cannot be listed")
        lines.append(text)
    return "".join(line + "\n" for line in lines)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    data_dir, out_dir = sys.argv[1], sys.argv[2]
    folders = puzzle_folders(data_dir)
    if os.path.exists(out_dir):
        shutil.rmtree(out_dir)
    listed = {os.path.join(data_dir, folder) for folder in folders}
    shutil.copytree(data_dir, out_dir, ignore=lambda d, names: [n for n in names if os.path.join(d, n) in listed])
    for folder in folders:
        with open(os.path.join(out_dir, folder + ".list"), "w", encoding="utf-8", newline="\n") as f:
            f.write(list_text(os.path.join(data_dir, folder)))


if __name__ == "__main__":
    main()
