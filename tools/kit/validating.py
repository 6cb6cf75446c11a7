"""The problems' strict input validators: one engine, tools/kit/validator.py (standard library
only, so that a problem package carries it), and each problem's grammar, read from the [validator]
table of its problem.toml with the bounds of its reference solver from the facts.

The table's `lines` lay out the input, one text a line of it (or a block of lines):

  "n:s32 K:s64"                            a line of tokens, name:kind (s32, u32, s64, u64) and
                                           optionally [least,most], either one left empty
  "N:s32 M:s32[0,] M*(digit:s32)"          M records inline, on the same line
  "n*record(a:s32 b:s32)/1"                n records, 1 a line (the last line may hold fewer),
                                           each named "record i of n" in a message
  "(n-1)*(parent:s64[0,n-1])/65536"        a count of an earlier token plus or minus a number

A range is the kind's width, narrowed by every bound the reference sets on a token of that name
(problem.toml's [[program.bound]]) and by the range written; a written least or most is a sum of
integers, names of tokens read before outside any repeat, and TOKEN.least or TOKEN.most, a bound
of the reference (`a:s32[record.least,]`). The contract is the reference's: what it refuses, no
test holds.
"""
import json
import os
import re
import tomllib
from functools import lru_cache
from typing import Optional

from . import facts, validator
from .problems import UsageError

WIDTHS = {
    "s32": (-(2**31), 2**31 - 1),
    "u32": (0, 2**32 - 1),
    "s64": (-(2**63), 2**63 - 1),
    "u64": (0, 2**64 - 1),
}
TOKEN = re.compile(r"([A-Za-z]\w*):(s32|u32|s64|u64)(?:\[([^\],]*),([^\],]*)\])?")
REPEAT = re.compile(
    r"(\(?)([A-Za-z]\w*)\s*([+-]\s*[0-9]+)?(\)?)\*([A-Za-z]\w*)?\(([^()]*)\)(?:/([0-9]+))?"
)
BOUND = re.compile(r"\b([A-Za-z]\w*)\.(least|most)\b")
ENGINE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "validator.py")


class GrammarError(UsageError):
    """A [validator] table that is missing or wrong: the message names the file; a tool stops as on
    misuse."""


def _fail(problem, what):
    raise GrammarError(f"{problem}/{facts.FILE}: validator: {what}")


class _Reader:
    """One problem's grammar being read: the tokens read so far outside any repeat."""

    def __init__(self, problem, root):
        self.problem = problem
        self.bounds = facts.bounds(facts.problem(problem, root).reference, root)
        self.values = set()

    def fail(self, what):
        _fail(self.problem, what)

    def expression(self, text, line):
        """A least or most written in the grammar, its bounds of the reference resolved."""

        def bound(m):
            found = [getattr(b, m.group(2)) for b in self.bounds if b.token == m.group(1)]
            found = [v for v in found if v is not None]
            if not found:
                self.fail(f"'{m.group(0)}' in '{line}': the reference has no such bound")
            return str(found[0])

        resolved = BOUND.sub(bound, text.strip()).replace(" ", "")
        try:
            validator.value_of(resolved, {name: 0 for name in self.values})
        except validator.GrammarError as e:
            self.fail(f"'{line}': {e}")
        return resolved

    def token(self, m, line, outside):
        name, kind, least, most = m.groups()
        low, high = WIDTHS[kind]
        leasts, mosts = [str(low)], [str(high)]
        for b in self.bounds:
            if b.token == name:
                leasts += [str(b.least)] if b.least is not None else []
                mosts += [str(b.most)] if b.most is not None else []
        if least:
            leasts.append(self.expression(least, line))
        if most:
            mosts.append(self.expression(most, line))
        if outside:
            self.values.add(name)
        return {"name": name, "least": leasts, "most": mosts}

    def tokens(self, text, line, outside):
        found = []
        for word in text.split():
            m = TOKEN.fullmatch(word)
            if not m:
                self.fail(f"'{line}': expected name:kind or name:kind[least,most], not '{word}'")
            found.append(self.token(m, line, outside))
        if not found:
            self.fail(f"'{line}': a repeat of no tokens")
        return found

    def repeat(self, m, line):
        opened, name, offset, closed, label, body, per_line = m.groups()
        if bool(opened) != bool(closed) or (offset and not opened):
            self.fail(f"'{line}': a count is NAME or (NAME+N) or (NAME-N)")
        if name not in self.values:
            self.fail(f"'{line}': the count '{name}' is not a token read before it")
        count = name + (offset or "").replace(" ", "")
        repeat = {
            "count": count,
            "label": label,
            "tokens": self.tokens(body, line, False),
            "per_line": int(per_line) if per_line else None,
        }
        if repeat["per_line"] == 0:
            self.fail(f"'{line}': at least one record a line")
        return repeat

    def line(self, text):
        if not isinstance(text, str) or not text.strip():
            self.fail(f"expected a text for each line, not {text!r}")
        whole = REPEAT.fullmatch(text.strip())
        if whole and whole.group(7):
            return {"block": self.repeat(whole, text)}
        items, rest = [], text.strip()
        while rest:
            m = REPEAT.match(rest)
            if m:
                if m.group(7):
                    self.fail(f"'{text}': records a line (/N) only for a line of nothing else")
                items.append({"repeat": self.repeat(m, text)})
                rest = rest[m.end() :].strip()
                continue
            word = rest.split(None, 1)[0]
            t = TOKEN.fullmatch(word)
            if not t:
                self.fail(f"'{text}': expected a token or a repeat, not '{word}'")
            items.append({"token": self.token(t, text, True)})
            rest = rest[len(word) :].strip()
        return {"items": items}


@lru_cache(maxsize=None)
def _grammar(problem, root):
    path = os.path.join(root, problem, facts.FILE)
    try:
        with open(path, "rb") as f:
            table = tomllib.load(f).get("validator")
    except (OSError, tomllib.TOMLDecodeError) as e:
        raise GrammarError(f"{problem}/{facts.FILE}: {e}")
    if not isinstance(table, dict):
        _fail(problem, "missing: every problem has a [validator] table with its lines")
    if set(table) != {"lines"} or not isinstance(table["lines"], list) or not table["lines"]:
        _fail(problem, "expected one key, lines, a list of the input's lines")
    reader = _Reader(problem, root)
    return json.dumps({"problem": problem, "lines": [reader.line(t) for t in table["lines"]]})


def grammar(problem, root=facts.ROOT):
    """The problem's grammar, as the engine reads it (a fresh copy)."""
    return json.loads(_grammar(problem, root))


def validate(problem, data: bytes, root=facts.ROOT) -> Optional[str]:
    """None when the instance is valid, else the one-line reason: 'line L, column C: <rule>'."""
    return validator.check(grammar(problem, root), data)


def package_files(problem, root=facts.ROOT):
    """Relative path -> (bytes, mode): the files that make the problem's validator stand alone in a
    folder of its own (`python3 validator.py < input`, exit 42 valid, 43 not)."""
    with open(ENGINE, "rb") as f:
        engine = f.read()
    data = (json.dumps(grammar(problem, root), indent=1) + "\n").encode()
    return {"validator.py": (engine, 0o755), "grammar.json": (data, 0o644)}
