#!/usr/bin/env python3
"""Writes the table of every program that the tests covering all programs iterate, from each
problem's problem.toml (its [tests] table and each program's [program.tests]) and the bounds that
tools/kit/facts.py reads: run by tests/CMakeLists.txt when it configures.

usage: program_table.py OUT_DIR

OUT_DIR/program_table.h     the C++ table, namespace table (included by the tests)
OUT_DIR/program_table.cmake the test builds of a solver with a compile definition of its own

The problem's [tests] gives what its programs share and [program.tests] what is the program's
own: a table or a value there takes the place of the problem's, a list (messages, limits) is added
to it, and `say` is merged. The keys:

  grammar      the tokens as the program reads them, e.g. "n:s32 K:s64 n*(a:u32[-1] b:u32)":
               name:kind (s32, u32, s64, u64), with [v,...] more values the malformed-input test
               puts in the token's place; COUNT*(...) a group read as often as the value of the
               token COUNT, plus or minus a number ((n-1)*(...))
  fail_status  a specified exit status other than 0 (cutedge_cover: 1)
  valid        instances read whole, single spaces between the tokens
  example      {in, out}: a small instance ending in white space, and its answer
  long_last    {in, out}: an instance whose last token has several digits, and its answer
  glued        an instance every token of which the program needs
  answered     an instance with an answer, for the failures of the output
  say          name -> text, for {name} in the messages
  messages     [in, the whole of stderr after "<program>: "] or [in, err, "small-space"] (under
               an address-space limit of 64 MiB)
  limits       {size, before, after, answer}: the size is a token (smallest_<token> for its least
               value); its largest accepted value is the bound's, or the token's width's
  memory       {what, in, out, bytes, big_in, big_bytes}: a table sized by the input, which every
               program declaring the block `table` has
  big_answer   {in, ones}: an answer of that many digits 1
  big_table    an instance whose table an address-space limit of 256 MiB refuses
  variants     [{macro, value}]: the program built once more with -D<macro>=<value>, in
               tests/mod<value>/ as <PROGRAM>_MOD<value>_BIN; or [{folder, option}]: built once
               more with that compiler option, in tests/<folder>/ as <PROGRAM>_<FOLDER>_BIN

In every text, {expression} is replaced by its value: a name of `say`, s32, u32, s64 or u64 (the
range an integer of that kind is expected in), TOKEN.most or TOKEN.least (a bound of the program,
read by facts.py from the source's constant), integers and quoted texts, with + - * // and
parentheses; "'1' * 50000" is fifty thousand ones.
"""
import ast
import os
import re
import sys
import tomllib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tools"))

from kit import blocks, facts  # noqa: E402

WIDTHS = {
    "s32": (-(2**31), 2**31 - 1),
    "u32": (0, 2**32 - 1),
    "s64": (-(2**63), 2**63 - 1),
    "u64": (0, 2**64 - 1),
}
RANGES = {
    "s32": "an integer from -2147483648 to 2147483647",
    "s64": "an integer from -9223372036854775808 to 9223372036854775807",
    "u32": "an integer from 0 to 4294967295 (a leading minus wraps modulo 2^32)",
    "u64": "an integer from 0 to 18446744073709551615 (a leading minus wraps modulo 2^64)",
}
KEYS = {
    "grammar": str,
    "fail_status": int,
    "valid": list,
    "example": dict,
    "long_last": dict,
    "glued": str,
    "answered": str,
    "say": dict,
    "messages": list,
    "limits": list,
    "memory": dict,
    "big_answer": dict,
    "big_table": str,
    "variants": list,
}
ADDED = ("messages", "limits")


class TableError(Exception):
    """A [tests] table that is wrong: the message names the file, the program and the key."""


