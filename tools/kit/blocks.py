"""The marked blocks: code that several solvers need, kept once as a master in blocks/<name>.inc
and copied into every solver that declares it. A solver declares a block by its two marker lines,

    // ---- block NAME: begin ...
    // ---- block NAME: end ----

and the copy is everything from the begin line to the end line, both included, the same bytes as
the master. Each solver stays one file that builds alone; the masters only spare the hand copying.
The solvers are the programs of programs.txt."""
import difflib
import os
import re
import tempfile

from kit.problems import ROOT, SOLVERS

MASTERS = os.path.join(ROOT, "blocks")
IN_EVERY_SOLVER = ("common", "io", "new")
MARKER = re.compile(r"^// ---- block ([a-z_]+): (begin|end)\b.*$")


class BlockError(Exception):
    """Markers that do not pair up, a block without a master, an unknown name."""


def sources():
    """The solver files, relative to ROOT, in the order of programs.txt."""
    return [
        f"{problem}/{program}.cpp" for problem, programs in SOLVERS.items() for program in programs
    ]


def source_of(program):
    for source in sources():
        if os.path.basename(source) == f"{program}.cpp":
            return source
    raise BlockError(
        f"unknown program '{program}'; one of: "
        + ", ".join(os.path.basename(s)[:-4] for s in sources())
    )


def find(text, where="the text"):
    """{name: (first line index, one past the last, block text)} of the blocks in text."""
    found, open_name, start = {}, None, None
    lines = text.splitlines(keepends=True)
    for i, line in enumerate(lines):
        m = MARKER.match(line)
        if not m:
            continue
        name, edge = m.groups()
        if edge == "begin":
            if open_name is not None:
                raise BlockError(f"{where}:{i + 1}: block {name} begins inside block {open_name}")
            if name in found:
                raise BlockError(f"{where}:{i + 1}: block {name} appears twice")
            open_name, start = name, i
        else:
            if name != open_name:
                raise BlockError(f"{where}:{i + 1}: end of block {name} without its begin")
            found[name] = (start, i + 1, "".join(lines[start : i + 1]))
            open_name = None
    if open_name is not None:
        raise BlockError(f"{where}: block {open_name} has no end")
    return found


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def write_file(path, text):
    """Replaces the file whole, never leaving it half written."""
    path = os.path.join(ROOT, path)
    folder = os.path.dirname(path)
    fd, temporary = tempfile.mkstemp(dir=folder, prefix=".blocks-")
    try:
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            f.write(text)
        os.chmod(temporary, os.stat(path).st_mode & 0o7777 if os.path.exists(path) else 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def master_path(name):
    return os.path.join("blocks", f"{name}.inc")


def masters():
    """{name: master text}."""
    found = {}
    for entry in sorted(os.listdir(MASTERS)):
        if entry.endswith(".inc"):
            name = entry[:-4]
            text = read(master_path(name))
            blocks = find(text, master_path(name))
            if list(blocks) != [name] or blocks[name][2] != text:
                raise BlockError(
                    f"{master_path(name)}: holds exactly block {name}, its markers included"
                )
            found[name] = text
    return found


def declared():
    """{source: {name: (start, end, text)}} for every solver."""
    return {source: find(read(source), source) for source in sources()}


def first_difference(name, source, start, master, copy):
    """The first hunk of a unified diff of master against copy, in the lines of both files."""
    ours, theirs = master.splitlines(keepends=True), copy.splitlines(keepends=True)
    matcher = difflib.SequenceMatcher(None, ours, theirs, autojunk=False)
    group = next(matcher.get_grouped_opcodes(3))
    first_change = next(op for op in group if op[0] != "equal")
    line = start + first_change[3] + 1
    i1, i2, j1, j2 = group[0][1], group[-1][2], group[0][3], group[-1][4]
    out = [
        f"{source}:{line}: block {name} differs from {master_path(name)}\n",
        f"--- {master_path(name)}\n",
        f"+++ {source}\n",
        f"@@ -{i1 + 1},{i2 - i1} +{start + j1 + 1},{j2 - j1} @@\n",
    ]
    for tag, a1, a2, b1, b2 in group:
        if tag == "equal":
            out += [" " + s for s in ours[a1:a2]]
        else:
            out += ["-" + s for s in ours[a1:a2]]
            out += ["+" + s for s in theirs[b1:b2]]
    return (
        "".join(s if s.endswith("\n") else s + "\n\\ No newline at end of file\n" for s in out),
        line,
    )


def check():
    """[(source, line, message)] of every copy that differs from its master, every block without
    a master, every master no solver declares and every solver without the blocks all have."""
    found, problems = masters(), []
    used = set()
    for source, blocks in declared().items():
        for name in IN_EVERY_SOLVER:
            if name not in blocks:
                problems.append((source, 1, f"{source}: lacks block {name}\n"))
        for name, (start, _, text) in blocks.items():
            used.add(name)
            if name not in found:
                problems.append(
                    (
                        source,
                        start + 1,
                        f"{source}:{start + 1}: block {name} has no master "
                        f"{master_path(name)} (tools/blocks adopt {name} PROGRAM makes it)\n",
                    )
                )
            elif text != found[name]:
                diff, line = first_difference(name, source, start, found[name], text)
                problems.append((source, line, diff))
    for name in sorted(set(found) - used):
        problems.append(
            (master_path(name), 1, f"{master_path(name)}: no solver declares block {name}\n")
        )
    return problems


def write():
    """Writes every master into each solver that declares it; the sources changed."""
    found, changed = masters(), []
    for source, blocks in declared().items():
        lines = read(source).splitlines(keepends=True)
        new = list(lines)
        for name, (start, end, text) in sorted(blocks.items(), key=lambda b: -b[1][0]):
            if name not in found:
                raise BlockError(
                    f"{source}:{start + 1}: block {name} has no master {master_path(name)}"
                )
            new[start:end] = found[name].splitlines(keepends=True)
        if new != lines:
            write_file(source, "".join(new))
            changed.append(source)
    return changed


def adopt(name, program):
    """Takes block NAME from PROGRAM's source as its master; whether the master changed."""
    source = source_of(program)
    blocks = find(read(source), source)
    if name not in blocks:
        raise BlockError(f"{source} has no block {name}")
    path = master_path(name)
    text = blocks[name][2]
    if os.path.exists(os.path.join(ROOT, path)) and read(path) == text:
        return False
    write_file(path, text)
    return True
