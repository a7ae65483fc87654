"""End-to-end checks of what the outside can do to the real binaries: links and devices where
files go, closed pipes, endless font files, planted links in the maker's folder, counters at
their limit, damaged saves (each kind read exactly or kept aside and told), options given
empty or too long.

    python3 test_robust_e2e.py PATH/TO/sudoku PATH/TO/sudoku-maker PATH/TO/data [unittest arguments]

Device nodes are made only inside each test's own temporary folder, and only as root; such
cases are skipped otherwise.
"""

import copy
import json
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest

GAME = None
MAKER = None
DATA = None
TIMEOUT = 60
NOTICE_DAMAGED = "Your saved game was damaged."
SEVENTEEN = "000000010400000000020000000000050407008000300001090000300400200050100000000806000"


def game(workdir, args=(), script=None, env=None, frames=3):
    command = [GAME, "--headless", "--size", "270x480", "--dt", "0.02", "--game-data", DATA] + list(args)
    if "--data-dir" not in args:
        command += ["--data-dir", os.path.join(workdir, "d")]
    if script is not None:
        path = os.path.join(workdir, "script.txt")
        with open(path, "w") as f:
            f.write("\n".join(script) + "\n")
        command += ["--script", path]
    elif frames:
        command += ["--frames", str(frames)]
    full_env = dict(os.environ)
    for name in ("SDL_AUDIODRIVER", "SUDOKU_AD_SDK", "SUDOKU_FONT", "SUDOKU_FONT_BOLD"):
        full_env.pop(name, None)
    full_env.update(env or {})
    return subprocess.run(command, capture_output=True, text=True, env=full_env, timeout=TIMEOUT)


def is_root():
    return os.geteuid() == 0


def make_char_device(path, major=1, minor=5):
    """A character device node (by default the numbers of /dev/zero), inside the test's folder."""
    os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(major, minor))


class Base(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="sudoku-robust-")
        self.data = os.path.join(self.workdir, "d")
        os.makedirs(self.data)
        self.save = os.path.join(self.data, "save.json")

    def tearDown(self):
        shutil.rmtree(self.workdir, ignore_errors=True)

    def assert_exit(self, result, code):
        self.assertEqual(result.returncode, code,
                         "exit %d\nstderr:\n%s" % (result.returncode, result.stderr[-3000:]))

    def fresh_save(self):
        """A save written by the game itself, with a puzzle in progress."""
        result = game(self.workdir, script=["tap Canvas/screens/main/group_easy", "wait 0.3"])
        self.assert_exit(result, 0)
        with open(self.save) as f:
            return json.load(f)

    def every_feature_save(self):
        """A save written by the game with every record in use: the theme following the system,
        a custom puzzle in progress with a mark and a redo list, the game settings switched on,
        and solved days, source statistics and fresh-puzzle counts. Solving a daily puzzle and
        playing past a set take minutes of play, so those three records are added in the form
        the game writes them, and the game reads and writes the file once before it is used."""
        settings = "Canvas/popups/settings/panel/"
        game_settings = "Canvas/popups/game_settings/panel/"
        self.assert_exit(game(self.workdir, script=[
            "wait 0.3", "tap Canvas/screens/main/settings_button", "wait 0.5",
            "tap " + settings + "follow_system", "wait 0.3", "tap " + settings + "done_button", "wait 0.5"]), 0)
        self.assert_exit(game(self.workdir, args=["--puzzle", SEVENTEEN], script=[
            "wait 0.3", "key Return", "wait 0.5", "key f", "key m",
            "tap Canvas/screens/game/board_area/board/cells/cell_0_0", "key 5", "key ctrl+z", "wait 0.2",
            "tap Canvas/screens/game/settings_button", "wait 0.5",
            "tap " + game_settings + "larger_notes", "tap " + game_settings + "number_first",
            "tap " + game_settings + "fresh", "wait 0.3", "tap " + game_settings + "done_button", "wait 0.5"]), 0)
        with open(self.save) as f:
            save = json.load(f)
        gm = save["game_manager"]
        save["daily"]["solved"] = [{"date": "2026-12-30", "seconds": 95.3, "utcDay": 20817},
                                   {"date": "2026-12-31", "seconds": 312.5, "utcDay": 20818}]
        daily = next(entry for entry in gm["sourceStatistics"] if entry["id"] == "daily")
        daily["data"] = {"puzzles_completed": 2, "min_time": 95.3, "total_time": 407.8}
        gm["freshPuzzlesMade"] = [{"id": gm["savedPuzzleGroups"][0]["id"], "count": 3}]
        with open(self.save, "w") as f:
            json.dump(save, f)
        self.assert_exit(game(self.workdir, script=["wait 0.1"]), 0)
        self.assertFalse(os.path.exists(self.save + ".bad"), "the added records are not in the game's form")
        with open(self.save) as f:
            return json.load(f)


