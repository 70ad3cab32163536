#!/usr/bin/env python3
"""Runs clang-tidy with the project's .clang-tidy over every source of a build, side by side, and fails on a warning.

usage: lint.py BUILD_FOLDER

A source that passed is remembered under BUILD_FOLDER/lint, keyed by its command, the checks, the linter's version and
the contents of the source and of every header it includes, as the build's dependency records name them. So a run
after a small change lints only what the change can affect. Build first, so that those records are current.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path

LINTER = "clang-tidy-16"
PROJECT = Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "bench", "tools")


def dependencies(build):
    """The files that each object was built from, by the object's path relative to the build folder."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True, check=True).stdout
    found, current = {}, None
    for line in listing.splitlines():
        if not line.strip():
            current = None
        elif not line.startswith(" "):
            current = found.setdefault(line.split(":")[0], [])
        elif current is not None:
            current.append(line.strip())
    return found


def fingerprint(path, build, seen):
    """Our own files by content; the system's headers, which change only with their packages, by size and time."""
    if path not in seen:
        full = Path(build, path).resolve() if not os.path.isabs(path) else Path(path)
        try:
            if full.is_relative_to(PROJECT):
                seen[path] = hashlib.sha256(full.read_bytes()).hexdigest()
            else:
                status = full.stat()
                seen[path] = f"{status.st_size}:{status.st_mtime_ns}"
        except OSError:
            seen[path] = "missing"
    return seen[path]


def object_of(entry):
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    return arguments[arguments.index("-o") + 1]


def key_of(entry, deps, build, common, seen):
    digest = hashlib.sha256(common.encode())
    digest.update(entry.get("command", " ".join(entry.get("arguments", []))).encode())
    for path in [entry["file"], *deps]:
        digest.update(path.encode() + fingerprint(path, build, seen).encode())
    return digest.hexdigest()


def lint(build, file):
    run = subprocess.run([LINTER, "-p", build, "--quiet", "--warnings-as-errors=*", file],
                         capture_output=True, text=True)
    report = "\n".join(line for line in (run.stdout + run.stderr).splitlines()
                       if not line.endswith(("warnings generated.", "warning generated.")))
    return run.returncode == 0 and "warning:" not in report, report


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    entries = [entry for entry in json.loads(Path(build, "compile_commands.json").read_text())
               if Path(entry["file"]).resolve().relative_to(PROJECT).parts[0] in FOLDERS]
    deps = dependencies(build)
    version = subprocess.run([LINTER, "--version"], capture_output=True, text=True, check=True).stdout
    # The project's checks, and those that a folder narrows for its own sources.
    configs = [PROJECT / ".clang-tidy"]
    configs += sorted(path for folder in FOLDERS for path in (PROJECT / folder).rglob(".clang-tidy"))
    common = version + "".join(f"{path.relative_to(PROJECT)}\n{path.read_text()}" for path in configs)
    cache = Path(build, "lint")
    cache.mkdir(exist_ok=True)

    seen = {}
    pending = []
    for entry in entries:
        output = os.path.relpath(os.path.join(entry["directory"], object_of(entry)), build)
        key = key_of(entry, deps.get(output, []), build, common, seen)
        if not (cache / key).exists():
            pending.append((entry["file"], key))

    failed = 0
    # One linter for each processor that this process may run on, which taskset can make fewer than the machine has.
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for (file, key), (passed, report) in zip(pending, pool.map(lambda job: lint(build, job[0]), pending)):
            if passed:
                (cache / key).touch()
            else:
                failed += 1
                print(report, flush=True)
    print(f"clang-tidy: {len(entries) - len(pending)} sources unchanged, {len(pending) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
