"""Each problem's checker (<problem>/checker.py: its rule, of those in checking.py) for the tools:
judge, testset and tools/check judge an answer through check, and a package carries the checker
as package_files gives it, one file that needs neither the project nor its build."""
import os
import re
from functools import lru_cache

from . import checking, facts
from .problems import UsageError

FILE = "checker.py"
ENGINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "checking.py")
RULE_LINE = re.compile(rb'^RULE = "(\w+)".*$', re.M)


def _read(path):
    with open(path, "rb") as f:
        return f.read()


@lru_cache(maxsize=None)
def rule(problem, root=facts.ROOT):
    """The name of the problem's rule, from the RULE line of its checker.py."""
    shown = f"{problem}/{FILE}"
    try:
        source = _read(os.path.join(root, problem, FILE))
    except OSError as e:
        raise UsageError(f"{shown}: cannot be read: {e.strerror}")
    m = RULE_LINE.search(source)
    if not m or m.group(1).decode() not in checking.RULES:
        raise UsageError(f"{shown}: no RULE line naming one of {', '.join(checking.RULES)}")
    return m.group(1).decode()


def check(
    problem,
    instance: bytes,
    output: bytes,
    answer: bytes,
    status: int = 0,
    expected_status: int = 0,
    exact: bool = False,
    by: str = "the jury's answer",
):
    """(right, reason): the problem's checker on output, given with exit status status, as the
    answer to instance whose right answer is answer with exit status expected_status (the status
    rule's marker in answer says 1 as well); the reason names the right answer's source as by."""
    return checking.check(
        rule(problem), instance, output, answer, status, expected_status, exact, by
    )


def package_files(problem):
    """{relative path: (bytes, mode)}: checker.py, the rules with the problem's own chosen, alone
    in a folder of a package's output_validators/."""
    source, chosen = _read(ENGINE), rule(problem)
    engine_rule = RULE_LINE.search(source)
    own = (
        source[: engine_rule.start()] + f'RULE = "{chosen}"'.encode() + source[engine_rule.end() :]
    )
    return {FILE: (own, 0o755)}
