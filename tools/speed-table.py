#!/usr/bin/env python3
"""The table of tools/speed-table.sh: reads the runs of both commits from WORK/runs and prints
every figure's median over the rounds, before and after, with the ratio, the aim and whether
the later commit meets it.

Usage: speed-table.py WORK ROUNDS BEFORE AFTER
"""
import json
import os
import re
import statistics
import sys

STEP_COUNTS = (50, 150, 300, 600, 1200)
TIME_UNITS = {"ns": 1e-9, "us": 1e-6, "µs": 1e-6, "ms": 1e-3, "s": 1.0}


def step(count, allPairs=False):
    """The battle step's names at COUNT units, the game's own or every pair tested, then the
    step-only benchmark that came before the whole frame was timed."""
    if allPairs:
        return [f"StepWithUnitsInFlight_testing_all_pairs/{count}/manual_time"]
    return [f"StepWithUnitsInFlight_aim_50ns_per_unit/{count}/manual_time",
            f"StepWithUnitsInFlight/{count}/manual_time"]


def map_frame(view):
    return [f"DrawWorldMap/{view}/manual_time"]


def campaign(country):
    names = [f"BM_CampaignStart/{country}_aim_16ms/iterations:20"]
    return names + (["BM_CampaignStart/iterations:20"] if country == "France" else [])


def query(region):
    names = [f"BM_RegionNeighbourQuery/{region}_aim_5us"]
    return names + ([f"BM_RegionNeighbourQuery/{region}"] if region != "Worst" else [])


# (figure, source, unit, aim): a source is ("autoplay", field), ("strace", field),
# ("bench", program, names, metric) with the names tried in turn, or ("ratio", a, b) of two
# figures of one run. An aim is (op, value) in the figure's unit, or None.
FIGURES = [
    ("autoplay 10 battles seed 7: wall", ("autoplay", "wall"), "s", None),
    ("autoplay 10 battles seed 7: CPU", ("autoplay", "cpu"), "s", None),
    ("autoplay 10 battles seed 7: game time", ("autoplay", "game"), "s", None),
    ("autoplay 10 battles seed 7: speed", ("autoplay", "speed"), "x", (">=", 1000)),
    ("save file writes / 10 battles", ("strace", "save_writes"), "", None),
    ("fsyncs / 10 battles", ("strace", "fsyncs"), "", None),
]
for count in STEP_COUNTS:
    game = f"battle step {count} units"
    brute = f"battle step {count} units, every pair tested"
    FIGURES += [
        (game, ("bench", "BattleStepBench", step(count), ("time", "µs")), "µs", None),
        (brute, ("bench", "BattleStepBench", step(count, True), ("time", "µs")), "µs", None),
        (f"battle step {count} units / every pair", ("ratio", game, brute), "", ("<=", 1.0)),
    ]
FIGURES += [
    ("battle step 600 units per unit",
     ("bench", "BattleStepBench", step(600), ("per", "ns", 600)), "ns", ("<=", 50)),
    ("map frame, still (start view)",
     ("bench", "RenderWorldBench", map_frame(1), ("time", "ms")), "ms", ("<=", 4)),
    ("map frame, panning", ("bench", "RenderWorldBench", map_frame(2), ("time", "ms")), "ms",
     ("<=", 4)),
    ("map frame, zooming", ("bench", "RenderWorldBench", map_frame(3), ("time", "ms")), "ms",
     ("<=", 4)),
    ("map frame, whole world", ("bench", "RenderWorldBench", map_frame(0), ("time", "ms")), "ms",
     ("<=", 4)),
    ("neighbour query France", ("bench", "NeighbourQueryBench", query("France"), ("time", "µs")),
     "µs", ("<=", 5)),
    ("neighbour query China", ("bench", "NeighbourQueryBench", query("China"), ("time", "µs")),
     "µs", ("<=", 5)),
    ("neighbour query worst region",
     ("bench", "NeighbourQueryBench", query("Worst"), ("time", "µs")), "µs", ("<=", 5)),
    ("campaign start France", ("bench", "CampaignStartBench", campaign("France"), ("time", "ms")),
     "ms", ("<=", 16.6)),
    ("campaign start Russia", ("bench", "CampaignStartBench", campaign("Russia"), ("time", "ms")),
     "ms", ("<=", 16.6)),
    ("AI turn as played", ("bench", "AiTurnBench", ["AiTurnAsPlayed"], ("time", "ms")), "ms",
     None),
    ("AI turn: frames the player waits",
     ("bench", "AiTurnBench", ["AiTurnAsPlayed"], ("counter", "frames_the_player_waits")), "",
     None),
    ("AI turn: longest frame waited",
     ("bench", "AiTurnBench", ["AiTurnAsPlayed"], ("counter", "longest_frame_ms")), "ms",
     ("<=", 16.6)),
    ("AI turn in one go (debug key)", ("bench", "AiTurnBench", ["AiTurn"], ("time", "ms")), "ms",
     ("<=", 16.6)),
]


