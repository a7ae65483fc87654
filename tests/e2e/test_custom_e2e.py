"""End-to-end checks of the puzzles a player brings and of moving progress, through the real
`sudoku` binary, headless: a puzzle typed with keys on "Enter a puzzle" is rated, played and
shared, and the shared text pasted back; `--puzzle` opens one with its rating or stops with
the reason; `--export` and `--import` carry a game in progress to another data folder.

    python3 test_custom_e2e.py PATH/TO/sudoku PATH/TO/data [unittest arguments]
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BINARY = None
DATA = None
TIMEOUT = 60
ENTRY = "Canvas/screens/enter_puzzle/"
CELL_0_0 = "Canvas/screens/game/board_area/board/cells/cell_0_0/number"
SEVENTEEN = "000000010400000000020000000000050407008000300001090000300400200050100000000806000"


def run(workdir, args, lines=None):
    command = [BINARY, "--data-dir", workdir, "--game-data", DATA] + list(args)
    if lines is not None:
        script = os.path.join(workdir, "script.txt")
        with open(script, "w") as f:
            f.write("\n".join(lines + ["dump " + os.path.join(workdir, "end.json")]) + "\n")
        command = [BINARY, "--headless", "--dt", "0.02", "--data-dir", workdir, "--game-data", DATA,
                   "--script", script] + list(args)
    env = dict(os.environ)
    env.pop("SDL_AUDIODRIVER", None)
    return subprocess.run(command, capture_output=True, text=True, env=env, timeout=TIMEOUT)


def texts(workdir, name="end.json"):
    with open(os.path.join(workdir, name)) as f:
        return {entry["path"]: entry.get("text") for entry in json.load(f)["objects"]}


def read(path):
    with open(path) as f:
        return f.read()


class CustomEndToEnd(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="sudoku-custom-")
        self.addCleanup(shutil.rmtree, self.workdir, True)

    def folder(self, name):
        path = os.path.join(self.workdir, name)
        os.makedirs(path, exist_ok=True)
        return path

    def test_a_typed_puzzle_is_rated_played_shared_and_pasted_back(self):
        lines = ["wait 0.3", "tap Canvas/screens/main/enter_puzzle_button", "wait 0.5"]
        for k, digit in enumerate(SEVENTEEN):
            if digit != "0":
                lines += ["tap %sboard/cells/cell_%d_%d" % (ENTRY, k // 9, k % 9), "key " + digit]
        lines += ["key Return", "wait 0.2", "dump " + os.path.join(self.workdir, "rated.json"),
                  "key Return", "wait 0.5",
                  # a move on the board
                  "tap Canvas/screens/game/board_area/board/cells/cell_0_0", "key 5", "wait 0.2",
                  "dump " + os.path.join(self.workdir, "moved.json"),
                  "tap Canvas/screens/game/settings_button", "wait 0.5",
                  "tap Canvas/popups/game_settings/panel/share_puzzle_button", "wait 0.2",
                  "tap Canvas/popups/game_settings/panel/done_button", "wait 0.5",
                  "key Escape", "wait 0.5",
                  "tap Canvas/screens/main/enter_puzzle_button", "wait 0.5",
                  "tap " + ENTRY + "clear_button", "key ctrl+v", "wait 0.2"]
        data = self.folder("data")
        result = run(data, [], lines)
        self.assertEqual(result.returncode, 0, result.stderr)
        rated, moved = texts(self.workdir, "rated.json"), texts(self.workdir, "moved.json")
        self.assertEqual(rated[ENTRY + "status"], "Easy \u00b7 score 85 \u00b7 hardest step: Hidden single")
        self.assertEqual(rated[ENTRY + "action_button/label"], "Play")
        self.assertEqual(moved["Canvas/screens/game/difficulty"], "Custom \u00b7 Easy \u00b7 85")
        self.assertEqual(moved[CELL_0_0], "5")
        pasted = texts(data)
        self.assertEqual(pasted[ENTRY + "board/cells/cell_1_0/digit"], "4")
        self.assertEqual(pasted[ENTRY + "status"], rated[ENTRY + "status"])
        with open(os.path.join(data, "save.json")) as f:
            game = json.load(f)["game_manager"]
        self.assertEqual(game["activeSource"]["kind"], "custom")
        self.assertEqual(game["activeSource"]["key"], SEVENTEEN)

    def test_the_puzzle_option_opens_it_rated_or_stops_with_the_reason(self):
        data = self.folder("data")
        result = run(data, ["--puzzle", SEVENTEEN], ["wait 0.5"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Custom puzzle: Easy \u00b7 score 85", result.stdout)
        self.assertEqual(texts(data)[ENTRY + "action_button/label"], "Play")
        for text, message in [(SEVENTEEN[:-1], "A puzzle has 81 cells (36 for a 6\u00d76 one); this text has 80."),
                              ("5" + SEVENTEEN[1:9] + "5" + SEVENTEEN[10:], "Two 5s in column 1"),
                              ("0" * 81, "This puzzle has more than one solution.")]:
            result = run(data, ["--headless", "--frames", "2", "--puzzle", text])
            self.assertEqual(result.returncode, 2, text)
            self.assertEqual(result.stderr.strip().splitlines()[-1], "sudoku: --puzzle: " + message)

    def test_export_then_import_carries_the_game_to_another_folder(self):
        first, second = self.folder("first"), self.folder("second")
        result = run(first, ["--puzzle", SEVENTEEN], ["wait 0.3", "key Return", "wait 0.5",
                                                      "tap Canvas/screens/game/board_area/board/cells/cell_0_0",
                                                      "key 5", "wait 0.2"])
        self.assertEqual(result.returncode, 0, result.stderr)
        exported = os.path.join(self.workdir, "progress.json")
        result = run(first, ["--export", exported])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(exported + ".tmp"))

        run(second, [], ["wait 0.3"])
        before = read(os.path.join(second, "save.json"))
        damaged = os.path.join(self.workdir, "damaged.json")
        with open(exported) as source, open(damaged, "w") as f:
            f.write(source.read()[:-10])
        result = run(second, ["--import", damaged])
        self.assertEqual(result.returncode, 1)
        self.assertIn("This file is damaged", result.stderr)
        self.assertEqual(read(os.path.join(second, "save.json")), before)

        result = run(second, ["--import", exported])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(read(os.path.join(second, "save.json.before-import")), before)
        result = run(second, [], ["wait 0.3"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(texts(second)["Canvas/screens/main/continue/text/difficulty"], "Difficulty: Custom \u00b7 Easy")


if __name__ == "__main__":
    BINARY, DATA = sys.argv[1], sys.argv[2]
    del sys.argv[1:3]
    unittest.main()
