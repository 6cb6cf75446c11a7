"""The facts of each problem, from <problem>/problem.toml: its programs, the bounds its programs set
and why, the kinds of instance tools/gen makes and what their size means, the divergences between
its solvers, its chart label and its benchmark cases with their digests.

Every file is checked as it is read: required keys, types, no key the format does not know, and
names that exist (a program of programs.txt with its source, a kind of the problem, a solver of
the problem). A file that fails raises FactsError with one line naming the file and the key.
The order of problems and programs is that of programs.txt, the build's list, which the files
must match; a problem's first program is its reference solver. A figure the source states is read
from it, not typed: a bound's most from the constant its most_from names (constant() is the one
reader of the sources' constants), and a value written "<program>.<token>" (a kind's large, a
divergence's kind between braces) from that program's bound on the token. Standard library only,
so that it also runs as a script:

    python3 tools/kit/facts.py      # checks every file: silent and status 0, or one line and 2
"""
import hashlib
import os
import re
import sys
import tomllib
from dataclasses import dataclass
from functools import lru_cache
from typing import Optional, Tuple

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FILE = "problem.toml"
EMPTY_DIGEST = hashlib.sha256(b"").hexdigest()[:16]  # a run that writes nothing


class FactsError(Exception):
    """A problem file that is missing, unreadable or wrong: the message names the file and key."""


@dataclass(frozen=True)
class Bound:
    """A limit on a token's value that a program sets inside the token's width."""

    program: str
    token: str
    least: Optional[int]
    most: Optional[int]
    most_from: Optional[str]  # the source's constant most is read from, plus or minus a number
    reason: str
    probe: str  # an instance with {} where the token's value goes
    repeat: str  # written after the probe as many times as the value, where it answers
    cheap: bool  # the probe at the limit answers quickly

    def accepted(self, value):
        """The probe at an accepted value: a complete instance."""
        return (self.probe.format(value) + self.repeat * max(value, 0)).encode()

    def refused(self, value):
        """The probe at a refused value: refused before anything after the value is read."""
        return self.probe.format(value).encode()


@dataclass(frozen=True)
class Work:
    """How a program's running time grows with one token's value: one pass of its loop a unit of
    the value, for values from 1 to most (other values are answered or refused at once)."""

    program: str
    token: str
    probe: str  # an instance with {} where the token's value goes
    most: int
    per_second: int  # passes a second, at the slow end of the loop
    about: str  # what a pass is and where the rate was measured

    @property
    def at(self):
        """The token's place among the instance's tokens, from 0."""
        return self.probe.split().index("{}")

    def instance(self, value):
        return self.probe.format(value).encode()

    def passes(self, instance: bytes):
        """The passes the instance asks for: 0 where the token is missing or not an integer."""
        tokens = instance.split(maxsplit=self.at + 1)
        try:
            value = int(tokens[self.at])
        except (IndexError, ValueError):
            return 0
        return value if 1 <= value <= self.most else 0

    def seconds(self, instance: bytes):
        """The seconds the instance's passes take at the known rate: a measure of work, the same
        on any machine and under any load."""
        return self.passes(instance) / self.per_second


@dataclass(frozen=True)
class Kind:
    name: str
    about: str
    sizes: Tuple[int, ...]  # small sizes: the first is the default; each one is a fuzz seed
    large: int  # the largest size for test sets
    status: int  # the reference's exit status on its instances


@dataclass(frozen=True)
class Divergence:
    first: str
    second: str
    kind: str


@dataclass(frozen=True)
class Case:
    name: str
    program: str
    problem: str
    kind: Optional[str]  # None: an empty input (the start-up case)
    size: int
    status: int
    series: Optional[str]  # the chart line this case is a point of
    seed: int
    digest: str  # the first 16 hex digits of the SHA-256 of its stdout


@dataclass(frozen=True)
class Solution:
    path: str  # relative to the problem's folder
    verdict: str  # the folder of a package's submissions/ it belongs in


