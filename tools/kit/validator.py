#!/usr/bin/env python3
"""A strict input validator: holds an instance to a problem's grammar (grammar.json beside this
file) and to one canonical layout. Python 3 standard library only, so that it runs from any folder
it is copied to, with no build of the project.

usage: python3 validator.py [ARGUMENTS ...] < INSTANCE

Exit status 42 the instance is valid, 43 it is not, with one line on standard error naming the
first fault: `line L, column C: <rule>` (lines and columns count from 1, a column in bytes). Any
arguments are ignored (a judge may pass flags). 2 when the grammar cannot be read.

What valid means: every token an integer in its range, written without a sign unless negative and
without leading zeros; as many records as their count says; the tokens of a line separated by
single spaces, the lines as the grammar lays them out, each ending in a line feed, and nothing
after the last one.

The grammar is {"lines": [LINE, ...]}, a LINE one of
  {"items": [ITEM, ...]}     one line of input holding these items in turn
  {"block": REPEAT}          REPEAT's records, per_line of them a line (the last line may hold
                             fewer; no line at all for none)
an ITEM is {"token": TOKEN} or {"repeat": REPEAT} (its records inline, on the same line),
a REPEAT {"count": EXPR, "label": name or null, "tokens": [TOKEN, ...], "per_line": n},
a TOKEN {"name": name, "least": [EXPR, ...], "most": [EXPR, ...]}: its range runs from the
greatest of its leasts to the least of its mosts. An EXPR is a text of integers and names of
tokens read before, outside any repeat, joined by + and -, such as "n-1".
"""
import json
import os
import re
import sys

ACCEPTED, REJECTED = 42, 43

SPACE, LINE_FEED = 32, 10
# A token runs to the next white space: the separator is then checked on its own.
TOKEN = re.compile(rb"[^ \t\n\v\f\r]+")
WHITE = b" \t\n\v\f\r"
INTEGER = re.compile(rb"([+-]?)([0-9]+)")
TERM = re.compile(r"\s*([+-]?)\s*([A-Za-z_]\w*|[0-9]+)\s*")
# A canonical integer of at most 20 digits: the fast path's token (see Validator.block).
CANONICAL = rb"(?:0|-?[1-9][0-9]{0,19})"
RUN = 1 << 16  # the tokens the fast path takes at once
NAMED = {
    SPACE: "a space",
    LINE_FEED: "a line feed",
    9: "a tab",
    11: "a vertical tab",
    12: "a form feed",
    13: "a carriage return",
}


class Fault(Exception):
    """The first fault of an instance: its offset and the rule it breaks."""

    def __init__(self, pos, what):
        super().__init__(what)
        self.pos, self.what = pos, what


class GrammarError(Exception):
    """A grammar that is not one."""


def value_of(expr, values):
    """The value of an EXPR, with the tokens read so far."""
    total, at = 0, 0
    while at < len(expr):
        m = TERM.match(expr, at)
        if not m or m.end() == at or (at and not m.group(1)):
            raise GrammarError(f"cannot work out '{expr}'")
        word = m.group(2)
        if word[0].isdigit():
            v = int(word)
        elif word in values:
            v = values[word]
        else:
            raise GrammarError(f"'{word}' in '{expr}' is not a token read before it")
        total += -v if m.group(1) == "-" else v
        at = m.end()
    return total


def quoted(text):
    if len(text) > 24:
        text = text[:21] + b"..."
    return "'" + "".join(chr(c) if 32 < c < 127 else f"\\x{c:02x}" for c in text) + "'"


