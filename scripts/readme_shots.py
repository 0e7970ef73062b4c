#!/usr/bin/env python3
"""Makes the README's screenshots by playing the built game headless through its script pipe.

Run from the repository root after a build:
    scripts/readme_shots.py [build/pellmark] [docs] [WxH]
The screen is 1080x1920 unless WxH says otherwise: the README shows the shots scaled down, and at
that size the pictures come from the 2.25x set, as on most phones. It plays the way a player would, only from the `state` lines: solves level 0 by dragging the
pieces from the tray into their cells, shoots the next-level panel, plays part of a rotation
level with a piece selected, and goes back to the levels window.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

SCREEN = (1080, 1920)


class Game:
    def __init__(self, binary, data_dir, *args):
        self.proc = subprocess.Popen(
            [binary, "--headless", "--screen", f"{SCREEN[0]}x{SCREEN[1]}", "--seed", "7",
             "--data-dir", data_dir, "--script", "-", *args],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, *lines):
        for line in lines:
            self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def state(self):
        self.send("state")
        line = self.proc.stdout.readline()
        if not line:
            sys.exit("the game ended before it answered `state`")
        return json.loads(line)

    def frames(self, n):
        self.send(f"frame {n}")

    def close(self):
        self.send("quit")
        self.proc.stdin.close()
        if self.proc.wait() != 0:
            sys.exit(f"the game exited with status {self.proc.returncode}")


def clickable(state, name):
    for c in state["clickables"]:
        if c["name"] == name:
            return c
    return None


def centre(rect):
    return rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2


def tap(game, rect):
    x, y = centre(rect)
    game.send(f"down {x:.0f} {y:.0f}", "up")
    game.frames(2)


def close_ad(game):
    """A full-screen ad between levels takes every press until it is closed."""
    for _ in range(100):
        ad = clickable(game.state(), "close-ad")
        if ad is None:
            return
        tap(game, ad)
        game.frames(5)


def close_hint(game):
    close_ad(game)
    if game.state()["hint"]["shown"]:
        game.frames(60)
        tap(game, {"x": 0, "y": 0, "w": SCREEN[0], "h": SCREEN[1]})


def reachable_tray_piece(state):
    """A tray piece wholly on screen, clear of the solution picture at the left."""
    size = state["board"]["cell"]
    left = clickable(state, "preview")
    left_edge = left["x"] + left["w"] if left else 0
    for p in state["pieces"]:
        if p["slot"] is not None and left_edge <= p["x"] and p["x"] + size <= SCREEN[0]:
            return p
    return None


def scroll_tray(game, state):
    tray = state["tray"]
    y = tray["y"] + tray["h"] / 2
    game.send(f"down {SCREEN[0] - 40} {y:.0f}")
    for step in range(1, 6):
        game.send(f"move {SCREEN[0] - 40 - 30 * step} {y:.0f}")
    game.send("up")
    game.frames(120)


def drag_piece_home(game, state, piece):
    size = state["board"]["cell"]
    board = state["board"]
    col, row = piece["correct"]
    x0, y0 = piece["x"] + size / 2, piece["y"] + size / 2
    x1 = board["x"] + col * size + size / 2
    y1 = board["y"] + row * size + size / 2
    # Upwards first, so that the tray lets the piece go instead of scrolling.
    game.send(f"down {x0:.0f} {y0:.0f}", f"move {x0:.0f} {y0 - 60:.0f}",
              f"move {(x0 + x1) / 2:.0f} {(y0 + y1) / 2:.0f}", f"move {x1:.0f} {y1:.0f}", "up")
    game.frames(50)


def place_pieces(game, count):
    placed = 0
    while placed < count:
        state = game.state()
        if state["resolved"] or all(p["slot"] is None for p in state["pieces"]):
            return
        piece = reachable_tray_piece(state)
        if piece is None:
            scroll_tray(game, state)
            continue
        drag_piece_home(game, state, piece)
        placed += 1


def inside(rect, x, y):
    return rect["x"] <= x <= rect["x"] + rect["w"] and rect["y"] <= y <= rect["y"] + rect["h"]


def free_spot(state, rect):
    """A point of `rect` clear of the rotate buttons, which stand over the neighbouring cells."""
    buttons = [clickable(state, n) for n in ("rotate-right", "rotate-left")]
    for fx, fy in ((0.5, 0.5), (0.5, 0.15), (0.5, 0.85), (0.15, 0.5), (0.85, 0.5)):
        x, y = rect["x"] + rect["w"] * fx, rect["y"] + rect["h"] * fy
        if not any(b and inside(b, x, y) for b in buttons):
            return x, y
    return centre(rect)


def turn_board_pieces_upright(game):
    for _ in range(200):
        state = game.state()
        wrong = [p for p in state["pieces"] if p["cell"] is not None and p["rotation"] != "ROT_0"]
        if state["resolved"] or not wrong:
            return
        x, y = free_spot(state, clickable(state, f"piece-{wrong[0]['id']}"))
        game.send(f"down {x:.0f} {y:.0f}", "up")
        game.frames(20)


def wait_still(game):
    for _ in range(300):
        state = game.state()
        moving = state.get("levels", {}).get("moving", False)
        if not moving:
            return state
        game.frames(5)
    return game.state()


def solve_and_go_on(game):
    """Solves the level on screen and presses the next-level button (after "later" if asked)."""
    close_hint(game)
    place_pieces(game, 1000)
    turn_board_pieces_upright(game)
    game.frames(90)
    state = game.state()
    if clickable(state, "later"):
        tap(game, clickable(state, "later"))
        game.frames(90)
        state = game.state()
    if clickable(state, "next-level") is None:
        sys.exit(f"level {state['level']} did not end with a next-level button: {state.get('panel')}")
    tap(game, clickable(state, "next-level"))
    game.frames(5)


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/pellmark"
    out = Path(sys.argv[2] if len(sys.argv) > 2 else "docs")
    if len(sys.argv) > 3:
        global SCREEN
        SCREEN = tuple(int(n) for n in sys.argv[3].split("x"))
    out.mkdir(exist_ok=True)
    with tempfile.TemporaryDirectory() as data:
        game = Game(binary, data)
        # Past the splash, into the levels window, and the first painting tapped.
        game.send("dt 100", "frame 20", "dt 16")
        tap(game, clickable(game.state(), "play"))
        tap(game, clickable(wait_still(game), "picture"))
        game.frames(5)

        # Level 1 solved: the next-level panel over the finished painting.
        close_hint(game)
        place_pieces(game, 1000)
        game.frames(90)
        state = game.state()
        if not state["resolved"] or state["panel"] is None:
            sys.exit("the first level did not end with the next-level panel")
        game.send(f"shot {out / 'next-level.png'}")
        tap(game, clickable(state, "next-level"))
        game.frames(5)

        # Six more levels, then the first rotation level half done, one piece selected.
        for _ in range(6):
            solve_and_go_on(game)
        close_hint(game)
        place_pieces(game, 14)
        turn_board_pieces_upright(game)
        state = game.state()
        size = state["board"]["size"]
        middle = [p for p in state["pieces"]
                  if p["cell"] is not None and 0 < p["cell"][0] < size - 1]
        tap(game, clickable(state, f"piece-{middle[-1]['id']}"))
        game.frames(30)
        game.send(f"shot {out / 'game.png'}")

        # Back to the levels window, with a solved painting chosen from the buttons.
        game.send("back down", "back up")
        game.frames(10)
        state = game.state()
        if state.get("window") != "Levels":
            sys.exit(f"the back key led to {state.get('window')}, not the levels window")
        tap(game, clickable(state, "level-4"))
        wait_still(game)
        game.frames(30)
        game.send(f"shot {out / 'levels.png'}")
        game.close()


if __name__ == "__main__":
    main()
