#!/usr/bin/env python3
"""include-graph.py: fails when a top-level folder under a source root depends on a folder above
it in the layer table, or when folders depend on each other in a circle.

    python3 scripts/include-graph.py --layers docs/ARCHITECTURE.md src

A folder is a top-level folder of the root. A file depends on a folder when it includes a quoted
path that starts with that folder ("pieces/Board.h" names pieces), or when it forward-declares a
class (`class Board;`) that a file of that folder defines: a declaration is a dependency as much
as an include is, only one that no compiler checks.

The layer table is the first Markdown table of the --layers file whose rows name a folder as
`src/NAME/`: a folder may depend only on the folders in the rows below its own. Every top-level
folder of the root must have a row. Without --layers it looks for circles instead, and names every
dependency of each.

On a fault it prints every dependency that makes it, file and line, and exits with status 1;
with --print it lists the whole folder graph.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# `class Name;` or `struct Name;` on a line of its own: a forward declaration.
DECLARATION = re.compile(r"^\s*(?:class|struct)\s+([A-Za-z_]\w*)\s*;")
# The start of a class's definition: `class Name {`, `class Name final : public Base`, ...
DEFINITION = re.compile(r"(?<!enum )\b(?:class|struct)\s+([A-Za-z_]\w*)(?:\s+final)?\s*[:{]")
# A row of the layer table: its folder cell names `src/NAME/`.
LAYER_ROW = re.compile(r"^\|[^|]*\|\s*`src/([A-Za-z_0-9]+)/`\s*\|")


def source_files(root, folders):
    for folder in sorted(folders):
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    yield folder, os.path.relpath(path, root), f.read().splitlines()


def folder_edges(root):
    """{(from, to): [(file, line number, what)]} for dependencies between different folders."""
    folders = {d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d))}
    files = list(source_files(root, folders))
    defined = {}
    for folder, _, lines in files:
        for match in DEFINITION.finditer("\n".join(lines)):
            defined.setdefault(match.group(1), set()).add(folder)
    edges = {}
    for folder, path, lines in files:
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if match:
                target = match.group(1).split("/")[0]
                if target in folders and target != folder:
                    edges.setdefault((folder, target), []).append(
                        (path, number, f'"{match.group(1)}"'))
                continue
            match = DECLARATION.match(line)
            if not match:
                continue
            name = match.group(1)
            owners = defined.get(name, set())
            if folder in owners:
                continue
            for target in sorted(owners):
                edges.setdefault((folder, target), []).append(
                    (path, number, f"declares class {name}"))
    return folders, edges


def layer_ranks(path):
    """{folder: row} from the layer table, row 0 at the top."""
    ranks = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            match = LAYER_ROW.match(line)
            if match:
                ranks.setdefault(match.group(1), len(ranks))
            elif ranks and not line.startswith("|"):
                break
    return ranks


def circles(edges):
    """Every strongly connected set of two or more folders, each sorted, Tarjan's way."""
    graph = {}
    for a, b in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main(argv):
    args = list(argv)
    show = "--print" in args
    if show:
        args.remove("--print")
    layers = None
    if "--layers" in args:
        at = args.index("--layers")
        if at + 1 >= len(args):
            args = []
        else:
            layers = args[at + 1]
            del args[at:at + 2]
    if len(args) != 1 or not os.path.isdir(args[0]) or (layers and not os.path.isfile(layers)):
        print("usage: include-graph.py [--print] [--layers MARKDOWN_FILE] SOURCE_ROOT",
              file=sys.stderr)
        return 2
    root = args[0]
    folders, edges = folder_edges(root)
    if show:
        for (a, b), places in sorted(edges.items()):
            print(f"{a} -> {b} ({len(places)})")
    failed = False
    # A circle always has an edge that points up, which the layer check names on its own.
    for group in [] if layers else circles(edges):
        failed = True
        print("folders that include each other: " + ", ".join(group))
        for (a, b), places in sorted(edges.items()):
            if a in group and b in group:
                for path, number, what in places:
                    print(f"  {path}:{number}: {a} -> {b} ({what})")
    if layers:
        ranks = layer_ranks(layers)
        for folder in sorted(folders - ranks.keys()):
            failed = True
            print(f"the folder {folder} has no row in the layer table of {layers}")
        upward = [(a, b, places) for (a, b), places in sorted(edges.items())
                  if a in ranks and b in ranks and ranks[b] < ranks[a]]
        if upward:
            failed = True
            print(f"dependencies that point up the layer table of {layers}:")
            for a, b, places in upward:
                for path, number, what in places:
                    print(f"  {path}:{number}: {a} -> {b} ({what})")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
