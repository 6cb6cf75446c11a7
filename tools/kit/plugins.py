"""Each problem's own code, in <problem>/problem.py beside its problem.toml, loaded when a tool
first asks for it. A plug-in is a Python module (the helpers it shares with the others are in
tools/kit/shared.py) that holds

  WRITERS  kind -> write(out, rng, size, **options): an instance of the kind (tools/gen), one for
           each kind of the problem's file and no other;
  WORK     program -> work(reader): the steps the program's contract asks for on an input, one for
           each program (fuzz/triage.py tells a long loop from a hang by it; reader is a
           shared.Reader, whose reads raise shared.Stop where the program's would fail);
  HUNT     for a problem of several programs, the strategy of tools/hunt: a table of instances,
           edges and shrink, and optionally kind, edge and outside (tools/kit/hunting.py says what
           each one is);
  SHRINK   optional, shrink(instance, diverges): tools/stress's shrinker, where the hunt's (HUNT's
           shrink) or the generic one (hunting.shrink_lines) does not fit;
  RANGE    optional, [(kind, size)]: test-set instances at the top of the reference's range,
           beyond a sibling's (tools/testset).

A plug-in that is missing, does not load or lacks what its problem needs raises PluginError, which
names the file: a tool stops as on misuse (one line, status 2), and only the tools that need that
problem do."""
import importlib.util
import itertools
import os
import sys
import traceback
from functools import lru_cache

from . import facts
from .problems import UsageError

FILE = "problem.py"
_trees = itertools.count()  # module names for the plug-ins of other trees than this one (tests)


class PluginError(UsageError):
    """A plug-in that is missing, does not load, or lacks what its problem needs."""


@lru_cache(maxsize=None)
def load(problem, root=facts.ROOT):
    """The plug-in module of a problem."""
    shown = f"{problem}/{FILE}"
    path = os.path.join(root, problem, FILE)
    if not os.path.isfile(path):
        raise PluginError(f"{shown}: missing (every problem has one)")
    name = f"_problem_{problem}" if root == facts.ROOT else f"_problem_{problem}_{next(_trees)}"
    found = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(found)
    sys.modules[name] = module
    try:
        found.loader.exec_module(module)
    except Exception as e:
        del sys.modules[name]
        what = " ".join(str(e).split())
        raise PluginError(f"{shown}:{_line(e, path)} does not load: {type(e).__name__}: {what}")
    return module


def _line(error, path):
    """'<line>:' of the plug-in where the error arose, or ''."""
    if isinstance(error, SyntaxError) and error.filename == path:
        return f"{error.lineno}:"
    lines = [f.lineno for f in traceback.extract_tb(error.__traceback__) if f.filename == path]
    return f"{lines[-1]}:" if lines else ""


def _fail(problem, what):
    raise PluginError(f"{problem}/{FILE}: {what}")


def writers(problem, root=facts.ROOT):
    """kind -> its writer, for every kind of the problem's file."""
    got = getattr(load(problem, root), "WRITERS", None)
    if not isinstance(got, dict):
        _fail(problem, "no WRITERS, the writer of each kind of tools/gen")
    kinds = [k.name for k in facts.problem(problem, root).kinds]
    for kind in kinds:
        if not callable(got.get(kind)):
            _fail(problem, f"WRITERS: no writer for kind '{kind}' of {problem}/{facts.FILE}")
    for kind in got:
        if kind not in kinds:
            _fail(problem, f"WRITERS: '{kind}' is not a kind of {problem}/{facts.FILE}")
    return got


def work(program, root=facts.ROOT):
    """The work model of a program."""
    problem = facts.programs(root)[program]
    model = getattr(load(problem, root), "WORK", {}).get(program)
    if not callable(model):
        _fail(problem, f"WORK: no work model for {program}")
    return model


def hunt(problem, root=facts.ROOT):
    """The hunt's strategy (a dict) of a problem of several programs, else None."""
    if len(facts.problem(problem, root).programs) < 2:
        return None
    strategy = getattr(load(problem, root), "HUNT", None)
    if not isinstance(strategy, dict):
        _fail(problem, "no HUNT, the strategy of tools/hunt for a problem of several programs")
    for key in ("instances", "edges", "shrink"):
        if not callable(strategy.get(key)):
            _fail(problem, f"HUNT: no '{key}'")
    return strategy


def shrinker(problem, root=facts.ROOT):
    """shrink(instance, diverges, kind) of tools/stress: the plug-in's SHRINK, else its hunt's,
    else None (the generic one)."""
    own = getattr(load(problem, root), "SHRINK", None)
    if callable(own):
        return lambda instance, diverges, kind: own(instance, diverges)
    strategy = hunt(problem, root)
    return strategy["shrink"] if strategy else None


def ranges(problem, root=facts.ROOT):
    """[(kind, size)]: the test-set instances beyond a sibling's range."""
    got = list(getattr(load(problem, root), "RANGE", []))
    kinds = [k.name for k in facts.problem(problem, root).kinds]
    for kind, _ in got:
        if kind not in kinds:
            _fail(problem, f"RANGE: '{kind}' is not a kind of {problem}/{facts.FILE}")
    return got
