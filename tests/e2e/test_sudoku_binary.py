"""End-to-end checks of the real `sudoku` binary, run headless (SDL's offscreen video
driver, software renderer) with input scripts, as a player's input would arrive.

    python3 test_sudoku_binary.py PATH/TO/sudoku [unittest arguments]
"""

import json
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_image import read_png  # noqa: E402

BINARY = None
SIZE = (270, 480)  # small, so reading the PNG back stays quick
TIMEOUT = 30
# The shipped themes in order: the showcase's theme button steps through them.
THEMES = [theme["name"] for theme in json.load(open(os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "scene.json")))["themes"]["list"]]


def theme_button_label(active):
    """What the theme button says while theme `active` is on: the theme a tap switches to."""
    return THEMES[(active + 1) % len(THEMES)] + " theme"


def run(args, script=None, env=None, workdir=None):
    """Runs the binary headless on the showcase scene; returns the CompletedProcess."""
    command = [BINARY, "--headless", "--showcase", "--size", "%dx%d" % SIZE,
               "--data-dir", workdir] + args
    if script is not None:
        path = os.path.join(workdir, "script.txt")
        with open(path, "w") as f:
            f.write(script)
        command += ["--script", path]
    full_env = dict(os.environ)
    full_env.pop("SDL_AUDIODRIVER", None)
    full_env.update(env or {})
    return subprocess.run(command, capture_output=True, text=True, env=full_env,
                          timeout=TIMEOUT)


def objects_by_path(dump_path):
    with open(dump_path) as f:
        dump = json.load(f)
    return dump, {entry["path"]: entry for entry in dump["objects"]}


def colour_census(png_path):
    width, height, rows = read_png(png_path)
    counts = {}
    for row in rows:
        for pixel in row:
            counts[pixel] = counts.get(pixel, 0) + 1
    return width, height, counts


class HeadlessRun(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="sudoku-e2e-")

    def file(self, name):
        return os.path.join(self.workdir, name)

    def assert_ran(self, result, code=0):
        self.assertEqual(result.returncode, code,
                         "exit %d\nstdout:\n%s\nstderr:\n%s"
                         % (result.returncode, result.stdout, result.stderr))


class ScriptedPlay(HeadlessRun):
    def test_taps_and_keys_reach_the_scene_and_the_files_show_it(self):
        script = "\n".join([
            "dump " + self.file("light.json"),
            "# the chime button, then the theme button through its label (bubbling)",
            "tap Canvas/Panel/PlayButton",
            "wait 0.2",
            "screenshot " + self.file("during.png"),
            "tap Canvas/Panel/ThemeButton/Label",
            "wait 0.1",
            "dump " + self.file("dark.json"),
            "key t",
            "key T",
            "key ctrl+z",
            "",
        ])
        result = run(["--dt", "0.02", "--screenshot", self.file("exit.png"),
                      "--dump-scene", self.file("exit.json")],
                     script=script, workdir=self.workdir)
        self.assert_ran(result)

        for name in ("during.png", "exit.png"):
            width, height, counts = colour_census(self.file(name))
            self.assertEqual((width, height), SIZE, name)
            dominant = max(counts.values()) / float(width * height)
            self.assertGreater(len(counts), 16, name + ": too few colours to show a scene")
            self.assertLess(dominant, 0.9, name + ": one colour covers almost everything")

        # The label names the theme a tap switches to.
        _, dark = objects_by_path(self.file("dark.json"))
        self.assertEqual(dark["Canvas/Panel/ThemeButton/Label"]["text"], theme_button_label(1))

        dump, objects = objects_by_path(self.file("exit.json"))
        self.assertEqual((dump["window"]["width"], dump["window"]["height"]), SIZE)
        for path in ("Canvas", "Canvas/Panel", "Canvas/Panel/Title/Label",
                     "Canvas/Panel/Grid/Cell1/Label", "Canvas/Panel/Grid/Cell9/Label",
                     "Canvas/Panel/PlayButton", "Canvas/Panel/Badge"):
            self.assertIn(path, objects)
            self.assertTrue(objects[path]["activeInHierarchy"], path)
        self.assertEqual(objects["Canvas/Panel/Title/Label"]["text"], "Sudoku")
        self.assertEqual(objects["Canvas/Panel/Grid/Cell5/Label"]["text"], "5")
        canvas = objects["Canvas"]["rect"]
        self.assertEqual((canvas["width"], canvas["height"]), SIZE)
        # Two presses of T: two themes on.
        after = (1 + 2) % len(THEMES)
        self.assertEqual(objects["Canvas/Panel/ThemeButton/Label"]["text"], theme_button_label(after))
        _, light = objects_by_path(self.file("light.json"))
        background = "Canvas/Background"
        self.assertNotEqual(light[background]["imageColor"], dark[background]["imageColor"])
        self.assertEqual(objects[background]["imageColor"],
                         (light if after == 0 else dark if after == 1 else objects)[background]["imageColor"])

    def test_the_exit_save_keeps_the_theme_for_the_next_run(self):
        first = run(["--dt", "0.02"], script="tap Canvas/Panel/ThemeButton\n",
                    workdir=self.workdir)
        self.assert_ran(first)
        with open(self.file("save.json")) as f:
            self.assertEqual(json.load(f)["theme_manager"]["active_theme_index"], 1)
        second = run(["--dt", "0.02", "--frames", "2", "--dump-scene", self.file("next.json")],
                     workdir=self.workdir)
        self.assert_ran(second)
        _, objects = objects_by_path(self.file("next.json"))
        self.assertEqual(objects["Canvas/Panel/ThemeButton/Label"]["text"], theme_button_label(1))