VERDICT_FOLDERS = ("accepted", "wrong_answer", "time_limit_exceeded", "run_time_error")


@dataclass(frozen=True)
class Problem:
    name: str
    title: str
    reference: str
    programs: Tuple[str, ...]
    bounds: Tuple[Bound, ...]
    works: Tuple[Work, ...]  # the programs whose time grows with a token's value
    size: str  # what the size of an instance means
    negative: bool  # whether a size may be below 0
    input_grows: bool  # whether the input's length grows with the size
    kinds: Tuple[Kind, ...]
    digest: str  # of the instances of every kind at its first size, seed 5 (tests/tools_test.py)
    divergences: Tuple[Divergence, ...]
    size_label: str  # the x axis of the chart
    cases: Tuple[Case, ...]  # the benchmark cases of the file, without the start-up ones
    solutions: Tuple["Solution", ...] = ()  # the setter's own, with the verdicts they should get

    def kind(self, name):
        for k in self.kinds:
            if k.name == name:
                return k
        raise KeyError(name)


# ---- reading and checking ----


class _Table:
    """One TOML table being checked: typed getters, and every key read exactly once."""

    def __init__(self, shown, where, data):
        self.shown, self.where, self.data, self.seen = shown, where, data, set()
        if not isinstance(data, dict):
            self.fail(f"expected a table, not {_shown(data)}")

    def fail(self, what, key=None):
        at = ".".join(p for p in (self.where, key) if p)
        raise FactsError(f"{self.shown}: {at + ': ' if at else ''}{what}")

    def get(self, key, kind, required=True, default=None):
        self.seen.add(key)
        if key not in self.data:
            if required:
                self.fail(f"missing key '{key}'")
            return default
        value = self.data[key]
        if kind is object:  # the caller checks it
            return value
        if kind is int:
            return self.integer(value, key)
        if not isinstance(value, kind) or (kind is not bool and isinstance(value, bool)):
            self.fail(f"expected {_NAMES[kind]}, not {_shown(value)}", key)
        if kind is str and not value.strip():
            self.fail("expected some text, not an empty string", key)
        return value

    def integer(self, value, key):
        # TOML integers are signed 64-bit; a larger value is written as a string of digits.
        if isinstance(value, int) and not isinstance(value, bool):
            return value
        if isinstance(value, str) and re.fullmatch(r"-?[0-9]+", value):
            return int(value)
        self.fail(f"expected an integer, not {_shown(value)}", key)

    def tables(self, key, required=True):
        items = self.get(key, list, required, [])
        return [
            _Table(self.shown, f"{self.where + '.' if self.where else ''}{key}[{i}]", item)
            for i, item in enumerate(items)
        ]

    def done(self):
        extra = sorted(set(self.data) - self.seen)
        if extra:
            self.fail(f"unknown key '{extra[0]}'")


_NAMES = {str: "a string", bool: "true or false", list: "an array", dict: "a table"}


def _shown(value):
    text = repr(value)
    return text if len(text) <= 40 else text[:37] + "..."


def _programs_txt(root):
    """problem -> [programs], in the order of programs.txt."""
    path = os.path.join(root, "programs.txt")
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise FactsError(f"programs.txt: {e.strerror}")
    listed = {}
    for number, line in enumerate(lines, 1):
        if line[:1].isalpha():
            problem, _, program = line.strip().partition("/")
            if not program or "/" in program:
                raise FactsError(
                    f"programs.txt:{number}: expected <problem>/<program>, not '{line}'"
                )
            listed.setdefault(problem, []).append(program)
    return listed


MOST_FROM = re.compile(r"(k[A-Za-z0-9]+)(?: ([+-]) ([0-9]+))?")


def constant(text, name):
    """The value of `constexpr <type> name = <integer literal>;` in a C++ source's text, declared
    there once: at any indentation, the literal on the same line or the next, with digit
    separators and a u, U, l or L suffix allowed. FactsError when there is none or more than one."""
    found = re.findall(
        rf"^[ \t]*constexpr\s+[\w:<>\s]+?\b{re.escape(name)}\s*=\s*([0-9][0-9']*)[uUlL]*\s*;",
        text,
        re.M,
    )
    if len(found) != 1:
        raise FactsError(
            f"expected one constexpr {name} with an integer literal, found {len(found)}"
        )
    return int(found[0].replace("'", ""))


