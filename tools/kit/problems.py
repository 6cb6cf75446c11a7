"""The problems, their solver programs and the reference solver of each, and the names the tools
accept for them."""
import os
import sys

from . import facts

ROOT = facts.ROOT
DEFAULT_BUILD = os.path.join(ROOT, "build")


def loaded(read):
    """What read() reads from the problems' files. A file that does not load stops the tool as
    misuse does: one line on stderr and status 2."""
    try:
        return read()
    except facts.FactsError as e:
        print(f"{os.path.basename(sys.argv[0])}: {e}", file=sys.stderr)
        sys.exit(2)


# Problem (its folder) -> its solvers, the reference first: the solver whose contract the others
# follow, or the only one. From the problems' files, which hold the order of programs.txt.
SOLVERS = loaded(facts.solvers)
PROBLEM_OF = {program: problem for problem, programs in SOLVERS.items() for program in programs}


class UsageError(Exception):
    """Misuse of a tool: one line on stderr and exit status 2."""


def reference(problem):
    return SOLVERS[problem][0]


def problem_name(name):
    if name not in SOLVERS:
        raise UsageError(f"unknown problem '{name}'; one of: {', '.join(SOLVERS)}")
    return name


def resolve(names):
    """Problem or program names -> the programs they stand for, in the order of SOLVERS."""
    wanted = set()
    for name in names:
        if name in SOLVERS:
            wanted.update(SOLVERS[name])
        elif name in PROBLEM_OF:
            wanted.add(name)
        else:
            raise UsageError(f"unknown problem or program '{name}'; problems: {', '.join(SOLVERS)}")
    return [p for p in PROBLEM_OF if p in wanted]


def binary(build, program):
    return os.path.join(build, "bin", program)


def binaries(problem, build):
    """Paths of the problem's solvers in BUILD/bin; a usage error when one is not built."""
    paths = [binary(build, name) for name in SOLVERS[problem_name(problem)]]
    missing = [p for p in paths if not os.access(p, os.X_OK)]
    if missing:
        raise UsageError(
            "not built: "
            + ", ".join(missing)
            + " (build with: cmake --preset default && cmake --build build)"
        )
    return paths
