"""The recorded faults of tests/mutants, built as wrong solutions: each patch applied to a copy of
its solver's source, compiled alone with the flags the build gives the original (from the build's
compile_commands.json)."""
import json
import os
import shlex
import shutil
import subprocess
from dataclasses import dataclass
from typing import Optional

from .problems import ROOT, UsageError

MUTANTS = os.path.join(ROOT, "tests", "mutants")


@dataclass
class Mutant:
    program: str  # the solver it breaks
    name: str  # the patch's name, without .patch
    what: str  # what it breaks, from the patch's first line
    equivalent: Optional[str]  # why it changes no answer, for a mutant recorded as equivalent
    patch: str  # its path
    source: str  # the source it changes, relative to the project


def of(programs):
    """The mutants of these solvers, by program and name."""
    found = []
    for program in programs:
        folder = os.path.join(MUTANTS, program)
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if name.endswith(".patch"):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as f:
                    lines = f.read().splitlines()
                what = lines[0][2:].strip() if lines and lines[0].startswith("# ") else name
                equivalent = next(
                    (
                        line.split(":", 1)[1].strip()
                        for line in lines[1:2]
                        if line.startswith("# equivalent:")
                    ),
                    None,
                )
                sources = [line[6:] for line in lines if line.startswith("+++ b/")]
                if len(sources) == 1:
                    found.append(Mutant(program, name[:-6], what, equivalent, path, sources[0]))
    return found


def compile_commands(build):
    path = os.path.join(build, "compile_commands.json")
    try:
        with open(path) as f:
            entries = json.load(f)
    except (OSError, ValueError):
        raise UsageError(f"{path} is missing: configure the build first (cmake --preset default)")
    # {source: its program's own compile entry}: a source is also built as test variants
    # (tests/portable/, tests/mod1009/, ...), whose entries are passed over. Paths are compared
    # resolved, so a tree of links to the project's files finds its sources.
    root = os.path.dirname(os.path.realpath(os.path.join(ROOT, "programs.txt")))
    commands = {}
    for e in entries:
        source = os.path.relpath(
            os.path.realpath(os.path.join(e.get("directory", ""), e["file"])), root
        )
        program = os.path.splitext(os.path.basename(source))[0]
        words = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        if any(f"CMakeFiles/{program}.dir/" in w for w in words) or source not in commands:
            commands[source] = e
    return commands


def compile_line(entry):
    """(compiler, flags) of a compile_commands.json entry, without its source, output and
    dependency-file words and without -Werror: a fault may well draw a warning, and it must still
    be built."""
    words = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    flags, skip = [], False
    for w in words[1:]:
        if skip:
            skip = False
        elif w in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif (
            w == "-c"
            or w.startswith("-MD")
            or w == "-MMD"
            or w == entry["file"]
            or w.endswith(".cpp")
            or w in ("-Werror", "--warning-as-error")
        ):
            continue
        else:
            flags.append(w)
    return words[0], flags


def build(mutant, commands, folder):
    """Builds the mutant in folder: (the binary's path, None) or (None, why it could not be built)."""
    work = os.path.join(folder, f"{mutant.program}-{mutant.name}")
    os.makedirs(os.path.join(work, os.path.dirname(mutant.source)))
    shutil.copyfile(os.path.join(ROOT, mutant.source), os.path.join(work, mutant.source))
    with open(mutant.patch, "rb") as f:
        applied = subprocess.run(
            ["git", "apply", "-"], cwd=work, input=f.read(), capture_output=True
        )
    if applied.returncode != 0:
        return None, "the patch does not apply"
    entry = commands.get(mutant.source)
    if entry is None:
        return None, f"{mutant.source} is not in the build"
    compiler, flags = compile_line(entry)
    # In a folder of its own: beside the copied source's folder, a program named as its problem
    # (tiersum/tiersum.cpp) would be that folder's path.
    binary = os.path.join(work, "bin", mutant.program)
    os.makedirs(os.path.dirname(binary))
    built = subprocess.run(
        [compiler, *flags, os.path.join(work, mutant.source), "-o", binary],
        cwd=entry["directory"],
        capture_output=True,
    )
    if built.returncode != 0:
        lines = [line.strip() for line in built.stderr.decode(errors="replace").splitlines()]
        first = next((line for line in lines if "error" in line), None) or next(
            (line for line in lines if line), f"the compiler's status {built.returncode}"
        )
        return None, f"it does not compile: {first}"
    return binary, None