def source_value(path, expression, root=ROOT):
    """The value of a most_from expression ("kName", "kName + 2", "kName - 1") in a source file,
    its path from the root or absolute."""
    m = MOST_FROM.fullmatch(expression)
    if not m:
        raise FactsError(f"expected a constant, plus or minus a number, not '{expression}'")
    try:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        raise FactsError(f"{path}: {e.strerror}")
    name, sign, number = m.groups()
    try:
        value = constant(text, name)
    except FactsError as e:
        raise FactsError(f"{path}: {e}")
    return value + int(number) if sign == "+" else value - int(number) if sign == "-" else value


def _bound(table, program, source, root):
    least = table.get("least", int, required=False)
    most = table.get("most", int, required=False)
    most_from = table.get("most_from", str, required=False)
    if most_from is not None:
        if most is not None:
            table.fail("no 'most' beside 'most_from': the value is read from the source", "most")
        if not MOST_FROM.fullmatch(most_from):
            table.fail("expected a constant, plus or minus a number", "most_from")
        try:
            most = source_value(source, most_from, root)
        except FactsError as e:
            table.fail(str(e), "most_from")
    bound = Bound(
        program,
        table.get("token", str),
        least,
        most,
        most_from,
        table.get("reason", str),
        table.get("probe", str),
        table.get("repeat", str, required=False, default=""),
        table.get("cheap", bool),
    )
    table.done()
    if least is None and most is None:
        table.fail("a bound needs 'least', 'most' or both")
    if least is not None and most is not None and least > most:
        table.fail(f"least {least} is above most {most}")
    if bound.probe.count("{}") != 1 or re.search(
        r"\{(?!\})|(?<!\{)\}", bound.probe.replace("{}", "")
    ):
        table.fail("expected one {} where the value goes, and no other brace", "probe")
    return bound


def _work(table, program, bounds):
    token = table.get("token", str)
    most = table.get("most", int, required=False)
    if most is None:  # the loop runs up to the token's bound, read from the source
        most = next((b.most for b in bounds if b.token == token and b.most is not None), None)
        if most is None:
            table.fail(f"expected the largest value that loops, as {token} has no bound", "most")
    work = Work(
        program,
        token,
        table.get("probe", str),
        most,
        table.get("per_second", int),
        table.get("about", str),
    )
    table.done()
    if work.probe.split().count("{}") != 1 or work.probe.count("{") != 1:
        table.fail("expected one token {} where the value goes, and no other brace", "probe")
    if work.most < 1:
        table.fail("expected a value of at least 1", "most")
    if work.per_second < 1:
        table.fail("expected passes a second, at least 1", "per_second")
    return work