class DevicesAndLinks(Base):
    @unittest.skipUnless(is_root(), "making a device node needs root")
    def test_a_save_link_to_a_device_leaves_the_device_alone_and_tells(self):
        device = os.path.join(self.workdir, "zero")
        make_char_device(device)
        os.symlink(device, self.save)
        result = game(self.workdir, script=["wait 0.2", "dump " + os.path.join(self.workdir, "dump.json")])
        self.assert_exit(result, 0)
        self.assertTrue(stat.S_ISCHR(os.stat(device).st_mode), "the device was replaced")
        self.assertTrue(os.path.islink(self.save))
        self.assertIn("which is not a regular file", result.stderr)
        with open(os.path.join(self.workdir, "dump.json")) as f:
            self.assertIn("Your progress could not be saved", f.read())

    def test_a_save_link_to_a_fifo_leaves_it_a_fifo(self):
        fifo = os.path.join(self.workdir, "fifo")
        os.mkfifo(fifo)
        os.symlink(fifo, self.save)
        result = game(self.workdir)
        self.assert_exit(result, 0)
        self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))

    @unittest.skipUnless(is_root(), "making a device node needs root")
    def test_output_files_that_are_devices_are_written_in_place(self):
        null = os.path.join(self.workdir, "null")
        make_char_device(null, 1, 3)
        result = game(self.workdir, ["--dump-scene", null],
                      script=["screenshot " + null, "dump " + null])
        self.assert_exit(result, 0)
        self.assertTrue(stat.S_ISCHR(os.stat(null).st_mode), "the device was replaced")

    def test_dev_null_and_stdout_work_as_outputs(self):
        result = game(self.workdir, ["--dump-scene", "/dev/stdout", "--screenshot", "/dev/null"])
        self.assert_exit(result, 0)
        self.assertIn('"objects"', result.stdout)
        self.assertTrue(stat.S_ISCHR(os.stat("/dev/null").st_mode))

    def test_an_output_fifo_without_a_reader_is_refused_not_replaced(self):
        fifo = os.path.join(self.workdir, "out.fifo")
        os.mkfifo(fifo)
        result = game(self.workdir, ["--dump-scene", fifo])
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("cannot open", result.stderr)
        self.assertTrue(stat.S_ISFIFO(os.stat(fifo).st_mode))


class ClosedPipe(Base):
    def test_a_closed_log_pipe_keeps_the_exit_save(self):
        script = os.path.join(self.workdir, "script.txt")
        with open(script, "w") as f:
            f.write("tap Canvas/screens/main/group_easy\nwait 0.3\nkey 5\nwait 0.5\n")
        command = [GAME, "--headless", "--size", "270x480", "--dt", "0.02", "--game-data", DATA,
                   "--data-dir", self.data, "--script", script]
        env = dict(os.environ)
        env.pop("SDL_AUDIODRIVER", None)
        game_process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
        game_process.stdout.readline()
        game_process.stdout.close()  # the reader is gone: every later log line meets EPIPE
        self.assertEqual(game_process.wait(timeout=TIMEOUT), 0)
        with open(self.save) as f:
            self.assertIn("activePuzzle", json.load(f)["game_manager"])


class EndlessFonts(Base):
    def test_fonts_that_are_not_regular_files_stop_the_start_with_2(self):
        fifo = os.path.join(self.workdir, "font.fifo")
        os.mkfifo(fifo)
        cases = [(["--font", "/dev/zero"], {}), (["--bold-font", fifo], {}),
                 ([], {"SUDOKU_FONT": fifo}), ([], {"SUDOKU_FONT_BOLD": "/dev/zero"})]
        for args, env in cases:
            with self.subTest(args=args, env=env):
                result = game(self.workdir, args, env=env)
                self.assert_exit(result, 2)
                self.assertIn("is not a regular file", result.stderr)


