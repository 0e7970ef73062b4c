#!/usr/bin/python3
"""Cuts the shipped font down to the characters the game draws with it.

Usage: subset_font.py FONT CATALOGUE

FONT (the generated tree's SegoeWP.ttf, DejaVu Sans) is rewritten in place with the glyphs of
printable ASCII, Latin-1, Latin Extended-A and the typographic dashes, quotes and ellipsis, and
of every character of the catalogue's texts (hints, authors, painting names): the level numbers
and every label the game draws at run time are made of these. The pictures' own texts are
painted at build time from the full font and do not need it. Hinting, metrics and the layout
tables stay as they are, so a text comes out pixel for pixel as from the full font (the asset
tests check it): the glyphs keep their numbers (the ones left out become empty), so that the
positioning tables (GPOS, GDEF, GSUB) are kept exactly as they are. A cut of those tables
loses the kerning that HarfBuzz applies to a text of no given script, which SDL_ttf shapes
the game's labels as. The same input gives the same bytes on every run.

It needs Debian's fonttools (python3-fonttools), which lives in Debian's Python: run it with
/usr/bin/python3 when another python3 comes first on PATH.
"""
import io
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset, ttLib
from fontTools.ttLib.tables.DefaultTable import DefaultTable

BASE = [(0x20, 0x7E), (0xA0, 0x17F), (0x2013, 0x2014), (0x2018, 0x2019), (0x201C, 0x201D),
        (0x2026, 0x2026)]
# Kept whole (see above).
LAYOUT = ("GDEF", "GPOS", "GSUB")
# The catalogue's attributes whose text the game draws.
DRAWN = ("prompt", "author", "paintingName")


def characters(catalogue):
    wanted = {c for first, last in BASE for c in range(first, last + 1)}
    for level in ElementTree.parse(catalogue).getroot().iter("level"):
        for name in DRAWN:
            # Line breaks are written "\n" and are not drawn.
            wanted.update(ord(c) for c in level.get(name, "") if c >= " ")
    return sorted(wanted)


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    font_path, catalogue = argv[1:]
    options = subset.Options()
    # SDL_ttf kerns from the "kern" table where it shapes without HarfBuzz (the web version),
    # which fonttools drops by default where the font has GPOS; the name table stays whole
    # (family, licence, copyright).
    options.legacy_kern = True
    # FontForge's time stamps, which nothing reads.
    options.drop_tables += ["FFTM"]
    options.name_IDs = ["*"]
    options.retain_gids = True
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    with open(font_path, "rb") as f:
        whole = ttLib.TTFont(io.BytesIO(f.read()))
    font = subset.load_font(font_path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters(catalogue))
    subsetter.subset(font)
    for tag in LAYOUT:
        if tag in whole:
            # The bytes as they are: they name the glyphs by number, and the numbers stay.
            table = DefaultTable(tag)
            table.data = whole.reader[tag]
            font[tag] = table
    out = io.BytesIO()
    subset.save_font(font, out, options)
    font.close()
    with open(font_path, "wb") as f:
        f.write(out.getvalue())


if __name__ == "__main__":
    main(sys.argv)