def _problem(root, name, programs):
    shown = f"{name}/{FILE}"
    try:
        with open(os.path.join(root, shown), "rb") as f:
            data = tomllib.load(f)
    except OSError as e:
        raise FactsError(f"{shown}: {e.strerror} (every problem of programs.txt has one)")
    except tomllib.TOMLDecodeError as e:
        raise FactsError(f"{shown}: {e}")
    top = _Table(shown, "", data)
    if top.get("problem", str) != name:
        top.fail(f"expected '{name}', the folder's name", "problem")
    title = top.get("title", str)

    names, bounds, works = [], [], []
    for table in top.tables("program"):
        program = table.get("name", str)
        if program in names:
            table.fail(f"program '{program}' appears twice", "name")
        names.append(program)
        source = f"{name}/{program}.cpp"
        bounds += [_bound(b, program, source, root) for b in table.tables("bound", required=False)]
        table.get("tests", dict, required=False)  # the tests' own, read by tests/program_table.py
        work = table.get("work", dict, required=False)
        if work is not None:
            mine = [b for b in bounds if b.program == program]
            works.append(_work(_Table(shown, f"{table.where}.work", work), program, mine))
        table.done()
    if names != programs:
        top.fail(
            f"expected the programs of programs.txt, {', '.join(programs)}, in its order; "
            f"found {', '.join(names) or 'none'}",
            "program",
        )
    for program in names:
        if not os.path.isfile(os.path.join(root, name, program + ".cpp")):
            top.fail(f"{name}/{program}.cpp is missing", "program")

    def most_of(table, text, key):
        """The most of the bound that text names, "<program>.<token>"."""
        program, _, token = text.partition(".")
        found = [b.most for b in bounds if (b.program, b.token) == (program, token)]
        if not any(v is not None for v in found):
            table.fail(f"'{text}' names no bound with a most: expected <program>.<token>", key)
        return next(v for v in found if v is not None)

    def figure(table, key, required=True, default=None):
        """An integer, or the most of a bound named "<program>.<token>"."""
        value = table.get(key, object, required)
        if value is None:
            return default
        if isinstance(value, str) and not re.fullmatch(r"-?[0-9]+", value):
            return most_of(table, value, key)
        return table.integer(value, key)

    g = _Table(shown, "gen", top.get("gen", dict))
    size, negative, input_grows, large, gen_digest = (
        g.get("size", str),
        g.get("negative", bool),
        g.get("input_grows", bool),
        figure(g, "large", required=False),
        g.get("digest", str),
    )
    if not re.fullmatch(r"[0-9a-f]{16}", gen_digest):
        g.fail("expected 16 lower-case hex digits", "digest")
    kinds = []
    for table in g.tables("kind"):
        sizes = table.get("sizes", list)
        k = Kind(
            table.get("name", str),
            table.get("about", str),
            tuple(table.integer(s, "sizes") for s in sizes),
            figure(table, "large", required=large is None, default=large),
            table.get("status", int, required=False, default=0),
        )
        table.done()
        if k.status not in (0, 1, 2):
            table.fail(
                f"expected an exit status of the programs, 0, 1 or 2, not {k.status}", "status"
            )
        if any(kind.name == k.name for kind in kinds):
            table.fail(f"kind '{k.name}' appears twice", "name")
        if not k.sizes:
            table.fail("expected at least one size", "sizes")
        if not negative and min(k.sizes) < 0:
            table.fail("a size below 0, but the problem's 'negative' is false", "sizes")
        kinds.append(k)
    if not kinds:
        g.fail("expected at least one kind", "kind")
    g.done()

    divergences = []
    for table in top.tables("divergence", required=False):
        kind = re.sub(
            r"\{([^{}]*)\}",
            lambda m: str(most_of(table, m.group(1), "kind")),
            table.get("kind", str),
        )
        d = Divergence(table.get("first", str), table.get("second", str), kind)
        table.done()
        for key in ("first", "second"):
            if getattr(d, key) not in names:
                table.fail(f"'{getattr(d, key)}' is not a program of {name}", key)
        if names.index(d.first) >= names.index(d.second):
            table.fail(f"'{d.first}' must come before '{d.second}' in programs.txt", "first")
        divergences.append(d)
    if divergences and len(names) < 2:
        top.fail("a divergence needs two programs", "divergence")

    chart = _Table(shown, "chart", top.get("chart", dict))
    size_label = chart.get("size_label", str)
    chart.done()

    bench = _Table(shown, "bench", top.get("bench", dict))
    cases = []
    for table in bench.tables("cases"):
        c = Case(
            table.get("name", str),
            table.get("program", str),
            name,
            table.get("kind", str),
            table.get("size", int),
            table.get("status", int, required=False, default=0),
            table.get("series", str, required=False),
            table.get("seed", int, required=False, default=1),
            table.get("digest", str),
        )
        table.done()
        if c.program not in names:
            table.fail(f"'{c.program}' is not a program of {name}", "program")
        if all(k.name != c.kind for k in kinds):
            table.fail(f"'{c.kind}' is not a kind of {name}", "kind")
        if c.size < 0 and not negative:
            table.fail("a size below 0, but the problem's 'negative' is false", "size")
        if c.status not in (0, 1, 2):
            table.fail(
                f"expected an exit status of the programs, 0, 1 or 2, not {c.status}", "status"
            )
        if not re.fullmatch(r"[0-9a-f]{16}", c.digest):
            table.fail("expected 16 lower-case hex digits", "digest")
        if c.name.endswith("_startup"):
            table.fail("a name ending in _startup is kept for the start-up cases", "name")
        if any(other.name == c.name for other in cases):
            table.fail(f"case '{c.name}' appears twice", "name")
        cases.append(c)
    bench.done()
    top.get("tests", dict, required=False)  # the tests' own, read by tests/program_table.py
    top.get("validator", dict, required=False)  # the input's grammar, read by validating.py
    solutions = []
    for table in top.tables("solution", required=False):
        s = Solution(table.get("path", str), table.get("verdict", str))
        table.done()
        if not os.path.isfile(os.path.join(root, name, s.path)):
            table.fail(f"no file {name}/{s.path}", "path")
        if s.verdict not in VERDICT_FOLDERS:
            table.fail(f"expected one of {', '.join(VERDICT_FOLDERS)}", "verdict")
        solutions.append(s)
    top.done()
    return Problem(
        name,
        title,
        names[0],
        tuple(names),
        tuple(bounds),
        tuple(works),
        size,
        negative,
        input_grows,
        tuple(kinds),
        gen_digest,
        tuple(divergences),
        size_label,
        tuple(cases),
        tuple(solutions),
    )