class Runs:
    """The results of one commit's runs, round by round."""

    def __init__(self, folder, side, rounds):
        self.folder, self.side, self.rounds = folder, side, rounds
        self.autoplay = [self._autoplay(r) for r in range(1, rounds + 1)]
        self.strace = self._strace()
        self.benches = {}

    def _autoplay(self, round):
        base = os.path.join(self.folder, f"{self.side}-autoplay-{round}")
        try:
            text = open(base + ".txt").read()
            wall, user, system = (float(x) for x in open(base + ".time").read().split()[-3:])
        except (OSError, ValueError):
            return None
        found = re.search(r"([\d.]+) s game time in [\d.]+ s wall time \((\d+)x real time\)", text)
        if not found:
            return None
        return {"wall": wall, "cpu": user + system, "game": float(found.group(1)),
                "speed": float(found.group(2)), "text": text}

    def _strace(self):
        try:
            lines = open(os.path.join(self.folder, f"{self.side}-strace.txt")).read().splitlines()
        except OSError:
            return {}
        # A finished save file is put in place by a rename onto it: the last path named.
        targets = [re.findall(r'"([^"]*)"', l)[-1:] for l in lines
                   if re.search(r"\brename(at2?)?\(", l) and l.rstrip().endswith("= 0")]
        return {
            "save_writes": sum(1 for t in targets if t and t[0].endswith("/save.json")),
            "fsyncs": sum(1 for l in lines if re.search(r"\b(fsync|fdatasync)\(", l)),
        }

    def bench_round(self, program, round):
        key = (program, round)
        if key not in self.benches:
            path = os.path.join(self.folder, f"{self.side}-{program}-{round}.json")
            try:
                runs = json.load(open(path))["benchmarks"]
            except (OSError, ValueError, KeyError):
                runs = []
            self.benches[key] = {b["name"]: b for b in runs if not b.get("error_occurred")}
        return self.benches[key]

    def bench_name(self, program, names):
        """The first of NAMES that this commit's program ran, or None."""
        for name in names:
            if any(name in self.bench_round(program, r) for r in range(1, self.rounds + 1)):
                return name
        return None


def metric(run, how):
    if how[0] == "counter":
        return run.get(how[1])
    seconds = run["real_time"] * TIME_UNITS[run["time_unit"]]
    value = seconds / TIME_UNITS[how[1]]
    return value / how[2] if how[0] == "per" else value


class Figure:
    """One figure of one commit: its value in every round (None where a round has none), the
    benchmark it came from, and what is missing when it has no value at all."""

    def __init__(self, rounds, name=None, missing=None):
        self.rounds, self.name, self.missing = rounds, name, missing

    def median(self):
        found = [v for v in self.rounds if v is not None]
        return statistics.median(found) if found else None


def values(runs, source, figures):
    kind = source[0]
    if kind == "autoplay":
        return Figure([a and a[source[1]] for a in runs.autoplay], missing="no autoplay summary")
    if kind == "strace":
        found = [runs.strace[source[1]]] if source[1] in runs.strace else []
        return Figure(found, missing="no strace run")
    if kind == "ratio":
        a, b = values(runs, figures[source[1]], figures), values(runs, figures[source[2]], figures)
        ratios = [x / y if x is not None and y else None for x, y in zip(a.rounds, b.rounds)]
        return Figure(ratios, a.name, a.missing if a.median() is None else b.missing)
    program, names, how = source[1:]
    name = runs.bench_name(program, names)
    if not name:
        return Figure([], missing=f"no `{names[0]}`")
    found = [runs.bench_round(program, r).get(name) for r in range(1, runs.rounds + 1)]
    return Figure([f and metric(f, how) for f in found], name, f"`{name}` has no `{how[1]}`")


