"""Installs the build tree into a temporary prefix and uses what was installed: the game runs
headless from another working folder on its installed data and starts a shipped puzzle, and
sudoku-maker answers --help and makes a puzzle; the desktop entry, AppStream metainfo, icons
and man pages pass their validators, and the man pages describe every option --help lists.

    python3 test_install.py BUILD_DIR APP_ID [unittest arguments]
"""

import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from png_image import read_png  # noqa: E402

BUILD = None
APP_ID = None
TIMEOUT = 60
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
CELLS = "Canvas/screens/game/board_area/board/cells/"


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT, **kwargs)


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="sudoku-install-")
        cls.prefix = os.path.join(cls.root, "prefix")
        cls.installed = run(["cmake", "--install", BUILD, "--prefix", cls.prefix])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def setUp(self):
        self.assert_ran(self.installed)
        # Neither the source tree nor the build tree: the installed files must suffice.
        self.workdir = tempfile.mkdtemp(prefix="cwd-", dir=self.root)

    def installed_path(self, *parts):
        return os.path.join(self.prefix, *parts)

    def assert_ran(self, result, code=0):
        self.assertEqual(result.returncode, code, "exit %d\nstdout:\n%s\nstderr:\n%s"
                         % (result.returncode, result.stdout, result.stderr))

    def run_game(self, lines):
        script = os.path.join(self.workdir, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        env = {k: v for k, v in os.environ.items() if not k.startswith("SUDOKU_") and k != "SDL_AUDIODRIVER"}
        return run([self.installed_path("bin", "sudoku"), "--headless", "--size", "270x480", "--dt", "0.02",
                    "--data-dir", os.path.join(self.workdir, "save"), "--script", script],
                   cwd=self.workdir, env=env)

    def test_the_installed_game_starts_a_shipped_puzzle_from_another_folder(self):
        shot = os.path.join(self.workdir, "game.png")
        dump = os.path.join(self.workdir, "game.json")
        result = self.run_game(["wait 0.2", "tap Canvas/screens/main/group_easy", "wait 1.0",
                                "screenshot " + shot, "dump " + dump])
        self.assert_ran(result)
        with open(dump) as f:
            active = {e["path"] for e in json.load(f)["objects"] if e["activeInHierarchy"]}
        for cell in ("cell_0_0", "cell_8_8"):
            self.assertTrue(CELLS + cell in active, "no 9×9 board on screen: " + CELLS + cell)
        width, height, rows = read_png(shot)
        self.assertEqual((width, height), (270, 480))
        self.assertGreater(len({pixel for row in rows for pixel in row}), 8, "the screenshot is blank")

    def test_the_installed_game_reads_the_installed_data_not_the_source_tree(self):
        # A broken installed scene.json must stop the game with a message naming that file; a
        # game that fell back to the source tree's data would start instead.
        broken = os.path.join(self.root, "broken")
        shutil.copytree(self.prefix, broken, symlinks=True)
        scene = os.path.join(broken, "share", "sudoku", "scene.json")
        with open(scene, "w") as f:
            f.write("{")
        result = run([os.path.join(broken, "bin", "sudoku"), "--headless", "--frames", "2",
                      "--data-dir", os.path.join(self.workdir, "save")], cwd=self.workdir)
        self.assert_ran(result, code=1)
        self.assertIn(scene, result.stderr)
        shutil.rmtree(broken)

    def test_the_installed_maker_answers_help_and_makes_a_puzzle(self):
        maker = self.installed_path("bin", "sudoku-maker")
        help_text = run([maker, "--help"], cwd=self.workdir)
        self.assert_ran(help_text)
        self.assertIn("Usage: sudoku-maker", help_text.stdout)
        made = run([maker, "--box", "2x3", "--clues", "0", "--count", "1", "--out", "made"], cwd=self.workdir)
        self.assert_ran(made)
        self.assertEqual(os.listdir(os.path.join(self.workdir, "made")), ["0001.txt"])

    def test_the_desktop_entry_starts_the_installed_game_and_validates(self):
        entry = self.installed_path("share", "applications", APP_ID + ".desktop")
        self.assert_ran(run(["desktop-file-validate", entry]))
        with open(entry) as f:
            keys = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        self.assertTrue(os.access(self.installed_path("bin", keys["Exec"].split()[0]), os.X_OK))
        self.assertEqual(keys["Icon"], APP_ID)

    def test_the_metainfo_validates_and_launches_the_desktop_entry(self):
        metainfo = self.installed_path("share", "metainfo", APP_ID + ".metainfo.xml")
        self.assert_ran(run(["appstreamcli", "validate", "--no-net", metainfo]))
        with open(metainfo) as f:
            self.assertIn("<launchable type=\"desktop-id\">%s.desktop</launchable>" % APP_ID, f.read())

    def test_every_hicolor_icon_has_its_size(self):
        for size in ICON_SIZES:
            with self.subTest(size=size):
                path = self.installed_path("share", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                                           APP_ID + ".png")
                with open(path, "rb") as f:
                    header = f.read(24)
                self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", header[16:24]), (size, size))

    def test_the_man_pages_format_without_warnings(self):
        for page in (("man6", "sudoku.6"), ("man1", "sudoku-maker.1")):
            with self.subTest(page=page[1]):
                result = run(["groff", "-man", "-ww", "-z", "-Tutf8", self.installed_path("share", "man", *page)],
                             env=dict(os.environ, LC_ALL="C.UTF-8"))
                self.assert_ran(result)
                self.assertEqual(result.stderr, "")

    def test_every_option_of_help_has_its_man_page_entry(self):
        for command, page in (("sudoku", ("man6", "sudoku.6")), ("sudoku-maker", ("man1", "sudoku-maker.1"))):
            with self.subTest(command=command):
                help_text = run([self.installed_path("bin", command), "--help"], cwd=self.workdir)
                self.assert_ran(help_text)
                options = set(re.findall(r"^\s+(?:-\w,)?(--[\w-]+)", help_text.stdout, re.MULTILINE))
                self.assertIn("--help", options)
                with open(self.installed_path("share", "man", *page)) as f:
                    manual = f.read().replace("\\-", "-")
                missing = sorted(o for o in options if not re.search(re.escape(o) + r"\b", manual))
                self.assertEqual(missing, [], "options missing from " + page[1])


if __name__ == "__main__":
    BUILD, APP_ID = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    unittest.main()
