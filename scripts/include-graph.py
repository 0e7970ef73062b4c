#!/usr/bin/env python3
"""include-graph.py: fails when the top-level folders under a source root include each other in a
circle, directly (a includes b, b includes a) or through others (a, b, c, back to a).

    python3 scripts/include-graph.py src

A folder is a top-level folder of the root; an include names one when its quoted path starts
with that folder ("pieces/Board.h" names pieces). On a circle it prints every include that makes
it, file and line, and exits with status 1; with --print it lists the whole folder graph.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_edges(root):
    """{(from, to): [(file, line number, include)]} for includes between different folders."""
    folders = {d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d))}
    edges = {}
    for folder in sorted(folders):
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1).split("/")[0]
                        if target in folders and target != folder:
                            edges.setdefault((folder, target), []).append(
                                (os.path.relpath(path, root), number, match.group(1)))
    return edges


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
    args = [a for a in argv if a != "--print"]
    if len(args) != 1 or not os.path.isdir(args[0]):
        print("usage: include-graph.py [--print] SOURCE_ROOT", file=sys.stderr)
        return 2
    root = args[0]
    edges = folder_edges(root)
    if "--print" in argv:
        for (a, b), places in sorted(edges.items()):
            print(f"{a} -> {b} ({len(places)})")
    found = circles(edges)
    for group in found:
        print("folders that include each other: " + ", ".join(group))
        for (a, b), places in sorted(edges.items()):
            if a in group and b in group:
                for path, number, include in places:
                    print(f"  {path}:{number}: {a} -> {b} (\"{include}\")")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
