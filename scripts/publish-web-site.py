#!/usr/bin/env python3
"""Turns the web build's files into the site that a static host serves.

Usage: scripts/publish-web-site.py STAGE_DIR SITE_DIR [--salt TEXT]

Every file but the page (index.html) and the service worker (sw.js) gets its content's hash in its
name ("pellmark.3f2a9c01b4.wasm"), so that a host and a browser may keep it for good and no page
ever pairs one build's script with another build's WebAssembly or packages. The names that refer
to other files are rewritten: the packages in assets.json, the icons in the manifest, the page's
scripts, style sheet, manifest and icons in index.html; the names the game's module asks for
(its WebAssembly, its first download, assets.json) go into the page as `pellmarkBuild.files`.
The service worker learns its build: an id, the files it keeps before it takes over ("core") and
the packages it keeps as they are fetched ("later").

Beside every file that compression makes at least 3 % smaller lie its ".gz" (gzip -9) and ".br"
(brotli, Debian's `brotli`) copies, for hosts that send precompressed files. A file whose bytes
are already in SITE_DIR is not written again, its compressed copies are not made again, and the
files of earlier builds are removed.

--salt changes every hash (the browser test uses it to deploy a second build of the same files).
"""
import concurrent.futures
import gzip
import hashlib
import json
import os
import re
import subprocess
import sys

UNHASHED = {"index.html", "sw.js"}
# The files the game's module asks for by their plain names.
MODULE_FILES = ["pellmark.wasm", "pellmark.data", "assets.json"]
# A compressed copy is kept only when it saves this share of the bytes.
WORTH = 0.97
# The service worker's build, filled in where this line stands in sw.js.
SW_MARKER = "var BUILD = null; // filled in by publish-web-site.py"
ATTRIBUTE = re.compile(r'\b(src|href)="([^"#?:]+)"')


def digest(data, salt):
    return hashlib.sha256(salt.encode() + data).hexdigest()[:10]


def hashed_name(rel, data, salt):
    folder, name = os.path.split(rel)
    stem, dot, ext = name.rpartition(".")
    hashed = f"{stem}.{digest(data, salt)}.{ext}" if dot else f"{name}.{digest(data, salt)}"
    return os.path.join(folder, hashed).replace(os.sep, "/")


def read_stage(stage):
    files = {}
    for root, _, names in os.walk(stage):
        for name in names:
            path = os.path.join(root, name)
            files[os.path.relpath(path, stage).replace(os.sep, "/")] = open(path, "rb").read()
    return files


def rewrite_index(html, names, build, module_files):
    def swap(match):
        kind, target = match.groups()
        return f'{kind}="{names.get(target, target)}"'

    html = ATTRIBUTE.sub(swap, html)
    stamp = json.dumps({"id": build, "files": module_files}, separators=(",", ":"), sort_keys=True)
    script = f"<script>var pellmarkBuild = {stamp};</script>\n"
    first = html.index("<script")
    return html[:first] + script + html[first:]