class Text:
    """A text as runs of a piece repeated, so that a long run stays short in the C++ source."""

    def __init__(self, runs):
        self.runs = [(s, n) for s, n in runs if s and n > 0]

    def __add__(self, other):
        return Text(self.runs + _text(other).runs)

    def __radd__(self, other):
        return Text(_text(other).runs + self.runs)

    def __mul__(self, times):
        if not isinstance(times, int):
            raise TypeError("a text is repeated a whole number of times")
        if len(self.runs) == 1:
            return Text([(self.runs[0][0], self.runs[0][1] * times)])
        return Text([(self.flat(), times)])

    def flat(self):
        return "".join(s * n for s, n in self.runs)


def _text(value):
    return value if isinstance(value, Text) else Text([(str(value), 1)])


class Program:
    """One program's table: its settings, the problem's beneath them."""

    def __init__(self, problem, name, shared, own, where):
        self.problem, self.name, self.where = problem, name, where
        for settings, place in ((shared, f"{where}: tests"), (own, f"{where}: program.tests")):
            for key, value in settings.items():
                if key not in KEYS:
                    raise TableError(f"{place}: unknown key '{key}'")
                if not isinstance(value, KEYS[key]) or isinstance(value, bool):
                    raise TableError(f"{place}.{key}: expected {KEYS[key].__name__}")
        self.settings = dict(shared)
        for key, value in own.items():
            if key in ADDED:
                self.settings[key] = shared.get(key, []) + value
            elif key == "say":
                self.settings[key] = {**shared.get("say", {}), **value}
            else:
                self.settings[key] = value
        self.bounds = facts.bounds(name)

    def get(self, key, default=None):
        return self.settings.get(key, default)

    def fail(self, key, what):
        raise TableError(f"{self.where}: {self.name}: {key}: {what}")

    def bound(self, token, side):
        for b in self.bounds:
            if b.token == token and getattr(b, side) is not None:
                return getattr(b, side)
        return None

    def value(self, node, key):
        """The value of one expression's syntax tree."""
        if isinstance(node, ast.Constant) and isinstance(node.value, (int, str)):
            return node.value if isinstance(node.value, int) else Text([(node.value, 1)])
        if isinstance(node, ast.Name):
            say = self.get("say", {})
            if node.id in say:
                return self.expand(say[node.id], key)
            if node.id in RANGES:
                return Text([(RANGES[node.id], 1)])
            self.fail(key, f"'{node.id}' is neither a name of say nor s32, u32, s64 or u64")
        if isinstance(node, ast.Attribute) and isinstance(node.value, ast.Name):
            if node.attr not in ("most", "least"):
                self.fail(key, f"expected {node.value.id}.most or {node.value.id}.least")
            found = self.bound(node.value.id, node.attr)
            if found is None:
                self.fail(key, f"the program has no bound '{node.attr}' on {node.value.id}")
            return found
        if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
            return -self.value(node.operand, key)
        if isinstance(node, ast.BinOp):
            a, b = self.value(node.left, key), self.value(node.right, key)
            operations = {
                ast.Add: lambda: a + b,
                ast.Sub: lambda: a - b,
                ast.Mult: lambda: a * b if isinstance(a, Text) or isinstance(b, int) else b * a,
                ast.FloorDiv: lambda: a // b,
            }
            if type(node.op) in operations:
                try:
                    return operations[type(node.op)]()
                except TypeError as e:
                    self.fail(key, str(e))
        self.fail(key, f"cannot work out '{ast.unparse(node)}'")

    def expand(self, text, key):
        """text with each {expression} replaced by its value."""
        if not isinstance(text, str):
            self.fail(key, f"expected a text, not {text!r}")
        out, at = Text([]), 0
        for m in re.finditer(r"\{([^{}]*)\}", text):
            try:
                tree = ast.parse(m.group(1).strip(), mode="eval").body
            except SyntaxError:
                self.fail(key, f"'{m.group(0)}' is not an expression")
            out = out + text[at : m.start()] + _text(self.value(tree, key))
            at = m.end()
        return out + text[at:]

    def flat(self, text, key):
        return self.expand(text, key).flat()