class PauseAndQuit(HeadlessRun):
    def test_a_paused_game_ignores_keys_until_resumed(self):
        # The wait must end although game time stands still while paused.
        script = "\n".join([
            "pause", "wait 0.5", "key t", "resume", "dump " + self.file("after_resume.json"),
            "key t", "dump " + self.file("after_key.json"), ""])
        result = run(["--dt", "0.02"], script=script, workdir=self.workdir)
        self.assert_ran(result)
        _, resumed = objects_by_path(self.file("after_resume.json"))
        _, pressed = objects_by_path(self.file("after_key.json"))
        label = "Canvas/Panel/ThemeButton/Label"
        self.assertEqual(resumed[label]["text"], theme_button_label(0))
        self.assertEqual(pressed[label]["text"], theme_button_label(1))

    def test_quit_ends_the_run_at_once_through_the_exit_path(self):
        started = time.monotonic()
        result = run(["--dump-scene", self.file("exit.json")], script="quit\nwait 30\n",
                     workdir=self.workdir)
        self.assert_ran(result)
        self.assertLess(time.monotonic() - started, 10)
        self.assertTrue(os.path.exists(self.file("save.json")))
        self.assertTrue(os.path.exists(self.file("exit.json")))


class BadScripts(HeadlessRun):
    CASES = [
        # (script, line named in the message, words in the message)
        ("wait 0\n# fine so far\nwiat 1\n", 3, "unknown command"),
        ("tap-at 10\n", 1, "tap-at"),
        ("key ctrl+NoSuchKey\n", 1, "unknown key"),
        ("wait 0\ntap Canvas/NoSuchObject\nquit\n", 2, "no object"),
    ]

    def test_a_bad_line_stops_the_run_with_its_number_and_exit_code_2(self):
        for script, line, words in self.CASES:
            with self.subTest(script=script):
                result = run(["--dt", "0.02"], script=script, workdir=self.workdir)
                self.assert_ran(result, code=2)
                self.assertIn("line %d:" % line, result.stderr)
                self.assertIn(words, result.stderr)