class Validator:
    def __init__(self, grammar, data):
        self.lines, self.data = grammar["lines"], data
        self.values = {}  # the tokens outside any repeat, by name
        self.patterns = {}

    # ---- what is where ----

    def found(self, pos):
        d = self.data
        if pos >= len(d):
            return "end of input"
        if d[pos] in NAMED:
            return NAMED[d[pos]]
        m = TOKEN.match(d, pos)
        return quoted(m.group()) if m else f"'\\x{d[pos]:02x}'"

    def range_of(self, token):
        least = max(value_of(e, self.values) for e in token["least"])
        most = min(value_of(e, self.values) for e in token["most"])
        return least, most

    # ---- the precise reader: the source of every message ----

    def token(self, pos, where, name, least, most):
        """The value of the token at pos and the offset after it."""
        d = self.data
        if pos >= len(d) or d[pos] in WHITE:
            raise Fault(pos, f"{where}expected {name}, found {self.found(pos)}")
        text = TOKEN.match(d, pos).group()
        found = f"found {quoted(text)}"
        m = INTEGER.fullmatch(text)
        if not m:
            raise Fault(pos, f"{where}{name}: expected an integer from {least} to {most}, {found}")
        sign, digits = m.groups()
        zero = digits.strip(b"0") == b""
        if sign == b"+" or (sign == b"-" and zero):
            raise Fault(pos, f"{where}{name}: no sign on a non-negative value, {found}")
        if len(digits) > 1 and digits[:1] == b"0":
            raise Fault(pos, f"{where}{name}: no leading zero, {found}")
        # Past 20 digits a value is out of every range (and int() of a very long text refuses).
        value = int(text) if len(digits) <= 20 else None
        if value is None or not least <= value <= most:
            raise Fault(pos, f"{where}{name}: expected an integer from {least} to {most}, {found}")
        return value, pos + len(text)

    def space(self, pos, where, name):
        d = self.data
        if pos < len(d) and d[pos] == SPACE:
            return pos + 1
        raise Fault(pos, f"{where}expected a space before {name}, found {self.found(pos)}")

    def line_end(self, pos, last):
        """The offset after the line feed at pos; last: no token follows this line."""
        d = self.data
        if pos < len(d) and d[pos] == LINE_FEED:
            return pos + 1
        if pos + 1 < len(d) and d[pos] == SPACE and d[pos + 1] not in WHITE:
            what = "end of input" if last else "end of line"
            raise Fault(pos + 1, f"expected {what}, found {self.found(pos + 1)}")
        raise Fault(pos, f"expected a line feed, found {self.found(pos)}")

    def names(self, repeat, count, index):
        """(where, [token names]) of record index (from 0) of a repeat."""
        if repeat["label"]:
            return f"{repeat['label']} {index + 1} of {count}: ", [
                t["name"] for t in repeat["tokens"]
            ]
        return "", [f"{t['name']} {index + 1} of {count}" for t in repeat["tokens"]]

    def records(self, pos, repeat, count, start, end, first):
        """Reads records start .. end - 1 of a repeat on the current line; first: whether the
        line's first token comes next."""
        ranges = [self.range_of(t) for t in repeat["tokens"]]
        for index in range(start, end):
            where, names = self.names(repeat, count, index)
            for name, (least, most) in zip(names, ranges):
                if not first:
                    pos = self.space(pos, where, name)
                _, pos = self.token(pos, where, name, least, most)
                first = False
        return pos

    def count(self, repeat):
        count = value_of(repeat["count"], self.values)
        if count < 0:
            raise GrammarError(f"a count of {count} from '{repeat['count']}'")
        return count

    def inline(self, pos, items, at):
        first = True
        for item in items:
            if "token" in item:
                t = item["token"]
                least, most = self.range_of(t)
                if not first:
                    pos = self.space(pos, "", t["name"])
                self.values[t["name"]], pos = self.token(pos, "", t["name"], least, most)
                first = False
            else:
                repeat = item["repeat"]
                count = self.count(repeat)
                pos = self.records(pos, repeat, count, 0, count, first)
                first = first and count == 0
        return self.line_end(pos, self.rest_empty(at))

    def pattern(self, tokens, lines):
        """The regular expression of lines lines of tokens canonical integers each."""
        key = (tokens, lines)
        if key not in self.patterns:
            line = CANONICAL + (
                rb"(?: " + CANONICAL + rb"){%d}" % (tokens - 1) if tokens > 1 else b""
            )
            self.patterns[key] = re.compile(rb"(?:" + line + rb"\n){%d}" % lines)
        return self.patterns[key]

    def block(self, pos, repeat, at):
        """The records of a repeat, per_line a line. Runs of whole lines are first matched at
        once and their ranges checked on the values' columns; a run that fails is read again by
        the precise reader, which finds the fault and names it."""
        count, per_line = self.count(repeat), repeat["per_line"]
        width = len(repeat["tokens"])
        ranges = [self.range_of(t) for t in repeat["tokens"]]
        done = 0
        while done < count:
            per = min(per_line, count - done)  # records on each line of this run
            lines = max(1, min((count - done) // per, RUN // (per * width)))
            m = self.pattern(per * width, lines).match(self.data, pos)
            if m:
                values = [int(v) for v in m.group().split()]
                if all(
                    least <= min(values[k::width]) and max(values[k::width]) <= most
                    for k, (least, most) in enumerate(ranges)
                ):
                    pos, done = m.end(), done + lines * per
                    continue
            for _ in range(lines):
                pos = self.records(pos, repeat, count, done, done + per, True)
                done += per
                pos = self.line_end(pos, done == count and self.rest_empty(at))
        return pos

    def rest_empty(self, after):
        """Whether no token can follow line after (its counts read): every later line a block of
        no records."""
        for line in self.lines[after + 1 :]:
            if "block" not in line:
                return False
            try:
                if value_of(line["block"]["count"], self.values) > 0:
                    return False
            except GrammarError:
                return False
        return True

    def run(self):
        pos = 0
        for i, line in enumerate(self.lines):
            if "block" in line:
                pos = self.block(pos, line["block"], i)
            else:
                pos = self.inline(pos, line["items"], i)
        if pos < len(self.data):
            raise Fault(pos, f"expected end of input, found {self.found(pos)}")


def check(grammar, data):
    """None when data is valid, else the reason: 'line L, column C: <rule>'."""
    try:
        Validator(grammar, data).run()
    except Fault as f:
        line, start = data.count(b"\n", 0, f.pos) + 1, data.rfind(b"\n", 0, f.pos) + 1
        return f"line {line}, column {f.pos - start + 1}: {f.what}"
    return None


def main():
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "grammar.json")
    try:
        with open(path, encoding="utf-8") as f:
            grammar = json.load(f)
        reason = check(grammar, sys.stdin.buffer.read())
    except (OSError, ValueError, KeyError, TypeError, GrammarError) as e:
        print(f"validator: the grammar {path}: {e}", file=sys.stderr)
        return 2
    if reason is None:
        return ACCEPTED
    print(reason, file=sys.stderr)
    return REJECTED


if __name__ == "__main__":
    sys.exit(main())
