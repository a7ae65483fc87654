#!/usr/bin/env python3
"""The repository's include graph passes scripts/include-graph.py --check, and the check
fails on small trees that hold a cycle or an include against the layers.

    test_include_graph.py SCRIPT REPO
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = REPO = None


def check(root):
    return subprocess.run([sys.executable, SCRIPT, "--check", "--root", str(root)], capture_output=True, text=True)


def tree(files):
    """A temporary tree of {relative path: includes}."""
    folder = tempfile.TemporaryDirectory()
    for relative, includes in files.items():
        path = Path(folder.name) / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f'#include "{include}"\n' for include in includes))
    (Path(folder.name) / "tools").mkdir(exist_ok=True)
    return folder


class IncludeGraph(unittest.TestCase):
    def test_the_repository_keeps_its_layers(self):
        result = check(REPO)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("include cycles between units: 0", result.stdout)

    def test_faults_fail_the_check(self):
        cases = {
            "a cycle between two units": (
                {"src/ui/A.h": [], "src/ui/A.cpp": ["ui/A.h", "ui/B.h"],
                 "src/ui/B.h": [], "src/ui/B.cpp": ["ui/B.h", "ui/A.h"]},
                "ui/A <-> ui/B"),
            "the model including the engine": (
                {"src/puzzle/P.cpp": ["engine/Scene.h"], "src/engine/Scene.h": []},
                "puzzle may not include engine"),
            "the engine including SDL's folder": (
                {"src/engine/E.cpp": ["engine/sdl/SdlBackend.h"], "src/engine/sdl/SdlBackend.h": []},
                "engine may not include engine/sdl"),
            "a sideways include that is no runtime link": (
                {"src/monetization/M.cpp": ["ui/Screen.h"], "src/ui/Screen.h": []},
                "no listed runtime link"),
            "a component including the scene's assembly": (
                {"src/board/B.cpp": ["scene/UiKit.h"], "src/scene/UiKit.h": []},
                "board may not include scene"),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name), tree(files) as root:
                result = check(root)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(expected, result.stdout)

    def test_a_listed_runtime_link_may_close_a_loop(self):
        files = {"src/board/PuzzleBoard.cpp": ["game/GameManager.h"], "src/board/PuzzleBoard.h": [],
                 "src/game/GameManager.cpp": ["board/PuzzleBoard.h"], "src/game/GameManager.h": []}
        with tree(files) as root:
            result = check(root)
            self.assertEqual(result.returncode, 0, result.stdout)
            self.assertIn("includes running back up (sideways runtime links): 1", result.stdout)


if __name__ == "__main__":
    SCRIPT, REPO = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
