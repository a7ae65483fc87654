"""End-to-end checks of the player's tools through the real `sudoku` binary, headless, in both
themes: a number locked by a long press and placed in three cells, undo and redo, filled
notes, a mark, a mistake explained with its reason, rewinding to before it, and the marks and
redo list kept in the save across a restart and a kill.

    python3 test_play_tools_e2e.py PATH/TO/sudoku PATH/TO/data [unittest arguments]

Screenshots are kept in the work folder when SUDOKU_E2E_KEEP is set, to look at.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_game_e2e as game_e2e  # noqa: E402
import test_help_e2e as help_e2e  # noqa: E402
from png_image import read_png  # noqa: E402

MAIN = "Canvas/screens/main/"
BOARD = "Canvas/screens/game/board_area/board/"
CELLS = BOARD + "cells/"
TOOLS = "Canvas/popups/play_tools/panel/"
BANNER = "Canvas/screens/game/board_area/board/step_banner/text"


def answers(save):
    """The puzzle's solution as board numbers, by (row, col), from a save."""
    puzzle = save["game_manager"]["activePuzzle"]
    shift = puzzle["shiftAmount"]
    cells = puzzle["savedCells"]
    return {(k // 9, k % 9): (cell["solvedState"] + shift) % 9 + 1 for k, cell in enumerate(cells)}


class PlayToolsEndToEnd(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="sudoku-tools-e2e-")

    def tearDown(self):
        if not os.environ.get("SUDOKU_E2E_KEEP"):
            shutil.rmtree(self.workdir, ignore_errors=True)
        else:
            print("kept", self.workdir, file=sys.stderr)

    def file(self, name):
        return os.path.join(self.workdir, name)

    def run_game(self, lines):
        result = game_e2e.run_game(self.workdir, lines)
        self.assertEqual(result.returncode, 0, "exit %d\nstderr:\n%s" % (result.returncode, result.stderr))

    def probe(self):
        self.run_game(["wait 0.2", "tap " + MAIN + "group_easy", "wait 0.8", "dump " + self.file("probe.json")])
        dump = game_e2e.objects(self.file("probe.json"))
        board = help_e2e.Board(dump)
        solution = answers(game_e2e.load_json(self.file("save.json")))
        shutil.copy(self.file("save.json"), self.file("probe_save.json"))
        return dump, board, solution

    def test_lock_redo_fill_mark_mistake_reason_and_rewind_in_both_themes(self):
        dump, board, solution = self.probe()
        blanks = [cell for cell in sorted(board.numbers) if board.numbers[cell] is None]
        # The number with the most blank cells still to take it, and three of those cells.
        number = max(range(1, 10), key=lambda n: sum(solution[c] == n for c in blanks))
        targets = [c for c in blanks if solution[c] == number][:3]
        self.assertEqual(len(targets), 3)
        # A blank cell whose answer differs, and where no peer shows the number yet: the locked
        # number is a mistake there that only a chain of forced numbers shows.
        shown = dict(board.numbers)
        shown.update({cell: number for cell in targets})
        free = [c for c in blanks if solution[c] != number and c not in targets and
                all(shown[p] != number for p in help_e2e.Board.peers(c))]
        wrong_cell = free[0] if free else next(c for c in blanks if solution[c] != number and c not in targets)
        canvas = game_e2e.CanvasMap(dump["Canvas"][0]["rect"])
        button = dump[BOARD + "number_buttons/number_button"][number - 1]["rect"]
        x, y = canvas.centre(button)

        for theme in help_e2e.THEMES:
            with self.subTest(theme=theme):
                self.check_tools(theme, number, targets, wrong_cell, (x, y), solution)

    def check_tools(self, theme, number, targets, wrong_cell, press, solution):
        d = {name: self.file("%s_%s.json" % (theme, name))
             for name in ("locked", "undone", "redone", "menu", "filled", "wrong", "explained", "rewound",
                         "unlocked")}
        # Each theme's run starts from the probed puzzle, untouched.
        shutil.copy(self.file("probe_save.json"), self.file("save.json"))
        tap = ["tap " + CELLS + "cell_%d_%d" % cell for cell in targets]
        self.run_game(["wait 0.2"] + help_e2e.theme_lines(theme) + [
            "tap " + MAIN + "continue", "wait 0.8",
            "drag %.1f %.1f %.1f %.1f 0.6" % (press + press), "wait 0.2",
        ] + tap + [
            "wait 0.2", "dump " + d["locked"], "screenshot " + self.file(theme + "_locked.png"),
            "tap " + BOARD + "controls/undo_button", "wait 0.2", "dump " + d["undone"],
            "tap " + BOARD + "controls/redo_button", "wait 0.2", "dump " + d["redone"],
            "tap " + BOARD + "controls/tools_button", "wait 0.5", "dump " + d["menu"],
            "screenshot " + self.file(theme + "_menu.png"),
            "tap " + TOOLS + "mark_button", "wait 0.5",
            "tap " + BOARD + "controls/tools_button", "wait 0.5",
            "tap " + TOOLS + "fill_notes_button", "wait 0.5", "dump " + d["filled"],
            "screenshot " + self.file(theme + "_filled.png"),
            "tap " + CELLS + "cell_%d_%d" % wrong_cell, "wait 0.2", "dump " + d["wrong"],
            "tap " + BOARD + "controls/explain_button", "wait 0.5", "dump " + d["explained"],
            "screenshot " + self.file(theme + "_explained.png"),
            "tap " + BOARD + "controls/tools_button", "wait 0.5",
            "tap " + TOOLS + "rewind_button", "wait 0.5", "dump " + d["rewound"],
            "screenshot " + self.file(theme + "_rewound.png"),
            "key Escape", "wait 0.3", "dump " + d["unlocked"],
        ])
        held = lambda dump: [e["activeInHierarchy"] for e in dump[BOARD + "number_buttons/number_button/held"]]
        shown = lambda dump, cell: help_e2e.Board(dump).numbers[cell]

        locked = game_e2e.objects(d["locked"])
        self.assertEqual(held(locked), [n == number for n in range(1, 10)])
        for cell in targets:
            self.assertEqual(shown(locked, cell), number)
        undone = game_e2e.objects(d["undone"])
        self.assertIsNone(shown(undone, targets[-1]))
        self.assertEqual(shown(undone, targets[0]), number)
        self.assertEqual(shown(game_e2e.objects(d["redone"]), targets[-1]), number)

        menu = game_e2e.objects(d["menu"])
        for name in ("mark_button", "back_to_mark_button", "rewind_button", "fill_notes_button", "close_button"):
            # Every row at least 44 CSS px tall on a 360 px wide phone (the window is 540 wide).
            self.assertGreaterEqual(menu[TOOLS + name][0]["rect"]["height"] * 360.0 / 540.0, 44.0)

        filled = game_e2e.objects(d["filled"])
        self.assertEqual(filled[BOARD + "controls/tools_button/mark_badge/label"][0]["text"], "1")
        self.assertTrue(filled[BOARD + "controls/tools_button/mark_badge"][0]["activeInHierarchy"])
        notes = [e for e in filled[CELLS + "cell_%d_%d/notes/text_obj/note" % wrong_cell] if e["activeInHierarchy"]]
        self.assertIn(str(solution[wrong_cell]), [e["text"] for e in notes])

        # The lock placed the wrong number; Explain names it and why.
        self.assertEqual(shown(game_e2e.objects(d["wrong"]), wrong_cell), number)
        sentence = game_e2e.objects(d["explained"])[BANNER][0]["text"]
        self.assertRegex(sentence, r"^Wrong number: the %d in row %d, column %d does not belong there\. "
                                   r"(If row %d, column %d is %d, then .+\.|It is not the puzzle's number.+\.)$"
                         % ((number,) + tuple(v + 1 for v in wrong_cell) + tuple(v + 1 for v in wrong_cell)
                            + (number,)))

        # Rewound to before that mistake: the wrong number gone, the three right ones kept.
        rewound = game_e2e.objects(d["rewound"])
        self.assertIsNone(shown(rewound, wrong_cell))
        for cell in targets:
            self.assertEqual(shown(rewound, cell), number)
        _, _, rows = read_png(self.file(theme + "_rewound.png"))
        self.assertTrue(rows)
        # The back key unlocks the number first, and stays on the game screen.
        unlocked = game_e2e.objects(d["unlocked"])
        self.assertFalse(any(held(unlocked)))
        self.assertTrue(unlocked[BOARD.rstrip("/")][0]["activeInHierarchy"])
        self.assertAlmostEqual(unlocked["Canvas/screens/game"][0]["alpha"], 1.0, places=2)

        # The save holds the mark and the undone mistake, ready to be made again.
        puzzle = game_e2e.load_json(self.file("save.json"))["game_manager"]["activePuzzle"]
        self.assertEqual(len(puzzle["savedMarks"]), 1)
        self.assertGreaterEqual(len(puzzle["savedRedoStack"]), 1)

    def test_marks_and_redo_survive_a_kill(self):
        self.probe()
        script = self.file("kill.txt")
        with open(script, "w") as f:
            f.write("\n".join(["wait 0.2", "tap " + MAIN + "continue", "wait 0.8", "key f", "key m",
                               "tap " + CELLS + "cell_0_0", "key ctrl+z", "wait 30"]) + "\n")
        command = [game_e2e.BINARY, "--headless", "--size", "540x960", "--dt", "0.02", "--data-dir",
                   self.workdir, "--game-data", game_e2e.DATA, "--script", script]
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.time() + 30
            saved = None
            while time.time() < deadline:
                try:
                    puzzle = game_e2e.load_json(self.file("save.json"))["game_manager"]["activePuzzle"]
                    if puzzle.get("savedMarks") and puzzle.get("savedRedoStack"):
                        saved = puzzle
                        break
                except (ValueError, KeyError, OSError):
                    pass
                time.sleep(0.2)
            self.assertIsNotNone(saved, "the mark and the undone fill never reached the save")
        finally:
            process.send_signal(signal.SIGKILL)
            process.wait()
        # The next start has them: the mark, and the undone fill made again by redo.
        self.run_game(["wait 0.2", "tap " + MAIN + "continue", "wait 0.8", "key ctrl+y", "wait 0.2"])
        puzzle = game_e2e.load_json(self.file("save.json"))["game_manager"]["activePuzzle"]
        self.assertEqual(puzzle["savedMarks"], [1])
        self.assertEqual(len(puzzle["savedUndoStack"]), 1)
        self.assertNotIn("savedRedoStack", puzzle)
        self.assertTrue(any(cell["notes"] for cell in puzzle["savedCells"]))

if __name__ == "__main__":
    game_e2e.BINARY = os.path.abspath(sys.argv.pop(1))
    game_e2e.DATA = os.path.abspath(sys.argv.pop(1))
    unittest.main()