class MakerOutput(Base):
    def maker(self, args, **kw):
        return subprocess.run([MAKER, "--box", "2x2", "--clues", "4"] + args, capture_output=True, text=True,
                              timeout=TIMEOUT, **kw)

    def test_planted_links_in_the_folder_are_never_written_through(self):
        out = os.path.join(self.workdir, "out")
        os.makedirs(out)
        victim = os.path.join(self.workdir, "victim")
        with open(victim, "w") as f:
            f.write("precious")
        os.symlink(victim, os.path.join(out, "0001.txt.tmp"))
        os.symlink(victim, os.path.join(out, "0002.txt"))
        result = self.maker(["--count", "2", "--out", out])
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(victim) as f:
            self.assertEqual(f.read(), "precious")
        self.assertEqual(sorted(os.listdir(out)), ["0001.txt", "0002.txt"])
        self.assertFalse(os.path.islink(os.path.join(out, "0002.txt")))

    def test_sigterm_and_sigint_end_the_run_keeping_whole_files_numbered_in_order(self):
        # A count of 100000 names the files with six digits, so they sort past 9999.
        for sig, code in ((signal.SIGTERM, 143), (signal.SIGINT, 130)):
            with self.subTest(signal=sig):
                out = os.path.join(self.workdir, "out-%d" % sig)
                process = subprocess.Popen([MAKER, "--box", "3x3", "--clues", "22", "--count", "100000", "--jobs",
                                            "2", "--out", out], stderr=subprocess.PIPE, text=True)
                deadline = time.time() + 30
                while time.time() < deadline and len(os.listdir(out) if os.path.isdir(out) else []) < 3:
                    time.sleep(0.05)
                process.send_signal(sig)
                _, err = process.communicate(timeout=TIMEOUT)
                self.assertEqual(process.returncode, code, err[-2000:])
                names = sorted(os.listdir(out))
                self.assertFalse([n for n in names if n.endswith(".tmp")], names)
                self.assertEqual(names, ["%06d.txt" % (i + 1) for i in range(len(names))])


class MakerOptions(Base):
    def test_empty_and_contradicting_options_are_refused(self):
        base = [MAKER, "--box", "3x3", "--clues", "30", "--count", "1"]
        for extra, words in ((["--clues", ""], "--clues"), (["--timeout", ""], "--timeout"),
                             (["--tier", ""], "--tier"),
                             (["--require", "naked-pair", "--reject", "naked-pair"], "both name naked-pair")):
            with self.subTest(extra=extra):
                result = subprocess.run(base + extra, capture_output=True, text=True, timeout=TIMEOUT)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(words, result.stderr)

    def test_a_huge_bad_value_is_echoed_as_an_excerpt(self):
        huge = "x" * 100000
        for command in ([MAKER, "--box", huge, "--clues", "30"], [MAKER, "--box", "3x3", "--clues", huge],
                        [GAME, "--size", huge]):
            with self.subTest(command=command[0]):
                result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
                self.assertEqual(result.returncode, 2)
                self.assertLess(len(result.stderr), 2000)


class GameOptions(Base):
    def test_empty_names_and_a_data_dir_that_cannot_be_made_stop_the_start(self):
        blocker = os.path.join(self.workdir, "file")
        open(blocker, "w").close()
        for args, words in ((["--script", ""], "--script"), (["--dump-scene", ""], "--dump-scene"),
                            (["--data-dir", os.path.join(blocker, "sub")], "--data-dir")):
            with self.subTest(args=args):
                result = game(self.workdir, args)
                self.assert_exit(result, 2)
                self.assertIn(words, result.stderr)

    def test_a_huge_script_line_is_echoed_as_an_excerpt(self):
        result = game(self.workdir, script=["tap " + "y" * 10000000])
        self.assert_exit(result, 2)
        self.assertLess(len(result.stderr), 5000)


class Counters(Base):
    def test_counters_at_int_max_are_capped_with_a_copy_kept(self):
        save = self.fresh_save()
        save["game_manager"]["NumLevelsTillAdd"] = 2147483647
        save["game_manager"]["savedPuzzleGroups"][0]["data"]["puzzles_completed"] = 2147483647
        with open(self.save, "w") as f:
            json.dump(save, f)
        result = game(self.workdir, script=["tap Canvas/screens/main/group_easy", "wait 0.2"])
        self.assert_exit(result, 0)
        self.assertTrue(os.path.exists(self.save + ".bad"))
        with open(self.save) as f:
            written = json.load(f)["game_manager"]
        self.assertLessEqual(written["NumLevelsTillAdd"], 1000000000)
        self.assertGreaterEqual(written["NumLevelsTillAdd"], 0)
        self.assertEqual(written["savedPuzzleGroups"][0]["data"]["puzzles_completed"], 1000000000)