# ---- the grammar ----

GROUP = re.compile(r"\(?([A-Za-z]\w*)([+-][0-9]+)?\)?\*\(([^()]*)\)")
TOKEN = re.compile(r"([A-Za-z]\w*):(s32|u32|s64|u64)(?:\[([^\]]*)\])?")


def grammar(program):
    """[(tokens, count position or -1, offset)], tokens [(name, kind, extra values)]."""
    text = program.flat(program.get("grammar", ""), "grammar")
    groups, once, positions = [], [], {}

    def tokens(part):
        found = []
        for word in part.split():
            m = TOKEN.fullmatch(word)
            if not m:
                program.fail("grammar", f"expected name:kind or name:kind[values], not '{word}'")
            extra = [v for v in (m.group(3) or "").split(",") if v]
            found.append((m.group(1), m.group(2), extra))
        return found

    rest = text
    while rest.strip():
        rest = rest.strip()
        m = GROUP.match(rest)
        if m:
            if once:
                groups.append((once, -1, 0))
                once = []
            if m.group(1) not in positions:
                program.fail(
                    "grammar",
                    f"a group counted by '{m.group(1)}', which is not read once before it",
                )
            groups.append((tokens(m.group(3)), positions[m.group(1)], int(m.group(2) or 0)))
            rest = rest[m.end() :]
            continue
        word, _, rest = rest.partition(" ")
        [token] = tokens(word)
        if not any(g[1] >= 0 for g in groups):
            positions[token[0]] = len(positions)
        once.append(token)
    if once:
        groups.append((once, -1, 0))
    return groups


def kind_of(program, token):
    for tokens, _, _ in grammar(program):
        for name, kind, _ in tokens:
            if name == token:
                return kind
    program.fail("limits", f"'{token}' is not a token of the grammar")


# ---- C++ ----


def literal(text):
    """A C++ expression for a Text or a str."""
    text = _text(text) if not isinstance(text, Text) else text

    def quoted(s):
        escapes = {'"': '\\"', "\\": "\\\\", "\n": "\\n", "\t": "\\t", "\r": "\\r"}
        out = []
        for ch in s:
            if ch in escapes:
                out.append(escapes[ch])
            elif 32 <= ord(ch) < 127:
                out.append(ch)
            else:
                out += [f"\\{byte:03o}" for byte in ch.encode()]
        return '"' + "".join(out) + '"'

    if all(n == 1 for _, n in text.runs):
        joined = "".join(s for s, _ in text.runs)
        if "\0" in joined:
            return f"std::string({quoted(joined)}, {len(joined.encode())})"
        return quoted(joined)
    return "runs({" + ", ".join(f"{{{quoted(s)}, {n}}}" for s, n in text.runs) + "})"


def example(program, key):
    value = program.get(key)
    if value is None:
        return "std::nullopt"
    if set(value) != {"in", "out"}:
        program.fail(key, "expected {in, out}")
    return f"Example{{{literal(program.expand(value['in'], key))}, {literal(program.expand(value['out'], key))}}}"


