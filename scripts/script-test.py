#!/usr/bin/env python3
"""script-test.py: runs one scripted regression, a file of script commands for a headless run of
the game, and checks the `state` lines the run prints against what the file says they must hold.

    python3 scripts/script-test.py GAME_BINARY ASSETS_DIR FILE

The file is a script the game itself reads (lines starting with '#' are comments to it), plus:
  # options: ARGS       command-line options of the run (e.g. --scene GameScene --level 0)
  # expect: JSON        after each `state` command, the fields that state line must hold
  # expect: none        after a `state` command that the run must not reach (it has stopped)
  # status: N           the run's exit status, when it is not 0
  # errors: TEXT        text the run's error output must hold (one line each)
  # writes: none        the run leaves its data directory empty

An expected object needs only the keys it names, each matching; an expected array must have the
same length and match element by element; anything else must be equal. Every run gets a fresh
data directory and, unless the options give one, the seed 1.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile


def parse(path):
    options, expected, status, errors, writes = [], [], 0, [], True
    waiting = False
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line.startswith("# options:"):
                options += shlex.split(line[len("# options:"):])
            elif line.startswith("# status:"):
                status = int(line[len("# status:"):])
            elif line.startswith("# errors:"):
                errors.append(line[len("# errors:"):].strip())
            elif line == "# writes: none":
                writes = False
            elif line.startswith("# expect:"):
                if not waiting:
                    raise ValueError(f"line {number}: an expectation that follows no `state`")
                text = line[len("# expect:"):].strip()
                if expected and expected[-1] is None and text != "none":
                    raise ValueError(f"line {number}: a `state` after one the run must not reach")
                expected.append(None if text == "none" else json.loads(text))
                waiting = False
            elif line and not line.startswith("#"):
                if waiting:
                    raise ValueError(f"line {number}: the `state` before it has no `# expect:`")
                waiting = line == "state"
    if waiting:
        raise ValueError("the last `state` has no `# expect:`")
    return options, expected, status, errors, writes


def mismatches(expected, actual, where=""):
    """Where actual differs from expected, as 'path: expected X, got Y' lines."""
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return [f"{where or '.'}: expected an object, got {json.dumps(actual)}"]
        found = []
        for key, value in expected.items():
            path = f"{where}.{key}" if where else key
            if key not in actual:
                found.append(f"{path}: missing")
            else:
                found += mismatches(value, actual[key], path)
        return found
    if isinstance(expected, list):
        if not isinstance(actual, list) or len(actual) != len(expected):
            return [f"{where}: expected {json.dumps(expected)}, got {json.dumps(actual)}"]
        found = []
        for index, (e, a) in enumerate(zip(expected, actual)):
            found += mismatches(e, a, f"{where}[{index}]")
        return found
    # Python holds true equal to 1; the state's JSON does not.
    if expected != actual or isinstance(expected, bool) != isinstance(actual, bool):
        return [f"{where}: expected {json.dumps(expected)}, got {json.dumps(actual)}"]
    return []


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    game, assets, path = argv
    try:
        options, expected, status, errors, writes = parse(path)
    except (OSError, ValueError) as e:
        print(f"{path}: {e}", file=sys.stderr)
        return 2
    if "--seed" not in options:
        options += ["--seed", "1"]
    with tempfile.TemporaryDirectory(prefix="pellmark-script-") as data:
        command = [game, "--headless", "--assets", assets, "--data-dir", data, *options,
                   "--script", path]
        run = subprocess.run(command, capture_output=True, text=True, timeout=300)
        written = sorted(os.listdir(data))
    expected = [e for e in expected if e is not None]
    problems = []
    if run.returncode != status:
        problems.append(f"exit status {run.returncode}, expected {status}: {run.stderr.strip()}")
    lines = run.stdout.splitlines()
    if len(lines) != len(expected):
        problems.append(f"{len(lines)} state lines, expected {len(expected)}")
    for index, (want, line) in enumerate(zip(expected, lines), 1):
        problems += [f"state {index}: {p}" for p in mismatches(want, json.loads(line))]
    for text in errors:
        if text not in run.stderr:
            problems.append(f"the error output lacks {json.dumps(text)}: {run.stderr.strip()}")
    if not writes and written:
        problems.append("the data directory holds " + ", ".join(written) + ", expected nothing")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