def damaged_kinds(save):
    """(name, text of a damaged save) for each kind; the clean save is the first."""
    def edit(change):
        copy_ = copy.deepcopy(save)
        change(copy_)
        return json.dumps(copy_)

    gm = "game_manager"
    cell = lambda s: s[gm]["activePuzzle"]["savedCells"][0]  # noqa: E731
    first_given = lambda s: next(c for c in s[gm]["activePuzzle"]["savedCells"] if c["defaultState"] != -1)  # noqa: E731
    text = json.dumps(save)

    def clash(s):
        cells = s[gm]["activePuzzle"]["savedCells"]
        cells[1]["solvedState"] = cells[0]["solvedState"]
        cells[1]["defaultState"] = cells[0]["solvedState"]
        cells[0]["defaultState"] = cells[0]["solvedState"]
        for c in cells[:2]:
            c.update({"placedNumber": -1, "isHint": False, "notes": []})

    def older_group(s):
        del s[gm]["savedPuzzleGroups"][0]["data"]["total_time"]

    def solved(s):
        return s["daily"]["solved"]

    def statistics(s):
        return s[gm]["sourceStatistics"]

    def fresh(s):
        return s[gm]["freshPuzzlesMade"]

    def puzzle(s):
        return s[gm]["activePuzzle"]

    def redo_off_the_board(s):
        puzzle(s)["savedRedoStack"][0]["cells"][0]["row"] = 99

    return [(name, text_, damaged) for name, text_, damaged in [
        ("clean", text, False),
        ("an older save without a key", edit(lambda s: s[gm].pop("hideAllPlacedNumbers")), False),
        ("an older group record without a key", edit(older_group), False),
        ("no section of the game", json.dumps({"other_program": {"x": 1}}), True),
        ("an unknown extra section", edit(lambda s: s.update({"extra": [1, 2]})), True),
        ("bytes after a NUL", text + "\0{\"more\":1}", True),
        ("a key twice", text[:-1] + ',"theme_manager":{"active_theme_index":0}}', True),
        ("solvedState of text", edit(lambda s: cell(s).update({"solvedState": "text"})), True),
        ("two equal givens in a house", edit(clash), True),
        ("a given changed", edit(lambda s: first_given(s).update({"defaultState": (first_given(s)["defaultState"] + 1) % 9, "solvedState": (first_given(s)["solvedState"] + 1) % 9})), True),
        ("a setting of text", edit(lambda s: s[gm].update({"showIncorrectNumbers": "yes"})), True),
        ("a fraction where a count belongs", edit(lambda s: s[gm].update({"NumLevelsTillAdd": 1.5})), True),
        ("a negative count", edit(lambda s: s[gm]["savedPuzzleGroups"][0]["data"].update({"puzzles_completed": -1})), True),
        ("an unknown key in a section", edit(lambda s: s["sound_manager"].update({"volume": 3})), True),
        ("an unknown key in the puzzle", edit(lambda s: s[gm]["activePuzzle"].update({"colour": "red"})), True),
        ("a group the game does not have", edit(lambda s: s[gm]["savedPuzzleGroups"].append({"id": "nope", "data": {}})), True),
        ("a theme that does not exist", edit(lambda s: s["theme_manager"].update({"active_theme_index": 99})), True),
        ("an amount of text", edit(lambda s: s["currency_manager"]["amounts"].update({"hints": "3"})), True),
        ("an elapsed time of text", edit(lambda s: s[gm]["activePuzzle"].update({"elapsedTime": "soon"})), True),
        ("a played index twice", edit(lambda s: s[gm]["savedPuzzleGroups"][0]["data"].update({"played": [0, 0]})), True),
        ("an older save without solved days", edit(lambda s: s.pop("daily")), False),
        ("an older source without earnsHint", edit(lambda s: s[gm]["activeSource"].pop("earnsHint")), False),
        ("an older save without fresh counts", edit(lambda s: s[gm].pop("freshPuzzlesMade")), False),
        ("a solved day of no calendar date", edit(lambda s: solved(s)[0].update({"date": "2026-02-30"})), True),
        ("a solved date of a number", edit(lambda s: solved(s)[0].update({"date": 20261230})), True),
        ("a solve time below zero", edit(lambda s: solved(s)[0].update({"seconds": -5})), True),
        ("a solve UTC day of a fraction", edit(lambda s: solved(s)[0].update({"utcDay": 20817.5})), True),
        ("a solved day twice", edit(lambda s: solved(s).append(dict(solved(s)[0]))), True),
        ("an unknown key in a solved day", edit(lambda s: solved(s)[0].update({"by": "me"})), True),
        ("solved days not a list", edit(lambda s: s["daily"].update({"solved": {"2026-12-30": 95}})), True),
        ("an unknown key in the daily section", edit(lambda s: s["daily"].update({"streak": 2})), True),
        ("a source of an unknown kind", edit(lambda s: s[gm]["activeSource"].update({"kind": "moon"})), True),
        ("a source's earnsHint of text", edit(lambda s: s[gm]["activeSource"].update({"earnsHint": "no"})), True),
        ("an unknown key in the source", edit(lambda s: s[gm]["activeSource"].update({"from": "a friend"})), True),
        ("statistics of a source the game lacks", edit(lambda s: statistics(s).append({"id": "moon", "data": {}})), True),
        ("statistics of one source twice", edit(lambda s: statistics(s).append(copy.deepcopy(statistics(s)[0]))), True),
        ("statistics with no id", edit(lambda s: statistics(s).append({"data": {}})), True),
        ("a completion count of text", edit(lambda s: statistics(s)[0]["data"].update({"puzzles_completed": "2"})), True),
        ("a best time below zero", edit(lambda s: statistics(s)[0]["data"].update({"min_time": -1})), True),
        ("an unknown key in a statistics entry", edit(lambda s: statistics(s)[0].update({"name": "Daily"})), True),
        ("statistics not a list", edit(lambda s: s[gm].update({"sourceStatistics": {"daily": {}}})), True),
        ("a fresh count of text", edit(lambda s: fresh(s)[0].update({"count": "3"})), True),
        ("a fresh count below zero", edit(lambda s: fresh(s)[0].update({"count": -3})), True),
        ("a fresh count past the cap", edit(lambda s: fresh(s)[0].update({"count": 2147483647})), True),
        ("a fresh count twice", edit(lambda s: fresh(s).append(dict(fresh(s)[0]))), True),
        ("a fresh count with an id of a number", edit(lambda s: fresh(s)[0].update({"id": 7})), True),
        ("an unknown key in a fresh count", edit(lambda s: fresh(s)[0].update({"when": "today"})), True),
        ("a group record twice", edit(lambda s: s[gm]["savedPuzzleGroups"].append(copy.deepcopy(s[gm]["savedPuzzleGroups"][0]))), True),
        ("a redo move off the board", edit(redo_off_the_board), True),
        ("a redo list of text", edit(lambda s: puzzle(s).update({"savedRedoStack": "again"})), True),
        ("a mark past the history", edit(lambda s: puzzle(s).update({"savedMarks": [999]})), True),
        ("a mark of text", edit(lambda s: puzzle(s).update({"savedMarks": ["one"]})), True),
        ("numberFirst of text", edit(lambda s: s[gm].update({"numberFirst": "yes"})), True),
        ("largerNotes of a number", edit(lambda s: s[gm].update({"largerNotes": 1})), True),
        ("freshPuzzlesAfterSet of text", edit(lambda s: s[gm].update({"freshPuzzlesAfterSet": "on"})), True),
        ("follow_system of text", edit(lambda s: s["theme_manager"].update({"follow_system": "yes"})), True),
        ("not JSON", "{\"theme_manager\":", True),
        ("a JSON list", "[1, 2, 3]", True),
    ]]


