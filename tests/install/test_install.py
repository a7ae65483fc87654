"""Installs the build tree into a temporary prefix and uses what was installed: the game runs
headless from another working folder on its installed data and starts a shipped puzzle, and
sudoku-maker answers --help and makes a puzzle; the desktop entry, AppStream metainfo, icons
and man pages (compressed) pass their validators, and the man pages describe every option
--help lists; the copyright file is machine-readable and carries the licence. The Debian
package made from the same build passes lintian with no errors or warnings.

    python3 test_install.py BUILD_DIR APP_ID [unittest arguments]
"""

import glob
import gzip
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
# Packaging strips both programs and lintian reads every file: slow on a small machine.
PACKAGE_TIMEOUT = 300
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
CELLS = "Canvas/screens/game/board_area/board/cells/"
BIN = "games"
MAN_PAGES = (("man6", "sudoku.6.gz"), ("man1", "sudoku-maker.1.gz"))


def run(command, timeout=TIMEOUT, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=timeout, **kwargs)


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
        return run([self.installed_path(BIN, "sudoku"), "--headless", "--size", "270x480", "--dt", "0.02",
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
        result = run([os.path.join(broken, BIN, "sudoku"), "--headless", "--frames", "2",
                      "--data-dir", os.path.join(self.workdir, "save")], cwd=self.workdir)
        self.assert_ran(result, code=1)
        self.assertIn(scene, result.stderr)
        shutil.rmtree(broken)

    def test_the_installed_maker_answers_help_and_makes_a_puzzle(self):
        maker = self.installed_path(BIN, "sudoku-maker")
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
        self.assertTrue(os.access(self.installed_path(BIN, keys["Exec"].split()[0]), os.X_OK))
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

    def read_gzip(self, *parts):
        with open(self.installed_path(*parts), "rb") as f:
            data = f.read()
        self.assertEqual(data[:2], b"\x1f\x8b", "/".join(parts) + " is not gzip-compressed")
        # No timestamp in the header: a rebuild makes the same bytes.
        self.assertEqual(struct.unpack("<I", data[4:8])[0], 0, "/".join(parts) + " has a timestamp")
        return gzip.decompress(data).decode("utf-8")

    def test_the_man_pages_are_compressed_and_format_without_warnings(self):
        for page in MAN_PAGES:
            with self.subTest(page=page[1]):
                self.assertFalse(os.path.exists(self.installed_path("share", "man", page[0], page[1][:-3])))
                result = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8"], capture_output=True, text=True,
                                        timeout=TIMEOUT, input=self.read_gzip("share", "man", *page),
                                        env=dict(os.environ, LC_ALL="C.UTF-8"))
                self.assert_ran(result)
                self.assertEqual(result.stderr, "")

    def test_the_copyright_file_is_machine_readable_and_carries_the_licence(self):
        with open(self.installed_path("share", "doc", "sudoku", "copyright")) as f:
            text = f.read()
        paragraphs = [p for p in text.split("\n\n") if p.strip()]
        header = paragraphs[0]
        self.assertTrue(header.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"))
        files = [p for p in paragraphs if p.startswith("Files:")]
        self.assertTrue(files and all("\nLicense: MIT" in p and "\nCopyright: " in p for p in files), text)
        licence = next(p for p in paragraphs if p.startswith("License: MIT\n"))
        body = licence.rstrip("\n").split("\n")[1:]
        self.assertTrue(all(line.startswith(" ") for line in body), "continuation lines start with a space")
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "LICENSE")) as f:
            grant = f.read().split("Permission is hereby granted", 1)[1]
        unfolded = "\n".join("" if line == " ." else line[1:] for line in body)
        self.assertIn(grant.strip(), unfolded)

    def test_the_changelog_is_compressed_and_names_this_version(self):
        changelog = self.read_gzip("share", "doc", "sudoku", "changelog.gz")
        with open(os.path.join(BUILD, "CMakeCache.txt")) as f:
            version = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(.*)$", f.read(), re.MULTILINE).group(1)
        self.assertTrue(changelog.startswith("sudoku (%s) " % version), changelog)
        self.assertRegex(changelog, r"\n -- .+ <[^@\s]+@[^>\s]+>  \w{3}, \d{2} \w{3} \d{4} ")

    def test_every_option_of_help_has_its_man_page_entry(self):
        for command, page in zip(("sudoku", "sudoku-maker"), MAN_PAGES):
            with self.subTest(command=command):
                help_text = run([self.installed_path(BIN, command), "--help"], cwd=self.workdir)
                self.assert_ran(help_text)
                options = set(re.findall(r"^\s+(?:-\w,)?(--[\w-]+)", help_text.stdout, re.MULTILINE))
                self.assertIn("--help", options)
                manual = self.read_gzip("share", "man", *page).replace("\\-", "-")
                missing = sorted(o for o in options if not re.search(re.escape(o) + r"\b", manual))
                self.assertEqual(missing, [], "options missing from " + page[1])


class DebianPackage(unittest.TestCase):
    """The .deb cpack makes from this build, checked by Debian's own package checker."""

    def test_lintian_reports_no_errors_or_warnings(self):
        out = tempfile.mkdtemp(prefix="sudoku-deb-")
        try:
            made = run(["cpack", "-G", "DEB", "-B", out, "--config", os.path.join(BUILD, "CPackConfig.cmake")],
                       cwd=BUILD, timeout=PACKAGE_TIMEOUT)
            self.assertEqual(made.returncode, 0, made.stdout + made.stderr)
            debs = glob.glob(os.path.join(out, "*.deb"))
            self.assertEqual(len(debs), 1, os.listdir(out))
            contents = run(["dpkg-deb", "--contents", debs[0]]).stdout
            for path in ("./usr/games/sudoku", "./usr/games/sudoku-maker", "./usr/share/doc/sudoku/copyright",
                         "./usr/share/doc/sudoku/changelog.gz", "./usr/share/man/man6/sudoku.6.gz"):
                self.assertIn(" " + path + "\n", contents)
            checked = run(["lintian", "--fail-on", "error,warning", debs[0]], timeout=PACKAGE_TIMEOUT)
            self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)
            self.assertNotRegex(checked.stdout, r"(?m)^[EW]: ", checked.stdout)
        finally:
            shutil.rmtree(out, ignore_errors=True)


if __name__ == "__main__":
    BUILD, APP_ID = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    unittest.main()