def show(value, unit):
    text = f"{value:.3g}" if abs(value) < 1000 else f"{value:.0f}"
    return f"{text}{unit}" if unit == "x" else f"{text} {unit}".strip()


def aim_text(aim, unit):
    return "—" if not aim else f"{'≤' if aim[0] == '<=' else '≥'} {show(aim[1], unit)}"


def met(aim, value):
    if not aim or value is None:
        return "—"
    return "yes" if (value <= aim[1] if aim[0] == "<=" else value >= aim[1]) else "no"


def programs_changed(work):
    """Benchmark programs whose sources differ between the two commits (their own file or a
    shared header they include)."""
    try:
        listed = open(os.path.join(work, "runs", "changed-benches.txt")).read().split()
        changed = {os.path.basename(path) for path in listed}
    except OSError:
        return set()
    result = set()
    for program in {f[1][1] for f in FIGURES if f[1][0] == "bench"}:
        own = program + ".cpp"
        try:
            includes = set(re.findall(r'#include "([^"/]+\.h)"',
                                      open(os.path.join(work, "after", "bench", own)).read()))
        except OSError:
            includes = set()
        if own in changed or includes & changed:
            result.add(program)
    return result


def bench_program(source, figures):
    if source[0] == "bench":
        return source[1]
    if source[0] == "ratio":
        return bench_program(figures[source[1]], figures)
    return None


def autoplay_same(before, after):
    """Whether both commits' autoplay said the same apart from the wall-time figures."""
    def plain(runs):
        run = next((a for a in runs.autoplay if a), None)
        return run and re.sub(r"in [\d.]+ s wall time \(\d+x real time\)", "", run["text"])
    a, b = plain(before), plain(after)
    return "unknown" if a is None or b is None else ("yes" if a == b else "no")


def main():
    work, rounds, before_commit, after_commit = sys.argv[1], int(sys.argv[2]), *sys.argv[3:5]
    folder = os.path.join(work, "runs")
    before, after = Runs(folder, "before", rounds), Runs(folder, "after", rounds)
    figures = {f[0]: f[1] for f in FIGURES}
    changed = programs_changed(work)
    print(f"Before {before_commit}, after {after_commit}; median of {rounds} interleaved rounds "
          f"(save writes and fsyncs: one run under strace each).\n")
    print("| figure | before | after | after/before | aim | met? | note |")
    print("|---|---|---|---|---|---|---|")
    games = [statistics.median(v) if v else None for v in
             ([a["game"] for a in runs.autoplay if a] for runs in (before, after))]
    for label, source, unit, aim in FIGURES:
        b, a = values(before, source, figures), values(after, source, figures)
        bm, am = b.median(), a.median()
        names = source[2] if source[0] == "bench" else None
        if source[0] == "ratio":
            names = figures[source[1]][2]
        notes = []
        if bm is not None and names and b.name != names[0]:
            notes.append(f"before: older bench `{b.name}`")
        program = bench_program(source, figures)
        if program in changed and bm is not None and am is not None:
            notes.append("bench changed between the commits")
        if source[0] == "autoplay" and None not in games and games[0] != games[1]:
            notes.append("the two played different games (game time differs)")
        bcell = show(bm, unit) if bm is not None else f"{b.missing} in {before_commit}"
        acell = show(am, unit) if am is not None else f"{a.missing} in {after_commit}"
        ratio = f"{am / bm:.2f}" if bm and am is not None else "—"
        print(f"| {label} | {bcell} | {acell} | {ratio} | {aim_text(aim, unit)} | "
              f"{met(aim, am)} | {'; '.join(notes)} |")
    print(f"\nAutoplay output the same in both apart from the wall time: "
          f"{autoplay_same(before, after)}.")


if __name__ == "__main__":
    main()