@lru_cache(maxsize=None)
def _load_all(root):
    listed = _programs_txt(root)
    found = sorted(d for d in os.listdir(root) if os.path.isfile(os.path.join(root, d, FILE)))
    unlisted = [d for d in found if d not in listed]
    if unlisted:
        raise FactsError(f"{unlisted[0]}/{FILE}: the problem has no program in programs.txt")
    loaded = {name: _problem(root, name, programs) for name, programs in listed.items()}
    seen = {}
    for p in loaded.values():
        for c in p.cases:
            if c.name in seen:
                raise FactsError(
                    f"{p.name}/{FILE}: bench.cases: case '{c.name}' is also a case of {seen[c.name]}"
                )
            seen[c.name] = p.name
    return loaded


# ---- what the tools read ----


def problems(root=ROOT):
    """The problems, in the order of programs.txt."""
    return list(_load_all(root))


def problem(name, root=ROOT):
    """The facts of one problem; KeyError for a name that is not one."""
    return _load_all(root)[name]


def solvers(root=ROOT):
    """problem -> its programs, the reference first, in the order of programs.txt."""
    return {name: list(p.programs) for name, p in _load_all(root).items()}


def programs(root=ROOT):
    """program -> its problem, every program in the order of programs.txt."""
    return {program: p.name for p in _load_all(root).values() for program in p.programs}


def bounds(program, root=ROOT):
    """The bounds of one program."""
    p = problem(programs(root)[program], root)
    return [b for b in p.bounds if b.program == program]


def work(program, root=ROOT):
    """The Work of one program, or None for a program that answers every instance promptly."""
    p = problem(programs(root)[program], root)
    return next((w for w in p.works if w.program == program), None)


def bench_cases(root=ROOT):
    """Every benchmark case: each problem's, then a start-up case per program (an empty input, bad
    input for every program), which measures the start-up cost that the charts mark."""
    cases = [c for p in _load_all(root).values() for c in p.cases]
    return cases + [
        Case(f"{program}_startup", program, name, None, 0, 2, None, 1, EMPTY_DIGEST)
        for program, name in programs(root).items()
    ]


def digests(root=ROOT):
    """Case name -> the digest of its stdout."""
    return {c.name: c.digest for c in bench_cases(root)}


def main():
    try:
        problems()
    except FactsError as e:
        print(f"facts: {e}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())
