#!/usr/bin/env python3
"""Splits the game's assets for the web version's first download.

Usage: scripts/pack-web-assets.py ASSETS_DIR CORE_DIR SITE_DIR

What the splash and the menu need is copied to CORE_DIR, which the page downloads before the game
starts. The rest goes into packages SITE_DIR/lazy/<group>.data that the page fetches when first
needed: each level's pictures, each level's picture in the levels window, the rest of the levels
window, each song, the other-games pictures, the board's and tray's pictures, and the level-end
panels' pictures. A
picture left out of the core leaves in its place its first bytes, which tell its size, so that
the game lays out a scene before the pixels are there.

Each denser picture set ("@2.25x/...") is split into packages of its own in the same groups; of
it only its "sizes.json" goes into the core, which is how the game finds the set and the size of
each of its pictures (the page makes an empty file for every picture of the set the game chose,
until its package comes). A set's splash and main-menu pictures, and the backdrop that every
scene draws around the play area, go into its package "<set>/Start" (at 1x the backdrop alone
goes into "Start", the rest is in the core), which the page writes before the game starts when
the browser keeps it from an earlier visit and otherwise fetches as soon as the game has chosen
its set, before the splash shows.

SITE_DIR/assets.json lists the packages: for each, its file, its size, the picture set it belongs
to ("" for the 1x tree, null for files that every set uses), whether it is a set's start package,
and, for every asset in it, the path under the assets folder and its byte range in the package;
and, by scene, the groups that a switch to it waits for (the page waits only for those of the set
in use).
"""
import json
import os
import re
import shutil
import sys

# A set's group of what the splash and the main menu draw; at 1x the core holds all of it but
# the backdrop.
START = "Start"
# A package per group; the first pattern that matches an asset's path names its group.
LAZY_GROUPS = [
    # The backdrop around the play area: every scene draws it, the splash and the menu too.
    (re.compile(r"^board/tlo\.(?:png|jpg)$"), START),
    (re.compile(r"^Images/([^/]+/[^/]+)/"), "Images/{}"),
    (re.compile(r"^Menu/LevelsPage/LevelsPictures/(lvl\d+)_"), "LevelsPictures/{}"),
    (re.compile(r"^songs/([^/]+)\.ogg$"), "songs/{}"),
    (re.compile(r"^Menu/LevelsPage/"), "LevelsWindow"),
    (re.compile(r"^OtherGames/"), "OtherGames"),
    # The board and the tray come with the first level; the level-end panels when one is solved.
    (re.compile(r"^(?:board|block|BlocksPanel)/"), "GamePage"),
    (re.compile(r"^(?:nextLevelPanel|rateAppPanel)/"), "LevelEnd"),
]
# The groups that a switch to a scene waits for: every level shows the board's pictures (of each
# set). No scene waits for a song: one that has not come yet joins the scene when it has.
BEFORE_SCENE = {"GameScene": re.compile(r"^(@[^/]+/)?GamePage$")}
# The signature and the IHDR chunk of a PNG file: what the game reads for the picture's size.
PNG_HEAD = 33
JPEG_START = b"\xff\xd8"
PICTURE = re.compile(r"\.(png|jpg)$")
# A denser set's folder and the path inside it.
DENSE = re.compile(r"^(@[^/]+)/(.+)$")


def group_of(rel):
    for pattern, name in LAZY_GROUPS:
        match = pattern.match(rel)
        if match:
            return name.format(*match.groups())
    return None


def place_of(rel):
    """The group of an asset (None for the core) and the picture set that the group belongs to:
    "" for the 1x tree, the folder ("@2.25x") for a denser set, None when every set uses it."""
    dense = DENSE.match(rel)
    if dense:
        folder, inner = dense.groups()
        if not PICTURE.search(inner):
            return None, None
        return folder + "/" + (group_of(inner) or START), folder
    group = group_of(rel)
    if group is None:
        return None, None
    return group, ("" if PICTURE.search(rel) else None)


def jpeg_head(data):
    """The bytes of a JPEG file up to the end of its frame header, where the game reads the
    picture's size (after the start marker and the tables); None when there is no such header."""
    at = 2
    while at + 4 <= len(data) and data[at] == 0xFF:
        marker = data[at + 1]
        if marker in (0xD9, 0xDA):
            return None
        end = at + 2 + int.from_bytes(data[at + 2 : at + 4], "big")
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return data[:end] if end <= len(data) else None
        at = end
    return None


def package_name(group):
    return group.replace("/", "-") + ".data"


def write_if_changed(path, data):
    """Leaves a file that already holds `data` alone, so that builds after it have nothing to do."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except FileNotFoundError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2])
    assets, core, site = argv[1:]
    if not os.path.isdir(assets):
        sys.exit(f"pack-web-assets: no assets folder at {assets}")
    files = sorted(
        os.path.relpath(os.path.join(root, name), assets).replace(os.sep, "/")
        for root, _, names in os.walk(assets)
        for name in names
    )
    groups = {}
    sets = {}
    kept = set()
    for rel in files:
        with open(os.path.join(assets, rel), "rb") as f:
            data = f.read()
        group, picture_set = place_of(rel)
        if group is None:
            stored = data
        else:
            groups.setdefault(group, []).append((rel, data))
            sets[group] = picture_set
            # A denser set's manifest tells its pictures' sizes: they leave nothing in the core.
            if picture_set:
                continue
            if data.startswith(b"\x89PNG\r\n\x1a\n"):
                stored = data[:PNG_HEAD]
            elif data.startswith(JPEG_START) and jpeg_head(data):
                stored = jpeg_head(data)
            else:
                continue
        target = os.path.join(core, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        write_if_changed(target, stored)
        kept.add(os.path.normpath(target))
    # Files of an earlier build that are no longer in the core.
    for root, _, names in os.walk(core):
        for name in names:
            path = os.path.normpath(os.path.join(root, name))
            if path not in kept:
                os.remove(path)

    lazy = os.path.join(site, "lazy")
    shutil.rmtree(lazy, ignore_errors=True)
    os.makedirs(lazy)
    index = {}
    for group, members in sorted(groups.items()):
        entries = []
        blob = bytearray()
        for rel, data in members:
            entries.append({"path": rel, "start": len(blob), "end": len(blob) + len(data)})
            blob += data
        name = package_name(group)
        with open(os.path.join(lazy, name), "wb") as f:
            f.write(blob)
        index[group] = {
            "package": "lazy/" + name,
            "size": len(blob),
            "set": sets[group],
            "start": sets[group] is not None and group.split("/")[-1] == START,
            "files": entries,
        }
    before = {
        scene: [group for group in index if pattern.match(group)]
        for scene, pattern in BEFORE_SCENE.items()
    }
    write_if_changed(
        os.path.join(site, "assets.json"), (json.dumps({"groups": index, "beforeScene": before}, separators=(",", ":")) + "\n").encode()
    )
    core_bytes = sum(os.path.getsize(p) for p in kept)
    print(f"web: {core_bytes} bytes of assets before the menu, {len(index)} packages fetched later")
    # The download of each picture set: what its screens fetch after the start, all told.
    for picture_set in sorted({s for s in sets.values() if s is not None}):
        later = sum(g["size"] for g in index.values() if g["set"] in (picture_set, None))
        print(f"web: the {picture_set or '@1x'} set's packages: {later} bytes")


if __name__ == "__main__":
    main(sys.argv)
