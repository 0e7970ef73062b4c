#!/usr/bin/env python3
"""bench_process.py: whole-process figures of the built game, each the median of five runs.

Headless: exec to the first `state` line. With a display (an Xvfb of its own when `Xvfb` is
installed): exec to the window mapped, exec to its first painted frame, resident memory 3 s after
that (with and without the pages of the software GL's compiler library), idle CPU on the main
menu, the levels window and a level at rest, and CPU while a piece is dragged round the board.

First it prints the machine and its load; with --benchmarks, the in-process Google Benchmark
figures of that binary follow.

usage: bench_process.py BINARY [--benchmarks BENCH_BINARY] [--runs N] [--sizes 480x800,1080x1920]
                        [--render-driver NAME]
"""
import argparse
import ctypes
import ctypes.util
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
SETTLE_S = 3.0  # the splash (1.5 s) and any fade are over by then
MEASURE_S = 4.0
DRAG_LEVEL = 17  # the last playable level: 8x8, with rotation


def cpu_seconds(pid, sound_only=False):
    """CPU time of the process (all its threads), or of its sound threads alone."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/stat") as f:
                stat = f.read()
        except FileNotFoundError:
            continue  # a thread that ended
        name = stat[stat.index("(") + 1:stat.rindex(")")]
        if sound_only and not name.startswith("SDLAudio"):
            continue
        fields = stat.rsplit(")", 1)[1].split()
        total += int(fields[11]) + int(fields[12])  # utime + stime
    return total / CLOCK_TICKS


def rss_mib(pid, without=None):
    """Resident MiB of the process; with `without`, less the pages of mappings whose file names
    contain that text."""
    total = 0
    skipped = 0
    current = ""
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            parts = line.split()
            if not parts[0].endswith(":") or "-" in parts[0]:
                current = parts[5] if len(parts) > 5 else ""
            elif parts[0] == "Rss:":
                kib = int(parts[1])
                total += kib
                if without and without in current:
                    skipped += kib
    return (total - skipped) / 1024.0


def game_args(binary, size, data_root, extra=()):
    """A run with a save directory of its own, so that every run starts from a first start."""
    data_dir = tempfile.mkdtemp(dir=data_root)
    return [binary, "--screen", size, "--seed", "1", "--data-dir", data_dir, *extra]


def headless_first_state(binary, data_dir):
    start = time.monotonic()
    proc = subprocess.Popen(game_args(binary, "480x800", data_dir, ["--headless", "--script", "-"]),
                            stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    proc.stdin.write("state\n")
    proc.stdin.flush()
    proc.stdout.readline()
    elapsed = time.monotonic() - start
    proc.stdin.write("quit\n")
    proc.stdin.close()
    proc.wait()
    return elapsed * 1000.0


def headless_state(binary, size, data_dir, lines, extra=()):
    """The `state` lines of a headless run of the given script lines."""
    out = subprocess.run(game_args(binary, size, data_dir, ["--headless", "--script", "-", *extra]),
                         input="\n".join(lines) + "\n", capture_output=True, text=True, check=True)
    return [json.loads(line) for line in out.stdout.splitlines()]


class X:
    """The little of Xlib and XTest the measurements need, through ctypes."""

    class WindowAttributes(ctypes.Structure):
        _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                    ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                    ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                    ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                    ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                    ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                    ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                    ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                    ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                    ("your_event_mask", ctypes.c_long),
                    ("do_not_propagate_mask", ctypes.c_long),
                    ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]

    class Image(ctypes.Structure):
        _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int),
                    ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                    ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int),
                    ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                    ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                    ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]

    def __init__(self, display):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        x11 = self.x11
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XDefaultRootWindow.restype = ctypes.c_ulong
        x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                   ctypes.POINTER(ctypes.c_char_p)]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                             ctypes.POINTER(X.WindowAttributes)]
        x11.XGetImage.restype = ctypes.POINTER(X.Image)
        x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                  ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                              ctypes.c_int, ctypes.c_int,
                                              ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_int),
                                              ctypes.POINTER(ctypes.c_ulong)]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                   ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                   ctypes.c_ulong]
        # Windows come and go while they are looked at; an error about one that went is no fault.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.ignore_errors = handler_type(lambda dpy, event: 0)
        x11.XSetErrorHandler.argtypes = [handler_type]
        x11.XSetErrorHandler(self.ignore_errors)
        self.dpy = x11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open the display {display}")
        self.root = x11.XDefaultRootWindow(self.dpy)

    def find_window(self, name):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children = ctypes.POINTER(ctypes.c_ulong)()
        count = ctypes.c_uint()
        found = None
        if self.x11.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                               ctypes.byref(children), ctypes.byref(count)):
            for i in range(count.value):
                title = ctypes.c_char_p()
                if self.x11.XFetchName(self.dpy, children[i], ctypes.byref(title)) and title.value:
                    if title.value.decode() == name:
                        found = children[i]
                    self.x11.XFree(title)
            if children:
                self.x11.XFree(children)
        return found

    def viewable(self, window):
        attrs = X.WindowAttributes()
        return self.x11.XGetWindowAttributes(self.dpy, window, ctypes.byref(attrs)) and \
            attrs.map_state == 2

    def painted(self, window, width, height):
        """Whether three rows across the window hold anything but black."""
        for y in (height // 4, height // 2, 3 * height // 4):
            image = self.x11.XGetImage(self.dpy, window, 0, y, width, 1, 0xFFFFFFFF, 2)
            if not image:
                return False
            img = image.contents
            lit = any(img.data[i] & 0xF0 for i in range(0, img.bytes_per_line) if i % 4 != 3)
            self.x11.XFree(img.data)
            self.x11.XFree(image)
            if lit:
                return True
        return False

    def origin(self, window):
        x, y = ctypes.c_int(), ctypes.c_int()
        child = ctypes.c_ulong()
        self.x11.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(x),
                                       ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.dpy, -1, int(x), int(y), 0)
        self.x11.XFlush(self.dpy)

    def button(self, down):
        self.xtst.XTestFakeButtonEvent(self.dpy, 1, 1 if down else 0, 0)
        self.x11.XFlush(self.dpy)


class WindowedGame:
    """The game started in a window; times its first map and its first painted frame."""

    def __init__(self, x, binary, size, data_dir, extra=(), env=None):
        self.x = x
        self.width, self.height = (int(v) for v in size.split("x"))
        self.start = time.monotonic()
        self.proc = subprocess.Popen(game_args(binary, size, data_dir, extra), env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None
        self.mapped_ms = self.painted_ms = None
        deadline = self.start + 20
        while time.monotonic() < deadline and self.painted_ms is None:
            # Looked up again until it shows: a window that is destroyed and made again is a
            # new window.
            if self.window is None or not x.viewable(self.window):
                self.window = x.find_window("Pellmark")
            if self.window is not None and x.viewable(self.window):
                if self.mapped_ms is None:
                    self.mapped_ms = (time.monotonic() - self.start) * 1000.0
                if x.painted(self.window, self.width, self.height):
                    self.painted_ms = (time.monotonic() - self.start) * 1000.0
            time.sleep(0.001)
        if self.painted_ms is None:
            self.close()
            raise RuntimeError("the game's window showed nothing within 20 s")
        self.painted_at = time.monotonic()

    def wait_from_paint(self, seconds):
        time.sleep(max(0.0, self.painted_at + seconds - time.monotonic()))

    def cpu_percent(self, seconds, while_waiting=None):
        """Percent of a core the whole process used, and its sound thread alone."""
        pid = self.proc.pid
        before, sound, t0 = cpu_seconds(pid), cpu_seconds(pid, True), time.monotonic()
        if while_waiting:
            while_waiting(t0 + seconds)
        else:
            time.sleep(seconds)
        elapsed = time.monotonic() - t0
        self.sound_percent = 100.0 * (cpu_seconds(pid, True) - sound) / elapsed
        return 100.0 * (cpu_seconds(pid) - before) / elapsed

    def screen_point(self, px, py):
        ox, oy = self.x.origin(self.window)
        return ox + px, oy + py

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def clickable(state, name):
    for c in state["clickables"]:
        if c["name"] == name:
            return c
    raise RuntimeError(f"no clickable {name!r} in the state")


def centre(rect):
    return rect["x"] + rect["w"] / 2, rect["y"] + rect["h"] / 2


def drag_plan(binary, size, data_dir):
    """Where the first tray piece is on the drag level and where the board is, from a headless
    run of the same seed; and whether the hint dialog needs a press first."""
    lines = ["frame 60", "state"]
    state = headless_state(binary, size, data_dir, lines,
                           ["--scene", "GameScene", "--level", str(DRAG_LEVEL)])[-1]
    tray_pieces = [p for p in state["pieces"] if p["slot"] is not None]
    piece = min(tray_pieces, key=lambda p: p["slot"])
    cell = state["board"]["cell"]
    board = state["board"]
    return {
        "hint": state["hint"]["shown"],
        "piece": (piece["x"] + cell / 2, piece["y"] + cell / 2),
        "tray_top": state["tray"]["y"],
        "board_centre": (board["x"] + board["size"] * cell / 2,
                         board["y"] + board["size"] * cell / 2),
        "radius": board["size"] * cell / 4,
    }


def drag_cpu(game, plan, seconds):
    import math
    x = game.x
    if plan["hint"]:
        x.move(*game.screen_point(*plan["board_centre"]))
        x.button(True)
        time.sleep(0.05)
        x.button(False)
        time.sleep(0.3)
    px, py = plan["piece"]
    x.move(*game.screen_point(px, py))
    x.button(True)
    time.sleep(0.05)
    # Upwards in steps of 20 px until the finger is well above the tray, then onto the board.
    while py > plan["tray_top"] - 60:
        py -= 20
        x.move(*game.screen_point(px, py))
        time.sleep(0.016)
    cx, cy = plan["board_centre"]
    r = plan["radius"]

    def circle(until):
        angle = 0.0
        while time.monotonic() < until:
            angle += 0.05
            x.move(*game.screen_point(cx + r * math.cos(angle), cy + r * math.sin(angle)))
            time.sleep(0.008)

    circle(time.monotonic() + 0.5)
    percent = game.cpu_percent(seconds, circle)
    x.button(False)
    return percent


def with_display(run_display):
    """Runs `run_display(display)` on the current display, or on an Xvfb of its own."""
    if os.environ.get("DISPLAY"):
        return run_display(os.environ["DISPLAY"])
    if not shutil.which("Xvfb"):
        print("  (no display and no Xvfb: apt-get install xvfb for the windowed figures)")
        return None
    number = 90 + os.getpid() % 400
    server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x2000x24", "-nolisten",
                               "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        display = f":{number}"
        for _ in range(200):
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                break
            time.sleep(0.02)
        time.sleep(0.2)
        os.environ["DISPLAY"] = display
        return run_display(display)
    finally:
        server.terminate()
        server.wait()


def median_line(label, values, unit, target=None):
    values = [v for v in values if v is not None]
    if not values:
        print(f"  {label:<44} n/a")
        return
    text = f"  {label:<44} {statistics.median(values):8.1f} {unit}"
    text += f"   (runs: {', '.join(f'{v:.1f}' for v in values)})"
    if target:
        text += f"   target {target}"
    print(text, flush=True)


def print_machine():
    model = "unknown processor"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        memory_kib = int(f.readline().split()[1])
    with open("/proc/loadavg") as f:
        load = " ".join(f.read().split()[:3])
    print(f"machine: {model}, {os.cpu_count()} cores, {memory_kib / 1048576:.1f} GiB, "
          f"Linux {os.uname().release}")
    print(f"load average (1, 5, 15 min): {load}", flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--sizes", default="480x800,1080x1920")
    parser.add_argument("--benchmarks", help="the Google Benchmark binary to run first")
    parser.add_argument("--render-driver",
                        help="SDL render driver for the windowed runs (e.g. opengl)")
    args = parser.parse_args()
    print_machine()
    if args.benchmarks:
        subprocess.run([args.benchmarks], check=True)
    if args.render_driver:
        os.environ["SDL_RENDER_DRIVER"] = args.render_driver
    binary = os.path.abspath(args.binary)
    sizes = args.sizes.split(",")
    data = tempfile.mkdtemp(prefix="pellmark-bench-")
    try:
        print("whole process (median of %d)" % args.runs)
        median_line("headless: exec to first state line",
                    [headless_first_state(binary, data) for _ in range(args.runs)], "ms")

        def windowed(display):
            x = X(display)
            env = dict(os.environ, SDL_AUDIODRIVER="dummy")
            for size in sizes:
                menu = headless_state(binary, size, data, ["frame 150", "state"])[-1]
                play = centre(clickable(menu, "play"))
                plan = drag_plan(binary, size, data)
                figures = {k: [] for k in ("map", "paint", "rss", "rss_nollvm", "menu", "levels",
                                           "level", "rss_level", "rss_level_nollvm", "drag",
                                           "menu_sound", "levels_sound", "level_sound")}
                # One start first, unmeasured, so that every measured one finds the binary, its
                # libraries and the assets in the page cache.
                WindowedGame(x, binary, size, data, env=env).close()
                for _ in range(args.runs):
                    game = WindowedGame(x, binary, size, data, env=env)
                    try:
                        figures["map"].append(game.mapped_ms)
                        figures["paint"].append(game.painted_ms)
                        game.wait_from_paint(SETTLE_S)
                        figures["rss"].append(rss_mib(game.proc.pid))
                        figures["rss_nollvm"].append(rss_mib(game.proc.pid, "libLLVM"))
                        figures["menu"].append(game.cpu_percent(MEASURE_S))
                        figures["menu_sound"].append(game.sound_percent)
                        x.move(*game.screen_point(*play))
                        x.button(True)
                        time.sleep(0.05)
                        x.button(False)
                        time.sleep(1.5)
                        figures["levels"].append(game.cpu_percent(MEASURE_S))
                        figures["levels_sound"].append(game.sound_percent)
                    finally:
                        game.close()
                    game = WindowedGame(x, binary, size, data, env=env,
                                        extra=["--scene", "GameScene", "--level", str(DRAG_LEVEL)])
                    try:
                        game.wait_from_paint(SETTLE_S)
                        figures["rss_level"].append(rss_mib(game.proc.pid))
                        figures["rss_level_nollvm"].append(rss_mib(game.proc.pid, "libLLVM"))
                        figures["level"].append(game.cpu_percent(MEASURE_S))
                        figures["level_sound"].append(game.sound_percent)
                        figures["drag"].append(drag_cpu(game, plan, MEASURE_S))
                    finally:
                        game.close()
                driver = os.environ.get("SDL_RENDER_DRIVER", "the game's choice")
                print(f" windowed at {size} (display {display}, renderer: {driver})")
                median_line("exec to window mapped", figures["map"], "ms")
                median_line("exec to first painted frame", figures["paint"], "ms", "<= 150 ms")
                median_line("RSS on the menu", figures["rss"], "MiB", "<= 90 MiB")
                median_line("RSS on the menu, less libLLVM's pages", figures["rss_nollvm"], "MiB")
                median_line("RSS on the 8x8 level", figures["rss_level"], "MiB", "<= 90 MiB")
                median_line("RSS on the 8x8 level, less libLLVM's pages",
                            figures["rss_level_nollvm"], "MiB")
                median_line("CPU, main menu at rest", figures["menu"], "% of a core", "<= 1 %")
                median_line("  of which the music's sound thread", figures["menu_sound"],
                            "% of a core")
                median_line("CPU, levels window at rest", figures["levels"], "% of a core",
                            "<= 1 %")
                median_line("  of which the music's sound thread", figures["levels_sound"],
                            "% of a core")
                median_line("CPU, 8x8 level at rest", figures["level"], "% of a core", "<= 1 %")
                median_line("  of which the music's sound thread", figures["level_sound"],
                            "% of a core")
                median_line("CPU, a piece dragged on the 8x8 level", figures["drag"],
                            "% of a core", "<= 25 % at 480x800")

        with_display(windowed)
    finally:
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