class BadOptions(HeadlessRun):
    def test_bad_options_are_refused_with_a_message_and_exit_code_2(self):
        not_a_font = self.file("not-a-font.ttf")
        with open(not_a_font, "w") as f:
            f.write("plain text, no font\n")
        cases = [
            (["--dt", "nan"], "--dt"),
            (["--size", ""], "--size"),
            (["--font", not_a_font], "--font " + not_a_font + ": not a font file"),
            (["--bold-font", self.file("missing.ttf")], "--bold-font"),
        ]
        for arguments, words in cases:
            with self.subTest(arguments=arguments):
                result = run(["--frames", "2"] + arguments, workdir=self.workdir)
                self.assert_ran(result, code=2)
                self.assertIn(words, result.stderr)
        script = self.file("nul.txt")
        with open(script, "wb") as f:
            f.write(b"wait 0\ntap Canvas/Pa\0nel\n")
        result = run(["--script", script], workdir=self.workdir)
        self.assert_ran(result, code=2)
        self.assertIn("line 2: a NUL byte", result.stderr)


class Sound(HeadlessRun):
    def test_a_played_sound_reaches_the_disk_audio_output(self):
        output = self.file("audio.raw")
        # Real clock: the disk driver writes at the device's pace.
        result = run([], script="wait 0.1\ntap Canvas/Panel/PlayButton\nwait 0.5\n",
                     env={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": output},
                     workdir=self.workdir)
        self.assert_ran(result)
        with open(output, "rb") as f:
            data = f.read()
        samples = struct.unpack("<%dh" % (len(data) // 2), data[:len(data) // 2 * 2])
        self.assertGreater(len(samples), 0, "nothing was written to the audio output")
        loud = sum(1 for s in samples if abs(s) > 1000)
        self.assertGreater(loud, 1000, "the chime did not reach the audio output")


class OrderlyQuit(HeadlessRun):
    # The theme the previous run saved; a quit that saves writes it back (without the section
    # nobody reads), one that cannot save must leave it as it was.
    PREVIOUS_SAVE = '{"theme_manager":{"active_theme_index":1},"unread":{}}'

    def start(self, extra=()):
        command = [BINARY, "--headless", "--showcase", "--size", "%dx%d" % SIZE,
                   "--data-dir", self.workdir] + list(extra)
        env = dict(os.environ)
        env.pop("SDL_AUDIODRIVER", None)
        return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                env=env)

    def write_previous_save(self):
        with open(self.file("save.json"), "w") as f:
            f.write(self.PREVIOUS_SAVE)

    def test_quit_signals_quit_through_the_exit_path(self):
        for quit_signal in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=quit_signal.name):
                self.write_previous_save()
                dump = self.file("exit.json")
                if os.path.exists(dump):
                    os.remove(dump)
                process = self.start(["--dump-scene", dump])
                time.sleep(0.5)
                process.send_signal(quit_signal)
                _, stderr = process.communicate(timeout=TIMEOUT)
                self.assertEqual(process.returncode, 0, stderr.decode())
                _, objects = objects_by_path(dump)
                self.assertIn("Canvas/Panel", objects)
                with open(self.file("save.json")) as f:
                    saved = json.load(f)
                self.assertEqual(saved["theme_manager"]["active_theme_index"], 1)
                self.assertNotIn("unread", saved, "the exit save wrote the file")

    def test_a_signal_during_start_up_never_loses_the_previous_save(self):
        # Early signals end the process before its handlers exist (nothing written); later
        # ones quit the orderly way (the save written back whole). Either way the save holds.
        for delay in (0.0, 0.005, 0.02, 0.05, 0.1, 0.2):
            with self.subTest(delay=delay):
                self.write_previous_save()
                process = self.start()
                time.sleep(delay)
                process.send_signal(signal.SIGTERM)
                process.communicate(timeout=TIMEOUT)
                with open(self.file("save.json")) as f:
                    text = f.read()
                if text != self.PREVIOUS_SAVE:
                    self.assertEqual(json.loads(text)["theme_manager"]["active_theme_index"], 1)
                self.assertFalse(os.path.exists(self.file("save.json.tmp")))


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
