"""Charts of the benchmark figures, one per problem: median wall time and peak memory against
instance size, one line per series (a solver, or a shape of instance for a one-solver problem),
with the programs' start-up cost (a run on an empty input) marked. A memory panel whose lines all
stay at the start-up size is left out and said in the title. Drawn by gnuplot into <problem>.png."""
import os
import shutil
import subprocess
import sys

SIZE_LABEL = {
    "stickdigits": "sticks N (all ten digits)",
    "dotpair": "records n (no pair hits)",
    "fracprod": "n (factors)",
    "rankweight": "values N",
    "cutedge": "vertices n",
    "trinomial": "n (k = n)",
    "treebalance": "nodes n",
    "tiersum": "n (loop passes)",
}


def ensure_gnuplot():
    """gnuplot from Debian's packages, installed when missing; False when it cannot be had."""
    if shutil.which("gnuplot"):
        return True
    print("bench: gnuplot is missing; installing Debian's gnuplot-nox", file=sys.stderr)
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    prefix = [] if os.geteuid() == 0 else ["sudo", "-n"]
    for cmd in (["apt-get", "update", "-qq"], ["apt-get", "install", "-y", "-qq", "gnuplot-nox"]):
        if subprocess.run(prefix + cmd, env=env, stdout=subprocess.DEVNULL).returncode != 0:
            print("bench: could not install gnuplot; no charts drawn", file=sys.stderr)
            return False
    return shutil.which("gnuplot") is not None


def number(text):
    try:
        v = float(text)
    except (TypeError, ValueError):
        return None
    return v if v == v else None  # nan is no figure


def charts_data(rows):
    """problem -> (series -> sorted [(size, seconds, MiB)], start-up (seconds, MiB) or None)."""
    out = {}
    for r in rows:
        t, m = number(r.get("median_s")), number(r.get("peak_mib"))
        if r.get("series") and t is not None and m is not None and float(r["size"]) > 0:
            out.setdefault(r["problem"], ({}, []))[0].setdefault(r["series"], []).append((float(r["size"]), t, m))
    for r in rows:
        t, m = number(r.get("median_s")), number(r.get("peak_mib"))
        if r["case"].endswith("_startup") and r["problem"] in out and t is not None and m is not None:
            out[r["problem"]][1].append((t, m))
    return {p: ({s: sorted(v) for s, v in series.items()},
                (min(t for t, _ in floors), min(m for _, m in floors)) if floors else None)
            for p, (series, floors) in out.items()}


def span(values, pad=1.4):
    lo, hi = min(values), max(values)
    return lo / pad, hi * pad


def chart_script(problem, series, floor, png, stamp):
    points = [p for pts in series.values() for p in pts]
    memory_flat = floor is not None and max(m for _, _, m in points) <= 1.5 * floor[1]
    panels = [(2, "median wall time (s)", 0)] + ([] if memory_flat else [(3, "peak memory (MiB)", 1)])
    title = f"{problem}\\n" + stamp.replace("; ", "\\n")
    if memory_flat:
        title += f"\\npeak memory stays at the start-up size, {floor[1]:.1f} MiB, at every size (no panel)"
    width = 640 * len(panels)
    lines = [
        f"set terminal pngcairo size {width},580 font ',10' noenhanced",
        f"set output '{png}'",
        f"set multiplot layout 1,{len(panels)} title \"{title}\" font ',9'",
        "set logscale xy", "set grid", "set key below",  # beside the data, never over it
        f"set xlabel '{SIZE_LABEL.get(problem, 'instance size')}'",
        "set xrange [%g:%g]" % span([s for s, _, _ in points]),
    ]
    for col, label, index in panels:
        values = [p[col - 1] for p in points] + ([floor[index]] if floor else [])
        lines += [f"set ylabel '{label}'", "set yrange [%g:%g]" % span(values)]
        plots, data = [], []
        for name, pts in series.items():
            plots.append(f"'-' using 1:{col} with linespoints lw 2 title '{name}'")
            data.append("\n".join(f"{s} {t} {m}" for s, t, m in pts) + "\ne")
        if floor:
            what = f"{floor[0] * 1000:.1f} ms" if index == 0 else f"{floor[1]:.1f} MiB"
            plots.append(f"{floor[index]} with lines dt 2 lc 'gray40' title 'start-up, empty input ({what})'")
        lines.append("plot " + ", ".join(plots))
        lines.extend(data)
    lines.append("unset multiplot")
    return "\n".join(lines) + "\n"


def draw(rows, out_dir, stamp):
    charts = charts_data(rows)
    if not charts or not ensure_gnuplot():
        return []
    os.makedirs(out_dir, exist_ok=True)
    drawn = []
    for problem, (series, floor) in sorted(charts.items()):
        png = os.path.join(out_dir, problem + ".png")
        script = chart_script(problem, series, floor, png, stamp)
        if subprocess.run(["gnuplot"], input=script.encode()).returncode == 0:
            drawn.append(png)
    return drawn


def markdown_table(rows, md_path, stamp):
    """The figures as a Markdown table, for the README."""
    lines = [f"Measured on {stamp}.", "", "| program | case | median s | peak MiB |", "|---|---|---:|---:|"]
    for r in rows:
        lines.append(f"| `{r['program']}` | {r['case']} | {r['median_s']} | {r['peak_mib']} |")
    with open(md_path, "w") as f:
        f.write("\n".join(lines) + "\n")
