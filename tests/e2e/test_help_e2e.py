"""End-to-end checks of the help the game gives the player, through the real `sudoku` binary,
headless, in both themes: the selection ring, a wrong number's mark and the cells it clashes
with, the counts under the number buttons, emphasised notes, the board states told apart on
screen, the continue card, "explain the next step", the question before a new game and the
pause.

    python3 test_help_e2e.py PATH/TO/sudoku PATH/TO/data [unittest arguments]

Screenshots are kept in the work folder when SUDOKU_E2E_KEEP is set, to look at.
"""

import json
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import test_game_e2e as game_e2e  # noqa: E402
from png_image import read_png  # noqa: E402

MAIN = "Canvas/screens/main/"
GAME = "Canvas/screens/game/"
BOARD = GAME + "board_area/board/"
CELLS = BOARD + "cells/"
ASK = "Canvas/popups/new_game/panel/"
NOT_ENOUGH = "Canvas/popups/not_enough_hints/Panel/"
THEMES = ("Light", "Dark")


def theme_lines(theme):
    """Script lines that choose the theme on the main screen."""
    return ["tap " + MAIN + "settings_button", "wait 0.5",
            "tap Canvas/popups/settings/panel/theme_choice/theme_" + theme, "wait 0.2",
            "tap Canvas/popups/settings/panel/done_button", "wait 0.5"]


def theme_colours(theme):
    with open(os.path.join(game_e2e.DATA, "scene.json")) as f:
        scene = json.load(f)
    colours = next(t for t in scene["themes"]["list"] if t["name"] == theme)["colors"]
    return {key: hex_colour(value) for key, value in colours.items()}


def starting_hints():
    with open(os.path.join(game_e2e.DATA, "scene.json")) as f:
        scene = json.load(f)
    return next(c for c in scene["currencies"]["list"] if c["id"] == "hints")["startingAmount"]


def hex_colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def luminance(rgb):
    def linear(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a) + 0.05, luminance(b) + 0.05
    return max(la, lb) / min(la, lb)


def dump_colour(values):
    return tuple(round(v * 255) for v in values[:3])


