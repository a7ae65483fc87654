#!/usr/bin/env python3
"""Prints the folder-level include graph of src/ and tools/, the include cycles between
source units (a header and its .cpp are one unit), the includes that run back up the
layers, and every include the layer table does not allow.

    scripts/include-graph.py            # the report
    scripts/include-graph.py --check    # the same, exit status 1 on a cycle or a breach

The layer table is docs/architecture.md's (the design's, bottom up). Folders of one tier
(the game's components) may include each other only along the runtime links listed in
SIDEWAYS; those are the includes that run against the tier's order and are counted as
running back up.
"""
import argparse
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# folder -> folders it may include (besides itself). Bottom up.
ALLOWED = {
    "core": set(),
    "puzzle": {"core"},
    "creator": {"core", "puzzle"},
    "engine": {"core"},
    "engine/sdl": {"engine", "core"},
    "services": {"engine", "core", "creator"},
    "monetization": {"engine", "services", "puzzle", "creator", "core"},
    "board": {"engine", "services", "puzzle", "creator", "core"},
    "game": {"engine", "services", "puzzle", "creator", "core"},
    "ui": {"engine", "services", "puzzle", "creator", "core"},
    "scene": {"monetization", "board", "game", "ui", "engine", "services", "puzzle", "creator", "core"},
    "app": {"scene", "monetization", "board", "game", "ui", "engine/sdl", "engine", "services", "puzzle",
            "creator", "core"},
    "tools": {"creator", "puzzle", "core"},
}

# The game's components, in the order their includes should run (each may include those
# before it); includes against it are the sideways runtime links below.
TIER = ["monetization", "board", "game", "ui"]

# (including folder, included header) -> why the link exists. The only includes between
# folders of TIER that are not in its order.
SIDEWAYS = {
    ("board", "game/GameManager.h"): "the board reads the game settings, hears their changes and reports a "
                                     "complete board to GameManager.ActivePuzzleCompleted",
    ("game", "ui/PopupManager.h"): "completion shows the popup \"puzzle_complete\"",
    ("game", "ui/ScreenManager.h"): "a new or continued game shows the screen \"game\"",
    ("monetization", "ui/Popup.h"): "the not-enough-currency popup is a popup",
    ("monetization", "ui/PopupManager.h"): "spending more than there is opens the not-enough popup",
}

# Units that are one piece by design and may include each other both ways: the scene tree's
# objects, their components and the scene know each other (a parent owns its children, a
# component reaches its object, the scene walks both). Counted as one unit.
PACKAGES = {
    "engine/SceneTree": {
        "engine/Canvas", "engine/CanvasGroup", "engine/Component", "engine/Graphic", "engine/LayoutGroup",
        "engine/PointerRouter", "engine/RectTransform", "engine/RoutineRunner", "engine/Scene",
        "engine/SceneObject", "engine/Template",
    },
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(relative):
    parts = Path(relative).parts
    if parts[0] == "tools":
        return "tools"
    if parts[1] == "engine" and len(parts) > 3 and parts[2] == "sdl":
        return "engine/sdl"
    return parts[1]


def header_folder(include):
    parts = Path(include).parts
    if len(parts) < 2:
        return None
    if parts[0] == "engine" and parts[1] == "sdl":
        return "engine/sdl"
    return parts[0]


def scan(root):
    """[(file relative to root, folder, included path)] for every quoted include of src and tools."""
    edges = []
    for base in ("src", "tools"):
        for path in sorted((root / base).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root).as_posix()
            for include in INCLUDE.findall(path.read_text(encoding="utf-8")):
                edges.append((relative, folder_of(relative), include))
    return edges


def unit(name):
    for package, members in PACKAGES.items():
        if name in members:
            return package
    return name


def unit_of_source(relative):
    return unit(str(Path(relative).with_suffix("")).removeprefix("src/"))


def cycles(edges):
    """Strongly connected groups of more than one unit (Tarjan, iterative). The sideways
    runtime links may close a loop (the board and the game manager call each other)."""
    graph = defaultdict(set)
    for source, folder, include in edges:
        if header_folder(include) is None or (folder, include) in SIDEWAYS:
            continue
        target = unit(str(Path(include).with_suffix("")))
        here = unit_of_source(source)
        if target != here:
            graph[here].add(target)
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter[0]
                    counter[0] += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    found.append(sorted(group))
    return found


def classify(edges):
    """(folder graph counts, up-includes, breaches)."""
    counts = defaultdict(int)
    up, breaches = [], []
    for source, folder, include in edges:
        target = header_folder(include)
        if target is None or target == folder:
            continue
        counts[(folder, target)] += 1
        if folder in TIER and target in TIER and TIER.index(target) > TIER.index(folder):
            reason = SIDEWAYS.get((folder, include))
            if reason:
                up.append((source, include, reason))
            else:
                breaches.append((source, include, "a sideways include that is no listed runtime link"))
        elif folder not in ALLOWED:
            breaches.append((source, include, f"folder {folder} is not in the layer table"))
        elif target not in ALLOWED[folder] and not (folder in TIER and target in TIER):
            breaches.append((source, include, f"{folder} may not include {target}"))
    return counts, up, breaches


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="exit 1 on a cycle or an include the layers forbid")
    parser.add_argument("--root", type=Path, default=ROOT, help="the tree to read (default: this repository)")
    arguments = parser.parse_args()

    edges = scan(arguments.root)
    counts, up, breaches = classify(edges)
    found = cycles(edges)

    print("folder include graph (includes per arrow):")
    for (folder, target), count in sorted(counts.items()):
        print(f"  {folder:13} -> {target:13} {count}")
    print(f"\ninclude cycles between units: {len(found)}")
    for group in found:
        print("  " + " <-> ".join(group))
    print(f"\nincludes running back up (sideways runtime links): {len(up)}")
    for source, include, reason in up:
        print(f"  {source} -> {include}: {reason}")
    print(f"\nincludes the layer table forbids: {len(breaches)}")
    for source, include, why in breaches:
        print(f"  {source} -> {include}: {why}")
    if arguments.check and (found or breaches):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
