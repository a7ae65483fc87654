"""End-to-end checks of the whole game through the real `sudoku` binary, headless: a player
picks the 6×6 group, quits, starts again, continues and solves the puzzle with taps, sees
the summary and goes on to the next puzzle; the save file then holds what happened. Also:
a broken scene.json stops start-up with one message naming the file and the problem.

    python3 test_game_e2e.py PATH/TO/sudoku PATH/TO/data [unittest arguments]

The solution comes from the puzzle's own text: the save names the group's played puzzle
(its index in the folder's sorted *.txt files) and the digit shift of the pass.
"""

import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png_image import read_png  # noqa: E402

BINARY = None
DATA = None
SIZE = (540, 960)
TIMEOUT = 60
MAIN = "Canvas/screens/main/"
BOARD = "Canvas/screens/game/board_area/board/"
SUMMARY = "Canvas/popups/puzzle_complete/panel/"


def run_game(workdir, lines, extra=()):
    """Runs the game headless with a fixed step on the shipped data; the script's end quits
    through the exit path, which writes the save."""
    script = os.path.join(workdir, "script.txt")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    command = [BINARY, "--headless", "--size", "%dx%d" % SIZE, "--dt", "0.02",
               "--data-dir", workdir, "--game-data", DATA, "--script", script] + list(extra)
    env = dict(os.environ)
    env.pop("SDL_AUDIODRIVER", None)
    env.pop("SUDOKU_AD_SDK", None)
    return subprocess.run(command, capture_output=True, text=True, env=env, timeout=TIMEOUT)


def load_json(path):
    with open(path) as f:
        return json.load(f)


def objects(dump_path):
    """Dump entries by path; repeated paths (pooled objects) keep every entry in order."""
    by_path = {}
    for entry in load_json(dump_path)["objects"]:
        by_path.setdefault(entry["path"], []).append(entry)
    return by_path


class CanvasMap:
    """Window pixels of the dump -> reference-canvas units of tap-at (origin bottom-left)."""

    def __init__(self, canvas_rect):
        self.x, self.y = canvas_rect["x"], canvas_rect["y"]
        self.w, self.h = canvas_rect["width"], canvas_rect["height"]

    def centre(self, rect):
        px = rect["x"] + rect["width"] / 2.0
        py = rect["y"] + rect["height"] / 2.0
        return ((px - self.x) * 1080.0 / self.w, (self.y + self.h - py) * 1920.0 / self.h)


def solution(group_folder, index, shift):
    """(size, givens, numbers) of the group's puzzle `index` as shown after `shift`."""
    names = sorted(n for n in os.listdir(group_folder) if n.endswith(".txt"))
    with open(os.path.join(group_folder, names[index])) as f:
        fields = f.read().strip().split(",")
    rows, cols = int(fields[1]), int(fields[2])
    size = rows * cols
    cells = fields[3:3 + size * size]
    givens = [cell.startswith("t") for cell in cells]
    numbers = [(int(cell.lstrip("t")) + shift) % size + 1 for cell in cells]
    return size, givens, numbers