def first_difference(read, written, path=""):
    """Where `read` is not written back as it was; keys `read` lacks are no difference."""
    if isinstance(read, dict) and isinstance(written, dict):
        for key, value in read.items():
            if key not in written:
                return path + "/" + key
            found = first_difference(value, written[key], path + "/" + key)
            if found:
                return found
        return None
    if isinstance(read, list) and isinstance(written, list):
        if len(read) != len(written):
            return path
        for i, (a, b) in enumerate(zip(read, written)):
            found = first_difference(a, b, "%s/%d" % (path, i))
            if found:
                return found
        return None
    return None if read == written else path


class DamagedSaves(Base):
    def test_each_damaged_kind_is_read_exactly_or_kept_aside_and_told(self):
        save = self.every_feature_save()
        kinds = damaged_kinds(save)
        for name, text, damaged in kinds:
            with self.subTest(kind=name):
                for leftover in (self.save, self.save + ".bad"):
                    if os.path.exists(leftover):
                        os.remove(leftover)
                with open(self.save, "w", newline="") as f:
                    f.write(text)
                dump = os.path.join(self.workdir, "dump.json")
                result = game(self.workdir, script=["wait 0.1", "dump " + dump])
                self.assert_exit(result, 0)
                with open(dump) as f:
                    told = NOTICE_DAMAGED in f.read()
                kept = os.path.exists(self.save + ".bad")
                if damaged:
                    self.assertTrue(kept, "no copy kept aside\n" + result.stderr[-2000:])
                    with open(self.save + ".bad", newline="") as f:
                        self.assertEqual(f.read(), text, "the copy is not the file as it was")
                    self.assertTrue(told, "the player was not told")
                else:
                    self.assertFalse(kept, result.stderr[-2000:])
                    self.assertFalse(told)
                    with open(self.save) as f:
                        written = json.load(f)
                    self.assertEqual(first_difference(json.loads(text), written), None)

    def test_a_save_with_every_feature_used_reloads_with_no_copy_and_no_notice(self):
        save = self.every_feature_save()
        gm = save["game_manager"]
        self.assertTrue(save["theme_manager"]["follow_system"])
        self.assertEqual(gm["activeSource"]["kind"], "custom")
        self.assertTrue(gm["activePuzzle"]["savedMarks"] and gm["activePuzzle"]["savedRedoStack"])
        self.assertTrue(gm["numberFirst"] and gm["largerNotes"] and gm["freshPuzzlesAfterSet"])
        self.assertEqual(len(save["daily"]["solved"]), 2)
        self.assertEqual(gm["freshPuzzlesMade"][0]["count"], 3)
        with open(self.save, newline="") as f:
            text = f.read()
        dump = os.path.join(self.workdir, "dump.json")
        self.assert_exit(game(self.workdir, script=["wait 0.1", "dump " + dump]), 0)
        self.assertFalse(os.path.exists(self.save + ".bad"))
        with open(dump) as f:
            self.assertNotIn(NOTICE_DAMAGED, f.read())
        with open(self.save, newline="") as f:
            self.assertEqual(f.read(), text, "the save is not written back as it was read")

    def test_a_refused_puzzle_is_not_played(self):
        save = self.every_feature_save()
        clash = {name: text for name, text, _ in damaged_kinds(save)}["two equal givens in a house"]
        with open(self.save, "w") as f:
            f.write(clash)
        result = game(self.workdir)
        self.assert_exit(result, 0)
        self.assertIn("solves no puzzle", result.stderr)
        with open(self.save) as f:
            self.assertNotIn("activePuzzle", json.load(f)["game_manager"])

    @unittest.skipIf(is_root(), "root reads any file")
    def test_a_save_that_may_not_be_read_is_told_and_left_as_it_is(self):
        self._unreadable()

    @unittest.skipUnless(is_root() and shutil.which("setpriv"), "runs the game as another user through setpriv")
    def test_a_save_that_may_not_be_read_is_told_and_left_as_it_is_as_another_user(self):
        os.chmod(self.workdir, 0o777)
        os.chmod(self.data, 0o777)
        self._unreadable(["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"])

    def _unreadable(self, prefix=()):
        with open(self.save, "w") as f:
            f.write('{"theme_manager":{"active_theme_index":1}}')
        os.chmod(self.save, 0o000)
        global GAME
        real = GAME
        dump = os.path.join(self.workdir, "dump.json")
        try:
            if prefix:
                wrapper = os.path.join(self.workdir, "as-user.sh")
                with open(wrapper, "w") as f:
                    f.write("#!/bin/sh\nexec %s %s \"$@\"\n" % (" ".join(prefix), real))
                os.chmod(wrapper, 0o755)
                GAME = wrapper
            result = game(self.workdir, script=["wait 0.1", "dump " + dump])
        finally:
            GAME = real
        self.assert_exit(result, 0)
        self.assertIn("cannot be read", result.stderr)
        self.assertFalse(os.path.exists(self.save + ".bad"))
        os.chmod(self.save, 0o644)
        with open(self.save) as f:
            self.assertEqual(f.read(), '{"theme_manager":{"active_theme_index":1}}')
        with open(dump) as f:
            self.assertIn("cannot be opened (no permission)", f.read())


if __name__ == "__main__":
    GAME, MAKER, DATA = sys.argv[1], sys.argv[2], sys.argv[3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:])