def program_source(program):
    s = program
    out = [f"        {{{literal(s.name)}, {literal(s.problem)}, {s.name.upper()}_BIN,"]
    # grammar
    rows = []
    for tokens, count, offset in grammar(s):
        items = []
        for name, kind, extra in tokens:
            items.append(
                f"{{{literal(name)}, Kind::{kind}, {{{', '.join(literal(v) for v in extra)}}}}}"
            )
        rows.append(f"{{{{{', '.join(items)}}}, {count}, {offset}}}")
    out.append(f"         {{{', '.join(rows)}}},")
    out.append(f"         {s.get('fail_status', 0)},")
    valid = [literal(s.expand(v, "valid")) for v in s.get("valid", [])]
    out.append(f"         {{{', '.join(valid)}}},")
    out.append(f"         {example(s, 'example')},")
    out.append(f"         {example(s, 'long_last')},")
    glued = s.get("glued")
    out.append(f"         {literal(s.expand(glued, 'glued')) if glued else 'std::nullopt'},")
    answered = s.get("answered")
    out.append(
        f"         {literal(s.expand(answered, 'answered')) if answered else 'std::nullopt'},"
    )
    messages = []
    for row in s.get("messages", []):
        key = "messages"
        if not (isinstance(row, list) and len(row) in (2, 3)) or (
            len(row) == 3 and row[2] != "small-space"
        ):
            s.fail(key, f"expected [in, err] or [in, err, \"small-space\"], not {row!r}")
        messages.append(
            f"{{{literal(s.expand(row[0], key))}, {literal(s.expand(row[1], key))}, "
            f"{'true' if len(row) == 3 else 'false'}}}"
        )
    out.append("         {" + ",\n          ".join(messages) + "},")
    limits = []
    for row in s.get("limits", []):
        key = "limits"
        if not isinstance(row, dict) or "size" in row and not isinstance(row["size"], str):
            s.fail(key, f"expected a table with a size, not {row!r}")
        unknown = set(row) - {"size", "before", "after", "answer"}
        if unknown or "size" not in row:
            s.fail(key, f"expected size, before, after and answer, not {sorted(row)}")
        size = row["size"]
        smallest = size.startswith("smallest_")
        token = size[len("smallest_") :] if smallest else size
        low, high = WIDTHS[kind_of(s, token)]
        if smallest:
            edge = s.bound(token, "least")
            edge, past = (low, low - 1) if edge is None else (edge, edge - 1)
        else:
            edge = s.bound(token, "most")
            edge, past = (high, high + 1) if edge is None else (edge, edge + 1)
        answer = row.get("answer")
        limits.append(
            f"{{{literal(size)}, {literal(s.expand(row.get('before', ''), key))}, "
            f"{literal(str(edge))}, {literal(str(past))}, "
            f"{literal(s.expand(row.get('after', ''), key))}, "
            f"{literal(s.expand(answer, key)) if answer is not None else 'std::nullopt'}}}"
        )
    out.append("         {" + ",\n          ".join(limits) + "},")
    memory = s.get("memory")
    if memory is None:
        out.append("         std::nullopt,")
    else:
        key = "memory"
        if set(memory) != {"what", "in", "out", "bytes", "big_in", "big_bytes"}:
            s.fail(key, "expected what, in, out, bytes, big_in and big_bytes")
        values = [literal(s.expand(memory[k], key)) for k in ("what", "in", "out")]
        values.append(f"{memory['bytes']}ULL")
        values.append(literal(s.expand(memory["big_in"], key)))
        values.append(f"{memory['big_bytes']}ULL")
        out.append(f"         Memory{{{', '.join(values)}}},")
    big = s.get("big_answer")
    if big is None:
        out.append("         std::nullopt,")
    else:
        if set(big) != {"in", "ones"}:
            s.fail("big_answer", "expected in and ones")
        ones = big["ones"]
        ones = s.expand(ones, "big_answer").flat() if isinstance(ones, str) else str(ones)
        out.append(f"         BigAnswer{{{literal(s.expand(big['in'], 'big_answer'))}, {ones}}},")
    table = s.get("big_table")
    out.append(f"         {literal(s.expand(table, 'big_table')) if table else 'std::nullopt'}}}")
    return "\n".join(out)