class Board:
    """The cells of a 9×9 board as a dump shows them."""

    def __init__(self, dump):
        self.dump = dump
        self.numbers = {}
        for row in range(9):
            for col in range(9):
                text = dump[CELLS + "cell_%d_%d/number" % (row, col)][0]["text"]
                self.numbers[row, col] = int(text) if text else None

    def active(self, cell, part):
        return self.dump[CELLS + "cell_%d_%d/%s" % (cell + (part,))][0]["activeInHierarchy"]

    def cells_with(self, part):
        return sorted(cell for cell in self.numbers if self.active(cell, part))

    def rect(self, cell):
        return self.dump[CELLS + "cell_%d_%d" % cell][0]["rect"]

    @staticmethod
    def peers(cell):
        row, col = cell
        return sorted({(row, c) for c in range(9)} | {(r, col) for r in range(9)} |
                      {(3 * (row // 3) + r, 3 * (col // 3) + c) for r in range(3) for c in range(3)} - {cell})


def pixel(rows, rect, fx=0.18, fy=0.18):
    """A pixel inside a cell near its top-left corner: clear of the number, notes aside, and
    of the ring and the grid lines."""
    return rows[int(rect["y"] + rect["height"] * fy)][int(rect["x"] + rect["width"] * fx)]


def plain_clue_peer(board, cell, wrong_cell, noted, wrong):
    """A clue among the cell's peers outside the wrong cell's houses and not showing the wrong
    number, so that only the selection tints it; None when the puzzle has none."""
    return next((c for c in Board.peers(cell) if board.numbers[c] is not None and c != noted and
                 c not in Board.peers(wrong_cell) and c != wrong_cell and board.numbers[c] != wrong), None)


def board_help_cells(probe):
    """The cells the board-help runs use, from the first blank cell and clue of its row that
    give them all (the puzzle is drawn at random, and in about one in a hundred the first
    clue's number is given nowhere else):
    - the blank cell, where the clue's number is wrong;
    - a blank cell outside its houses for notes (the wrong number and one other);
    - another clue showing the wrong number, to select;
    - a blank cell to select, with a clue among its peers that no other mark tints."""
    numbers = probe.numbers
    for wrong_cell in (cell for cell in sorted(numbers) if numbers[cell] is None):
        for clue in ((wrong_cell[0], c) for c in range(9) if numbers[wrong_cell[0], c] is not None):
            wrong = numbers[clue]
            noted = next((cell for cell in sorted(numbers) if numbers[cell] is None and
                          cell not in Board.peers(wrong_cell) and cell != wrong_cell), None)
            twin = next((cell for cell in sorted(numbers) if numbers[cell] == wrong and cell != clue), None)
            blank = next((cell for cell in sorted(numbers) if numbers[cell] is None and
                          cell not in (wrong_cell, noted) and plain_clue_peer(probe, cell, wrong_cell, noted, wrong)),
                         None)
            if None not in (noted, twin, blank):
                return wrong_cell, wrong, noted, twin, blank
    raise AssertionError("the puzzle has no cells for the board-help runs")


class HelpEndToEnd(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="sudoku-help-e2e-")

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

    def test_board_marks_and_explanations_in_both_themes(self):
        # A first start only to learn the easy puzzle it gives.
        self.run_game(["wait 0.2", "tap " + MAIN + "group_easy", "wait 0.8", "dump " + self.file("probe.json")])
        probe = Board(game_e2e.objects(self.file("probe.json")))
        wrong_cell, wrong, noted, twin, blank = board_help_cells(probe)
        other = next(n for n in range(1, 10) if n != wrong)

        # Each run explains twice: the first run has the starting hints, the second what is
        # left, and runs out on its second explanation.
        hints = starting_hints()
        self.assertEqual(hints, 3, "the runs below spend 2 + 2 hints and expect to run out once")
        for theme in THEMES:
            with self.subTest(theme=theme):
                self.check_board_help(theme, probe, wrong_cell, wrong, noted, other, twin, blank, hints)
            hints -= 2

    def check_board_help(self, theme, probe, wrong_cell, wrong, noted, other, twin, blank, hints):
        shot, dump = self.file(theme + "_board.png"), self.file(theme + "_board.json")
        primary_shot = self.file(theme + "_primary.png")
        explained = self.file(theme + "_explained.json")
        fixed = self.file(theme + "_fixed.json")
        rewarded = self.file(theme + "_rewarded.json")
        self.run_game(["wait 0.2"] + theme_lines(theme) + [
            "tap " + MAIN + "continue", "wait 0.8",
            "tap " + CELLS + "cell_%d_%d" % wrong_cell, "key %d" % wrong,
            "tap " + CELLS + "cell_%d_%d" % noted, "key n", "key %d" % wrong, "key %d" % other, "key n",
            "tap " + CELLS + "cell_%d_%d" % twin, "wait 0.2",
            "dump " + dump, "screenshot " + shot,
            "tap " + CELLS + "cell_%d_%d" % blank, "wait 0.2", "screenshot " + primary_shot,
            "tap " + BOARD + "controls/explain_button", "wait 0.2",
            "dump " + explained, "screenshot " + self.file(theme + "_explained.png"),
            "tap " + CELLS + "cell_%d_%d" % wrong_cell, "key Backspace",
            "tap " + BOARD + "controls/explain_button", "wait 0.5",
            "dump " + fixed, "screenshot " + self.file(theme + "_step.png"),
        ] + ([] if hints >= 2 else [
            # Refused: the not-enough-hints popup; its free hint pays for the explanation.
            "tap " + NOT_ENOUGH + "Buttons/Reward", "wait 0.5",
            "tap " + BOARD + "controls/explain_button", "wait 0.2",
            "dump " + rewarded, "screenshot " + self.file(theme + "_step.png"),
        ]) + [
            # Clear the notes: the next theme's run starts from the probed board again.
            "tap " + CELLS + "cell_%d_%d" % noted, "key Backspace",
        ])
        colours = theme_colours(theme)
        board = Board(game_e2e.objects(dump))

        # The ring sits on the selected cell alone, over its same-number highlight.
        self.assertEqual(board.cells_with("selection_ring"), [twin])
        # The wrong number carries its bar; every cell of its houses showing the same number
        # is marked as clashing, and nothing else.
        self.assertEqual(board.cells_with("wrong_mark"), [wrong_cell])
        clashing = [cell for cell in Board.peers(wrong_cell) if probe.numbers[cell] == wrong]
        self.assertTrue(clashing)
        self.assertEqual(board.cells_with("clash"), clashing)
        self.assertEqual(board.cells_with("clash_dot"), clashing)
        # The counts under the buttons: what is left to place of each number, the wrong
        # number counted as the hide rule counts it.
        shown = [n for n in board.numbers.values() if n is not None]
        counts = [e["text"] for e in board.dump[BOARD + "number_buttons/number_button/remaining"]
                  if e["activeInHierarchy"]]
        self.assertEqual(counts, ["%d left" % (9 - shown.count(n)) for n in range(1, 10)])
        # The selected number stands out among the notes.
        notes = board.dump[CELLS + "cell_%d_%d/notes/text_obj/note" % noted]
        note_colours = {e["text"]: dump_colour(e["color"]) for e in notes if e["activeInHierarchy"]}
        self.assertEqual(note_colours, {str(wrong): colours["note_emphasis"], str(other): colours["note_text"]})

        # On screen, the row/column/box tint stands apart from a plain cell, the same-number
        # cells and the selected cell from the tint.
        width, height, rows = read_png(shot)
        self.assertEqual((width, height), game_e2e.SIZE)
        row, col = twin
        in_houses = [c for c in Board.peers(twin) if board.numbers[c] != wrong and
                     not board.active(c, "clash") and c not in (noted, wrong_cell)]
        plain = [c for c in board.numbers if c not in Board.peers(twin) and c != twin and
                 board.numbers[c] != wrong and not board.active(c, "clash") and c not in (noted, wrong_cell)]
        twins = [c for c in board.numbers if board.numbers[c] == wrong and c not in Board.peers(twin) and
                 not board.active(c, "clash") and c not in Board.peers(wrong_cell)]
        secondary = pixel(rows, board.rect(in_houses[0]))
        self.assertEqual(pixel(rows, board.rect(plain[0])), colours["cell_default"])
        self.assertEqual(secondary, colours["cell_selected_secondary"])
        self.assertGreaterEqual(contrast(secondary, pixel(rows, board.rect(plain[0]))), 1.25)
        if twins:
            self.assertGreaterEqual(contrast(pixel(rows, board.rect(twins[0])), secondary), 1.25)
        _, _, rows = read_png(primary_shot)
        self.assertGreaterEqual(
            contrast(pixel(rows, board.rect(blank)),
                     pixel(rows, board.rect(plain_clue_peer(board, blank, wrong_cell, noted, wrong)))), 1.25)

        # Explain: the wrong number comes first, for one hint; once it is erased, a step.
        first = game_e2e.objects(explained)
        self.assertEqual(board.dump[BOARD + "controls/hint_button/hint_badge/label"][0]["text"], str(hints))
        self.assertTrue(first[GAME + "board_area/board/step_banner"][0]["activeInHierarchy"])
        # Named, then the reason: a chain ending in a contradiction, or plainly none.
        self.assertRegex(first[GAME + "board_area/board/step_banner/text"][0]["text"],
                         r"^Wrong number: the %d in row %d, column %d does not belong there\. "
                         r"(If row %d, column %d is %d, then .+\.|It is not the puzzle's number.+\.)$"
                         % (wrong, wrong_cell[0] + 1, wrong_cell[1] + 1, wrong_cell[0] + 1, wrong_cell[1] + 1, wrong))
        self.assertEqual(Board(first).cells_with("step_target"), [wrong_cell])
        self.assertEqual(first[BOARD + "controls/hint_button/hint_badge/label"][0]["text"], str(hints - 1))
        second = game_e2e.objects(fixed)
        if hints < 2:
            self.assertAlmostEqual(second["Canvas/popups/not_enough_hints"][0]["alpha"], 1.0, places=1)
            self.assertFalse(second[GAME + "board_area/board/step_banner"][0]["activeInHierarchy"])
            self.assertFalse(Board(second).cells_with("step_target"))
            second = game_e2e.objects(rewarded)
            hints += 1
        sentence = second[GAME + "board_area/board/step_banner/text"][0]["text"]
        # The noted cell's notes (the wrong number and one other) may have lost its number:
        # then that comes before any technique.
        lost = "The notes of row %d, column %d have lost its number." % (noted[0] + 1, noted[1] + 1)
        if sentence == lost:
            self.assertEqual(Board(second).cells_with("step_target"), [noted])
        else:
            # A technique's first look: where to look, one house tinted, nothing framed yet.
            self.assertRegex(sentence, r"^[A-Z][A-Za-z -]+: look at (row|column|box) \d\.$")
            self.assertEqual(len(Board(second).cells_with("step")), 9)
        self.assertNotIn("Wrong number", sentence)
        self.assertTrue(Board(second).cells_with("step"))
        self.assertEqual(second[BOARD + "controls/hint_button/hint_badge/label"][0]["text"], str(hints - 2))

    def test_pause_and_the_new_game_question_in_both_themes(self):
        for theme in THEMES:
            with self.subTest(theme=theme):
                shutil.rmtree(self.workdir, ignore_errors=True)
                os.makedirs(self.workdir)
                self.check_pause_and_question(theme)

    def check_pause_and_question(self, theme):
        d = {name: self.file("%s_%s.json" % (theme, name))
             for name in ("paused", "still", "resumed", "background", "main", "asked", "kept", "started")}
        self.run_game(["wait 0.2"] + theme_lines(theme) + [
            "tap " + MAIN + "group_easy", "wait 1.2",
            "tap " + GAME + "pause_button", "wait 0.2", "dump " + d["paused"],
            "screenshot " + self.file(theme + "_paused.png"),
            "wait 2", "dump " + d["still"],
            "tap " + GAME + "pause_panel", "wait 1.5", "dump " + d["resumed"],
            "pause", "wait 0.1", "resume", "wait 1", "dump " + d["background"],
            "tap " + GAME + "pause_panel", "wait 0.2",
            "key Escape", "wait 0.6", "dump " + d["main"], "screenshot " + self.file(theme + "_main.png"),
            "tap " + MAIN + "group_medium", "wait 0.6", "dump " + d["asked"],
            "screenshot " + self.file(theme + "_asked.png"),
            "tap " + ASK + "cancel_button", "wait 0.5",
            "tap " + MAIN + "continue", "wait 0.6", "dump " + d["kept"],
            "key Escape", "wait 0.6",
            "tap " + MAIN + "group_medium", "wait 0.6", "tap " + ASK + "new_game_button", "wait 0.8",
            "dump " + d["started"],
        ])
        paused, still, resumed, background = (game_e2e.objects(d[k])
                                              for k in ("paused", "still", "resumed", "background"))
        self.assertTrue(paused[GAME + "pause_panel"][0]["activeInHierarchy"])
        self.assertEqual(paused[GAME + "pause_panel/card/title"][0]["text"], "Paused")
        self.assertEqual(still[GAME + "time"][0]["text"], paused[GAME + "time"][0]["text"])
        self.assertFalse(resumed[GAME + "pause_panel"][0]["activeInHierarchy"])
        self.assertNotEqual(resumed[GAME + "time"][0]["text"], paused[GAME + "time"][0]["text"])
        # Back from the background, the board waits under the panel, the clock stopped.
        self.assertTrue(background[GAME + "pause_panel"][0]["activeInHierarchy"])
        self.assertEqual(background[GAME + "time"][0]["text"], resumed[GAME + "time"][0]["text"])
        # The panel covers the board whole.
        panel, area = paused[GAME + "pause_panel"][0]["rect"], paused[GAME + "board_area"][0]["rect"]
        self.assertLessEqual(panel["y"], area["y"])
        self.assertGreaterEqual(panel["y"] + panel["height"], area["y"] + area["height"])
        _, _, rows = read_png(self.file(theme + "_paused.png"))
        # Under the card, where the last row of cells was, the panel shows only its colour.
        cell = paused[CELLS + "cell_8_8"][0]["rect"]
        self.assertEqual(pixel(rows, cell, 0.5, 0.5), theme_colours(theme)["background"])

        # The continue card: the accent in the light theme, a calm panel on the dark screen.
        colours = theme_colours(theme)
        card = game_e2e.objects(d["main"])[MAIN + "continue"][0]["rect"]
        _, _, rows = read_png(self.file(theme + "_main.png"))
        card_colour = rows[int(card["y"] + card["height"] / 2)][int(card["x"] + 12)]
        self.assertEqual(card_colour, colours["continue_card"])
        if theme == "Dark":
            self.assertLess(contrast(card_colour, rows[4][4]), 2.0)

        asked = game_e2e.objects(d["asked"])
        self.assertAlmostEqual(asked["Canvas/popups/new_game"][0]["alpha"], 1.0)
        self.assertEqual(asked[ASK + "message"][0]["text"], "Start a new game? Your puzzle in progress will be lost.")
        self.assertEqual(asked[ASK + "cancel_button/label"][0]["text"], "Cancel")
        self.assertEqual(asked[ASK + "new_game_button/label"][0]["text"], "New game")
        kept = game_e2e.objects(d["kept"])
        self.assertRegex(kept[GAME + "difficulty"][0]["text"], r"^Easy · [0-9]+$")
        self.assertAlmostEqual(kept["Canvas/popups/new_game"][0]["alpha"], 0.0)
        started = game_e2e.objects(d["started"])
        self.assertRegex(started[GAME + "difficulty"][0]["text"], r"^Medium · [0-9]+$")
        save = game_e2e.load_json(self.file("save.json"))
        self.assertEqual(save["game_manager"]["activePuzzle"]["groupId"], "medium")


if __name__ == "__main__":
    game_e2e.BINARY = os.path.abspath(sys.argv.pop(1))
    game_e2e.DATA = os.path.abspath(sys.argv.pop(1))
    unittest.main()
