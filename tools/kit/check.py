"""Whether an answer is right for an instance, and why not, in one line, with the reference run for
the right answer: each problem's checker (checkers.py) holds it to the reference's answer, byte for
byte (exact) or token for token (the dot-product pairs take any pair that makes K). The exit status
is part of the answer: the cut-edge cover's status 1 with no output says the graph is not
connected. An instance the reference refuses as bad input has no right answer: Unjudged."""
from dataclasses import dataclass

from . import checkers, process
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
    """The verdict of the problem's checker on out as the answer to instance, whose right answer
    (the reference's, from by) is expected; the exit statuses are equal."""
    right, why = checkers.check(problem, instance, out, expected, exact=exact, by=by)
    return Verdict(RIGHT) if right else Verdict(WRONG, why)
