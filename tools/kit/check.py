"""Checkers: whether an answer is right for an instance, and why not, in one line.

A problem where another answer than the reference's can be right has a check of its own in its
plug-in (<problem>/problem.py, check: the dot-product pairs take any pair that makes K). For every
other problem the answer must be the reference's: byte for byte (exact), or token for token, where
whitespace only separates (as judges compare). The exit status is part of the answer: the cut-edge
cover's status 1 with no output says the graph is not connected. An instance the reference refuses
as bad input has no right answer: Unjudged."""
from dataclasses import dataclass

from . import plugins, process
from .problems import binary, reference

RIGHT, WRONG, FAILED = "right", "wrong", "failed"


class Unjudged(Exception):
    """The instance is outside the reference's contract (it exits 2), or the reference failed."""


@dataclass
class Verdict:
    verdict: str  # RIGHT, WRONG or FAILED (a status the reference does not give, or a time-out)
    why: str = ""

    @property
    def right(self):
        return self.verdict == RIGHT


def show(out: bytes, width=40):
    text = out.decode("ascii", "replace").replace("\n", "\\n")
    return f"'{text}'" if len(text) <= width else f"'{text[:width]}...' ({len(out)} B)"


class Checker:
    """Judges answers to one instance; the reference runs once, when first needed."""

    def __init__(self, problem, instance: bytes, build, timeout=600, reference_run=None):
        self.problem, self.instance, self.build, self.timeout = problem, instance, build, timeout
        self.ref = reference_run

    def reference(self):
        if self.ref is None:
            self.ref = process.run(
                binary(self.build, reference(self.problem)),
                self.instance,
                self.timeout,
                measure=False,
            )
        r = self.ref
        if r.status == 2:
            first = r.err.decode("utf-8", "replace").strip().splitlines()
            raise Unjudged(
                "the instance is bad input for the reference" + (f": {first[0]}" if first else "")
            )
        if r.status not in (0, 1):
            raise Unjudged(f"the reference {reference(self.problem)} ended with status {r.status}")
        return r

    def judge(self, status, out: bytes, exact=True) -> Verdict:
        ref = self.reference()
        if status != ref.status:
            what = "timed out" if status == "timeout" else f"exit status {status}"
            return Verdict(FAILED, f"{what} where {reference(self.problem)} gives {ref.status}")
        return answer(self.problem, self.instance, ref.out, out, exact, reference(self.problem))


def answer(
    problem, instance: bytes, expected: bytes, out: bytes, exact=True, by="the reference"
) -> Verdict:
    """The verdict on out as the answer to instance, whose right answer (the reference's, from by)
    is expected; the exit statuses are equal."""
    rule = plugins.checker(problem)
    if rule is not None:
        return rule(instance, out, expected, exact)
    if exact:
        if out == expected:
            return Verdict(RIGHT)
        if out.split() == expected.split():
            return Verdict(
                WRONG,
                f"{show(out)} where {by} gives {show(expected)} (only the white space differs)",
            )
        return Verdict(WRONG, f"{show(out)} where {by} gives {show(expected)}")
    got, want = out.split(), expected.split()
    if got == want:
        return Verdict(RIGHT)
    if len(out) <= 40 and len(expected) <= 40:
        return Verdict(WRONG, f"{show(b' '.join(got))} where {by} gives {show(b' '.join(want))}")
    for i, (g, w) in enumerate(zip(got, want)):
        if g != w:
            return Verdict(WRONG, f"token {i + 1} is {show(g)} where {by} gives {show(w)}")
    if len(got) < len(want):
        return Verdict(WRONG, f"{len(got)} tokens where {by} gives {len(want)}: {show(expected)}")
    return Verdict(
        WRONG,
        f"{len(got)} tokens where {by} gives {len(want)}; the first extra one is {show(got[len(want)])}",
    )