HEADER = """\
// Written by tests/program_table.py from the problems' problem.toml when the build is configured:
// every program with the facts the tests that cover all programs iterate. Not to be edited.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace table {

enum class Kind { s32, u32, s64, u64 };

// A token as the program reads it, with more values to put in its place.
struct Token {
    std::string name;
    Kind kind;
    std::vector<std::string> extra;
};

// Tokens read once (count < 0), or as often as the value of the count-th token read plus offset.
struct Group {
    std::vector<Token> tokens;
    int count;
    int offset;
};

struct Example {
    std::string in, out;
};

struct Message {
    std::string in, err;  // err: the whole of stderr after "<program>: "
    bool small_space;     // run under an address-space limit of 64 MiB
};

// A size's largest accepted value (or least, for smallest_<token>) and the first refused one.
struct Limit {
    std::string size, before, largest, next, after;
    std::optional<std::string> answer;  // none: the run goes on past the size
};

struct Memory {
    std::string what, in, out;
    unsigned long long bytes;
    std::string big_in;
    unsigned long long big_bytes;
};

struct BigAnswer {
    std::string in;
    std::size_t ones;
};

struct Program {
    std::string name, problem, bin;
    std::vector<Group> grammar;
    int fail_status;
    std::vector<std::string> valid;
    std::optional<Example> example, long_last;
    std::optional<std::string> glued, answered;
    std::vector<Message> messages;
    std::vector<Limit> limits;
    std::optional<Memory> memory;
    std::optional<BigAnswer> big_answer;
    std::optional<std::string> big_table;
};

inline std::string runs(std::initializer_list<std::pair<const char*, std::size_t>> pieces) {
    std::string text;
    for (const auto& [piece, times] : pieces) {
        for (std::size_t i = 0; i < times; ++i) text += piece;
    }
    return text;
}

"""


def main():
    if len(sys.argv) != 2:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        return 2
    out_dir = sys.argv[1]
    try:
        programs, variants, table_block = [], [], []
        for problem in facts.problems():
            where = f"{problem}/{facts.FILE}"
            with open(os.path.join(ROOT, where), "rb") as f:
                data = tomllib.load(f)
            shared = data.get("tests", {})
            for entry in data.get("program", []):
                program = Program(problem, entry["name"], shared, entry.get("tests", {}), where)
                programs.append(program)
                for v in program.get("variants", []):
                    entry = f"{problem}/{program.name}"
                    if set(v) == {"macro", "value"}:
                        variants.append(f"{entry} mod{v['value']} define {v['macro']}={v['value']}")
                    elif set(v) == {"folder", "option"}:
                        variants.append(f"{entry} {v['folder']} option {v['option']}")
                    else:
                        program.fail("variants", "expected {macro, value} or {folder, option}")
                source = f"{problem}/{program.name}.cpp"
                if "table" in blocks.find(blocks.read(source), source):
                    table_block.append(program.name)
        text = HEADER
        text += "// Every program, in the order of programs.txt.\n"
        text += "inline const std::vector<Program>& programs() {\n"
        text += "    static const std::vector<Program> all = {\n"
        text += ",\n".join(program_source(p) for p in programs)
        text += "};\n    return all;\n}\n\n"
        text += "// The programs whose source declares the block `table`.\n"
        text += "inline const std::vector<std::string> kTableBlock = {"
        text += ", ".join(literal(n) for n in table_block) + "};\n\n}  // namespace table\n"
        cmake = "# Written by tests/program_table.py: <problem>/<program> <folder> define|option <what>.\n"
        cmake += "set(TEST_VARIANTS" + "".join(f' "{v}"' for v in variants) + ")\n"
    except (TableError, facts.FactsError, blocks.BlockError, tomllib.TOMLDecodeError) as e:
        print(f"program_table: {e}", file=sys.stderr)
        return 2
    os.makedirs(out_dir, exist_ok=True)
    for name, content in (("program_table.h", text), ("program_table.cmake", cmake)):
        path = os.path.join(out_dir, name)
        try:
            with open(path, encoding="utf-8") as f:
                if f.read() == content:
                    continue  # unchanged: nothing that includes it is rebuilt
        except OSError:
            pass
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            f.write(content)
        os.replace(path + ".tmp", path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