class GameEndToEnd(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="sudoku-game-e2e-")

    def tearDown(self):
        if not os.environ.get("SUDOKU_E2E_KEEP"):
            shutil.rmtree(self.workdir, ignore_errors=True)

    def file(self, name):
        return os.path.join(self.workdir, name)

    def assert_ran(self, result, code=0):
        self.assertEqual(result.returncode, code,
                         "exit %d\nstdout:\n%s\nstderr:\n%s"
                         % (result.returncode, result.stdout, result.stderr))

    def test_a_save_from_the_earlier_puzzle_sets_continues_where_it_was(self):
        # Written before the shipped sets were made again: an Expert puzzle (seed 4077 of the
        # earlier set) with one number placed. The puzzle in progress is stored whole in the
        # save, so it continues with its own givens and number, rated like any other.
        fixture = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures",
                               "save-earlier-puzzle-sets.json")
        shutil.copy(fixture, self.file("save.json"))
        saved = load_json(fixture)["game_manager"]["activePuzzle"]
        result = run_game(self.workdir, ["wait 0.2", "tap " + MAIN + "continue", "wait 0.6",
                                         "dump " + self.file("board.json")])
        self.assert_ran(result)
        board = objects(self.file("board.json"))
        self.assertRegex(board["Canvas/screens/game/difficulty"][0]["text"], r"^Expert · [0-9]+$")
        size, shift = 9, saved["shiftAmount"]
        for index, cell in enumerate(saved["savedCells"]):
            shown = board[BOARD + "cells/cell_%d_%d/number" % divmod(index, size)][0]["text"]
            if cell["defaultState"] >= 0:
                expected = str((cell["defaultState"] + shift) % size + 1)
            else:
                expected = str(cell["placedNumber"]) if cell["placedNumber"] > 0 else ""
            self.assertEqual(shown, expected, "cell %d" % index)
        self.assertEqual(load_json(self.file("save.json"))["game_manager"]["activePuzzle"]["seed"], 4077)

    def test_a_shipped_puzzle_is_played_to_completion_across_a_restart(self):
        # First start: the dark theme, then a 6×6 puzzle; quitting saves it in progress.
        first = run_game(self.workdir, [
            "wait 0.2",
            "tap " + MAIN + "settings_button", "wait 0.5",
            "tap Canvas/popups/settings/panel/theme_choice/theme_Dark", "wait 0.2",
            "tap Canvas/popups/settings/panel/done_button", "wait 0.5",
            "tap " + MAIN + "group_6x6", "wait 1.5",
        ])
        self.assert_ran(first)
        save = load_json(self.file("save.json"))
        self.assertEqual(save["theme_manager"]["active_theme_index"], 1)
        manager = save["game_manager"]
        self.assertEqual(manager["activePuzzle"]["groupId"], "6x6")
        group = next(g for g in manager["savedPuzzleGroups"] if g["id"] == "6x6")["data"]
        size, givens, numbers = solution(os.path.join(DATA, "puzzles", "6x6"), group["played"][-1],
                                         group["shift_amount"])
        self.assertEqual(size, 6)
        hints_before = save["currency_manager"]["amounts"]["hints"]

        # Second start: continue, and look at the cells and where the number buttons are.
        probe = run_game(self.workdir, [
            "wait 0.2", "tap " + MAIN + "continue", "wait 0.6", "dump " + self.file("board.json")])
        self.assert_ran(probe)
        board = objects(self.file("board.json"))
        canvas = CanvasMap(board["Canvas"][0]["rect"])
        buttons = [e["rect"] for e in board[BOARD + "number_buttons/number_button"]
                   if e["activeInHierarchy"]]
        self.assertEqual(len(buttons), size)
        # The continued puzzle shows the puzzle text's givens.
        shown = [board[BOARD + "cells/cell_%d_%d/number" % divmod(index, size)][0]["text"]
                 for index in range(size * size)]
        self.assertEqual(shown, [str(n) if g else "" for n, g in zip(numbers, givens)])

        # Third start: continue and solve it with taps on the cells and number buttons.
        taps = ["wait 0.2", "tap " + MAIN + "continue", "wait 0.6"]
        for index, number in enumerate(numbers):
            if givens[index]:
                continue
            taps.append("tap " + BOARD + "cells/cell_%d_%d" % divmod(index, size))
            taps.append("tap-at %.1f %.1f" % canvas.centre(buttons[number - 1]))
        taps += ["wait 1", "dump " + self.file("summary.json"), "screenshot " + self.file("summary.png"),
                 "tap " + SUMMARY + "next_button", "wait 1", "dump " + self.file("next.json")]
        solved = run_game(self.workdir, taps)
        self.assert_ran(solved)

        summary = objects(self.file("summary.json"))
        self.assertEqual(summary[SUMMARY + "title"][0]["text"], "Puzzle complete!")
        self.assertEqual(summary[SUMMARY + "difficulty"][0]["text"], "6×6")
        self.assertEqual(summary[SUMMARY + "hints/value"][0]["text"], "+1")
        self.assertEqual(summary[SUMMARY + "new_best"][0]["activeInHierarchy"], True)
        # A shipped 6×6 puzzle needs singles, or pointing, box-line or a pair at most.
        self.assertRegex(summary[SUMMARY + "hardest_technique"][0]["text"],
                         r"^Hardest step: (Naked single|Hidden single|Pointing|Box-line|Naked pair|Hidden pair)$")
        self.assertAlmostEqual(summary["Canvas/popups/puzzle_complete"][0]["alpha"], 1.0)
        width, height, rows = read_png(self.file("summary.png"))
        self.assertEqual((width, height), SIZE)
        self.assertGreater(len({pixel for row in rows[::8] for pixel in row[::8]}), 16)

        after = objects(self.file("next.json"))
        self.assertAlmostEqual(after["Canvas/popups/puzzle_complete"][0]["alpha"], 0.0)
        # The group's name and the next puzzle's score.
        self.assertRegex(after["Canvas/screens/game/difficulty"][0]["text"], r"^6×6 · [0-9]+$")

        save = load_json(self.file("save.json"))
        manager = save["game_manager"]
        group = next(g for g in manager["savedPuzzleGroups"] if g["id"] == "6x6")["data"]
        self.assertEqual(group["puzzles_completed"], 1)
        self.assertGreater(group["min_time"], 0)
        self.assertEqual(group["min_time"], group["total_time"])
        self.assertEqual(len(group["played"]), 2)  # the next puzzle of the group is in progress
        self.assertEqual(manager["activePuzzle"]["groupId"], "6x6")
        self.assertEqual(save["currency_manager"]["amounts"]["hints"], hints_before + 1)
        self.assertEqual(save["theme_manager"]["active_theme_index"], 1)

    def test_the_daily_puzzle_is_played_and_marked_on_the_calendar(self):
        daily = "Canvas/screens/daily/"
        # Today's puzzle is made on the device and saved with its source when the game quits.
        first = run_game(self.workdir, ["wait 0.2", "tap " + MAIN + "daily", "wait 0.6",
                                        "tap " + daily + "play_today", "wait 1.5"])
        self.assert_ran(first)
        today = datetime.date.today()
        manager = load_json(self.file("save.json"))["game_manager"]
        self.assertEqual(manager["activeSource"]["kind"], "daily")
        self.assertEqual(manager["activeSource"]["key"], today.isoformat())
        puzzle = manager["activePuzzle"]
        self.assertEqual(puzzle["seed"], today.year * 10000 + today.month * 100 + today.day)
        size = puzzle["boxRows"] * puzzle["boxCols"]
        givens = [value != -1 for row in puzzle["defaultState"] for value in row]
        numbers = [(value + puzzle["shiftAmount"]) % size + 1 for row in puzzle["solvedState"] for value in row]

        # Back to the calendar, today's button continues it; solve it with taps.
        probe = run_game(self.workdir, ["wait 0.2", "tap " + MAIN + "daily", "wait 0.6",
                                        "tap " + daily + "play_today", "wait 0.6", "dump " + self.file("board.json")])
        self.assert_ran(probe)
        board = objects(self.file("board.json"))
        self.assertRegex(board["Canvas/screens/game/difficulty"][0]["text"], r"^Daily · [A-Z][a-z]+ · [0-9]+$")
        canvas = CanvasMap(board["Canvas"][0]["rect"])
        buttons = [e["rect"] for e in board[BOARD + "number_buttons/number_button"] if e["activeInHierarchy"]]
        taps = ["wait 0.2", "tap " + MAIN + "daily", "wait 0.6", "tap " + daily + "play_today", "wait 0.6"]
        for index, number in enumerate(numbers):
            if not givens[index]:
                taps.append("tap " + BOARD + "cells/cell_%d_%d" % divmod(index, size))
                taps.append("tap-at %.1f %.1f" % canvas.centre(buttons[number - 1]))
        taps += ["wait 1", "dump " + self.file("summary.json"), "tap " + SUMMARY + "back_button", "wait 1",
                 "dump " + self.file("calendar.json"), "screenshot " + self.file("calendar.png")]
        solved = run_game(self.workdir, taps)
        self.assert_ran(solved)
        summary = objects(self.file("summary.json"))
        self.assertEqual(summary[SUMMARY + "title"][0]["text"], "Puzzle complete!")
        self.assertEqual(summary[SUMMARY + "hints/value"][0]["text"], "+1")

        # The calendar marks today solved with its time; the streak counts it.
        calendar = objects(self.file("calendar.json"))
        cell = daily + "calendar/day_%d/" % (today.replace(day=1).weekday() + today.day - 1)
        self.assertEqual(calendar[cell + "day"][0]["text"], str(today.day))
        self.assertRegex(calendar[cell + "solved"][0]["text"], r"^✓ [0-9]{2}:[0-9]{2}$")
        self.assertTrue(calendar[cell + "solved"][0]["activeInHierarchy"])
        self.assertEqual(calendar[daily + "streak"][0]["text"], "Streak 1 · Best 1")
        save = load_json(self.file("save.json"))
        self.assertEqual([entry["date"] for entry in save["daily"]["solved"]], [today.isoformat()])
        daily_stats = next(s for s in save["game_manager"]["sourceStatistics"] if s["id"] == "daily")["data"]
        self.assertEqual(daily_stats["puzzles_completed"], 1)

    def test_a_broken_scene_file_stops_start_up_with_one_message(self):
        data = os.path.join(self.workdir, "data")
        shutil.copytree(DATA, data)
        scene_path = os.path.join(data, "scene.json")
        scene = load_json(scene_path)
        cases = [
            ("groups", lambda s: s["groups"][2].update(puzzles="puzzles/none"),
             'groups[2] ("hard"): the puzzle folder "puzzles/none" does not exist'),
            ("themes", lambda s: s["themes"]["list"][1]["colors"].pop("accent"), "accent"),
            ("screens", lambda s: s["screens"].update(home="start"), '"home" names no screen'),
        ]
        for name, spoil, words in cases:
            with self.subTest(record=name):
                broken = json.loads(json.dumps(scene))
                spoil(broken)
                with open(scene_path, "w") as f:
                    json.dump(broken, f)
                command = [BINARY, "--headless", "--data-dir", self.workdir, "--game-data", data,
                           "--frames", "5", "--screenshot", self.file("never.png")]
                result = subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT)
                self.assert_ran(result, code=1)
                lines = [line for line in result.stderr.splitlines() if line.strip()]
                self.assertEqual(len(lines), 1, result.stderr)
                self.assertIn(scene_path, lines[0])
                self.assertIn(words, lines[0])
                # Stopped before any window: no frame was drawn, nothing was saved.
                self.assertFalse(os.path.exists(self.file("never.png")))
                self.assertFalse(os.path.exists(self.file("save.json")))
        with open(scene_path, "w") as f:
            f.write("{ not json")
        result = subprocess.run([BINARY, "--headless", "--game-data", data, "--frames", "1"],
                                capture_output=True, text=True, timeout=TIMEOUT)
        self.assert_ran(result, code=1)
        self.assertIn(scene_path + ": is not valid JSON", result.stderr)


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    DATA = os.path.abspath(sys.argv.pop(1))
    unittest.main()