def publish(stage, salt):
    """{site path: bytes} of the whole site, the build's id and the service worker's lists."""
    files = read_stage(stage)
    for required in ["index.html", "sw.js", "assets.json", "pellmark.js"]:
        if required not in files:
            sys.exit(f"publish-web-site: no {required} in {stage}")
    names = {}
    out = {}
    # Files that name no other file first, then the ones that do.
    later_kinds = {"assets.json", "manifest.webmanifest"}
    for rel in sorted(files):
        if rel in UNHASHED or rel in later_kinds:
            continue
        names[rel] = hashed_name(rel, files[rel], salt)
    if "manifest.webmanifest" in files:
        manifest = json.loads(files["manifest.webmanifest"])
        for icon in manifest.get("icons", []):
            icon["src"] = names.get(icon["src"], icon["src"])
        files["manifest.webmanifest"] = (json.dumps(manifest, indent=2) + "\n").encode()
    index = json.loads(files["assets.json"])
    for group in index["groups"].values():
        group["package"] = names[group["package"]]
    files["assets.json"] = (json.dumps(index, separators=(",", ":")) + "\n").encode()
    for rel in later_kinds & files.keys():
        names[rel] = hashed_name(rel, files[rel], salt)
    for rel, name in names.items():
        out[name] = files[rel]
    build = digest("\n".join(f"{k} {v}" for k, v in sorted(names.items())).encode() + files["index.html"], salt)
    module_files = {rel: names[rel] for rel in MODULE_FILES if rel in names}
    out["index.html"] = rewrite_index(files["index.html"].decode(), names, build, module_files).encode()
    later = sorted(name for rel, name in names.items() if rel.startswith("lazy/"))
    core = ["./"] + sorted(name for rel, name in names.items() if not rel.startswith("lazy/"))
    worker = files["sw.js"].decode()
    if SW_MARKER not in worker:
        sys.exit(f"publish-web-site: sw.js has no line \"{SW_MARKER}\"")
    lists = (
        f"var BUILD = {json.dumps(build)};\n"
        f"var CORE = {json.dumps(core)};\n"
        f"var LATER = {json.dumps(later)};"
    )
    out["sw.js"] = worker.replace(SW_MARKER, lists).encode()
    return out, build


def compressed(data):
    """The gzip and brotli copies worth keeping ({suffix: bytes})."""
    copies = {}
    gz = gzip.compress(data, compresslevel=9, mtime=0)
    if len(gz) > WORTH * len(data):
        # Already compressed bytes (pictures): brotli would not do much better.
        return copies
    copies[".gz"] = gz
    quality = "11" if len(data) < 16 * 1024 * 1024 else "9"
    try:
        br = subprocess.run(["brotli", "-c", "-q", quality], input=data, capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        print(f"publish-web-site: no brotli copies ({e}); scripts/install-deps.sh installs brotli", file=sys.stderr)
        return copies
    if len(br) <= WORTH * len(data):
        copies[".br"] = br
    return copies


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return True


def main(argv):
    args = argv[1:]
    salt = ""
    if "--salt" in args:
        at = args.index("--salt")
        salt = args[at + 1]
        del args[at : at + 2]
    if len(args) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    stage, site = args
    out, build = publish(stage, salt)
    os.makedirs(site, exist_ok=True)
    # What an earlier run found not worth compressing, by hashed name: not tried again.
    record_path = os.path.join(site, "..", "publish-record.json")
    try:
        record = json.load(open(record_path))
    except (OSError, ValueError):
        record = {}
    keep = set()
    todo = []
    for name, data in out.items():
        path = os.path.join(site, name)
        write_if_changed(path, data)
        keep.add(os.path.normpath(path))
        unhashed = name in UNHASHED
        known = record.get(name)
        if not unhashed and known is not None:
            for suffix in known:
                keep.add(os.path.normpath(path + suffix))
            if all(os.path.exists(path + s) for s in known):
                continue
        todo.append((name, path, data))

    def squeeze(item):
        name, path, data = item
        copies = compressed(data)
        for suffix, bytes_ in copies.items():
            write_if_changed(path + suffix, bytes_)
        return name, path, sorted(copies)

    with concurrent.futures.ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "4"))) as pool:
        for name, path, suffixes in pool.map(squeeze, todo):
            record[name] = suffixes
            for suffix in suffixes:
                keep.add(os.path.normpath(path + suffix))
    # An unhashed file's copies from an earlier build that are no longer worth keeping.
    for root, _, names in os.walk(site):
        for name in names:
            path = os.path.normpath(os.path.join(root, name))
            if path not in keep:
                os.remove(path)
    for root, dirs, _ in os.walk(site, topdown=False):
        for d in dirs:
            full = os.path.join(root, d)
            if not os.listdir(full):
                os.rmdir(full)
    record = {name: record[name] for name in out if name in record}
    with open(record_path, "w") as f:
        json.dump(record, f, separators=(",", ":"))
    raw = sum(len(d) for d in out.values())
    print(f"web: build {build}: {len(out)} files, {raw} bytes, in {site}")


if __name__ == "__main__":
    main(sys.argv)
