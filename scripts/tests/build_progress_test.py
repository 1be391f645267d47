#!/usr/bin/env python3
"""scripts/build.sh shows the build's progress: off a terminal a line every
5 % of ninja's steps, on one ninja's own line that it updates; a warning of
a step is shown either way. The script runs as it is, from a copy of the
scripts folder beside a small project of 60 steps (one prints a warning),
with an install step that installs nothing."""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def make_root(root):
    os.makedirs(os.path.join(root, "scripts"))
    for name in ("build.sh", "env.sh", "ninja-progress.sh"):
        shutil.copy(os.path.join(SCRIPTS, name), os.path.join(root, "scripts", name))
    with open(os.path.join(root, "scripts", "install-deps.sh"), "w") as f:
        f.write("#!/bin/sh\nexit 0\n")
    os.chmod(os.path.join(root, "scripts", "install-deps.sh"), 0o755)
    steps = "\n".join(
        f'add_custom_command(OUTPUT s{i} COMMAND ${{CMAKE_COMMAND}} -E touch s{i})' for i in range(59))
    with open(os.path.join(root, "CMakeLists.txt"), "w") as f:
        f.write("cmake_minimum_required(VERSION 3.16)\nproject(steps NONE)\n" + steps + "\n"
                'add_custom_command(OUTPUT sw COMMAND sh -c "echo warning: look at sw >&2" '
                "COMMAND ${CMAKE_COMMAND} -E touch sw)\n"
                "add_custom_target(all_steps ALL DEPENDS " + " ".join(f"s{i}" for i in range(59)) + " sw)\n")
    with open(os.path.join(root, "CMakePresets.json"), "w") as f:
        json.dump({"version": 3,
                   "configurePresets": [{"name": "steps", "generator": "Ninja", "binaryDir": "${sourceDir}/build/steps"}],
                   "buildPresets": [{"name": "steps", "configurePreset": "steps", "jobs": 1}]}, f)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.join(tmp, "velto")
        make_root(root)
        env = dict(os.environ, CCACHE_DIR=os.path.join(tmp, "ccache"))
        # Off a terminal: into a pipe, as in a CI log.
        run = subprocess.run([os.path.join(root, "scripts", "build.sh"), "steps"], capture_output=True, text=True,
                             env=env, timeout=300)
        out = run.stdout + run.stderr
        shown = [int(m) for m in re.findall(r"^build: (\d+) % \(\d+/\d+ steps\)$", out, re.M)]
        if run.returncode != 0:
            failures.append(f"status {run.returncode}")
        if len(shown) < 15 or shown[-1] != 100 or shown != sorted(shown):
            failures.append(f"progress lines off a terminal: {shown}")
        if re.search(r"^\[\d+/\d+\]", out, re.M):
            failures.append("ninja's line a step is shown off a terminal")
        if "warning: look at sw" not in out:
            failures.append("the step's warning is not shown off a terminal")
        if not re.search(r"^build \(steps\): \d+ s$", out, re.M):
            failures.append("no closing line")
        # On a terminal: script(1) gives the build a pseudo-terminal.
        shutil.rmtree(os.path.join(root, "build"))
        script = shutil.which("script")
        if script:
            run = subprocess.run([script, "-qec", os.path.join(root, "scripts", "build.sh") + " steps", "/dev/null"],
                                 capture_output=True, env=dict(env, TERM="xterm"), timeout=300)
            out = run.stdout.decode("utf-8", "replace")
            if run.returncode != 0:
                failures.append(f"status {run.returncode} on a terminal")
            if re.search(r"build: \d+ %", out):
                failures.append("lines of 5 % on a terminal")
            # ninja rewrites its one line: each status after a carriage return.
            if len(re.findall(r"\r\[\d+/\d+\]", out)) < 10:
                failures.append("no updating status line on a terminal: " + repr(out[:400]))
            if "warning: look at sw" not in out:
                failures.append("the step's warning is not shown on a terminal")
    for failure in failures:
        print("FAIL:", failure)
    print("ok" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
