#!/usr/bin/env python3
# Campaign design tool: lays out the free waves of the 21 levels around the fixed ones and writes
# the C++ wave tables. Deterministic; run it again after changing a plan, then commit its output.
"""Usage: design_campaign.py [--check] [--out DIR]

The fixed waves, the per-level totals and the flag sets live in campaign_fixed.py; the level plans
(which enemy types, formations, group sizes, wave levels and pacing each stretch of a level gets)
live in campaign_plans.py. This script turns the plans into concrete waves so that every total
holds exactly:
  * enemy types: each plan line may offer alternatives; a min-cost flow picks them so that the
    campaign-wide wave count of every type comes out right, preferring the first choice;
  * formations: likewise against the campaign-wide formation counts;
  * group sizes: each level's enemies of a type are spread over its waves of that type, starting
    from the plan's preferred sizes and growing later waves first, so that difficulty rises;
  * wave levels: explicit or interpolated between the plan's anchors;
  * delays: the plan's nominal pacing scaled to the level's exact sum of delays, in half seconds
    with the last few milliseconds on the longest gap.
With --check it only validates, prints a summary and fails when the committed tables in the
output folder differ from what the plans make. Every total and every row of the composition table
(campaign_composition.py) must hold, or it writes nothing.
"""

import argparse
import collections
import heapq
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import campaign_composition as composition  # noqa: E402
import campaign_fixed as fixed  # noqa: E402
import campaign_plans as plans  # noqa: E402

# Largest group of one type a free wave may hold: what fits on a phone's playable height with
# room for the random vertical shift, given the types' reserved heights.
MAX_GROUP = collections.defaultdict(lambda: 9)
MAX_GROUP.update({
    "mine": 11, "tank": 7, "artillery": 7, "shield": 7, "stealth_gen": 4, "angrymob": 5,
    "large_scout": 5, "large_bomber": 4, "large_tank": 4, "large_artillery": 4, "tutorial_mine": 6,
})
# The few deliberately big waves: the scout swarms of level 6 and the line of evading planes.
MAX_GROUP_OVERRIDE = {(6, 21): 10, (6, 35): 10, (8, 7): 13}


def fail(msg):
    sys.exit("design_campaign: " + msg)


def parse_waves(text, nwaves):
    out = []
    for part in text.split(","):
        part = part.strip()
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        else:
            out.append(int(part))
    for w in out:
        if not 1 <= w <= nwaves:
            fail(f"wave {w} outside 1..{nwaves}")
    return out


def parse_ranges(text):
    if not text:
        return set()
    out = set()
    for part in text.split(","):
        part = part.strip()
        if "-" in part:
            a, b = part.split("-")
            out.update(range(int(a), int(b) + 1))
        else:
            out.add(int(part))
    return out


class Wave:
    def __init__(self, level, number):
        self.level_no = level
        self.number = number
        self.types = None
        self.forms = None
        self.count_spec = "*"
        self.level_spec = "*"
        self.delay_spec = "*"
        self.etype = None
        self.formation = None
        self.no = None
        self.level = None
        self.delay = None
        self.storyline = None
        self.condition = None
        self.callback = None
        self.sync = False
        self.center = False
        self.fixed = False


def build_level_skeleton(n):
    name, song, bg, el, nwaves, nenemies, types, delay_sum, lv_range = fixed.LEVELS[n]
    center_set = parse_ranges(fixed.FLAGS[n][0])
    sync_set = parse_ranges(fixed.FLAGS[n][1])
    waves = [Wave(n, w) for w in range(1, nwaves + 1)]
    for row in fixed.FIXED_WAVES:
        if row[0] != n:
            continue
        _, w, no, etype, lvl, form, delay, story, cond, cb = row
        wave = waves[w - 1]
        wave.fixed = True
        wave.no, wave.etype, wave.level, wave.formation, wave.delay = no, etype, lvl, form, delay
        wave.storyline, wave.condition, wave.callback = story, cond, cb
    for wave in waves:
        wave.sync = wave.number in sync_set
        wave.center = wave.number in center_set
    plan = plans.PLANS[n]
    for line in plan["waves"]:
        fields = line.split()
        if len(fields) != 6:
            fail(f"level {n}: plan line needs 6 fields: {line!r}")
        for w in parse_waves(fields[0], nwaves):
            wave = waves[w - 1]
            if wave.fixed:
                fail(f"level {n}: plan names fixed wave {w}")
            if wave.types is not None:
                fail(f"level {n}: wave {w} planned twice")
            wave.types = fields[1].split("/")
            wave.forms = fields[2].split("/")
            wave.count_spec, wave.level_spec, wave.delay_spec = fields[3], fields[4], fields[5]
    for wave in waves:
        if not wave.fixed and wave.types is None:
            fail(f"level {n}: wave {wave.number} has no plan")
    return waves


class MinCostFlow:
    def __init__(self):
        self.graph = collections.defaultdict(list)

    def add(self, u, v, cap, cost):
        self.graph[u].append([v, cap, cost, len(self.graph[v])])
        self.graph[v].append([u, 0, -cost, len(self.graph[u]) - 1])

    def run(self, s, t):
        flow = 0
        while True:
            dist = {s: 0}
            prev = {}
            queue = collections.deque([s])
            inq = {s}
            while queue:
                u = queue.popleft()
                inq.discard(u)
                for i, (v, cap, cost, _) in enumerate(self.graph[u]):
                    if cap > 0 and dist[u] + cost < dist.get(v, 1 << 60):
                        dist[v] = dist[u] + cost
                        prev[v] = (u, i)
                        if v not in inq:
                            inq.add(v)
                            queue.append(v)
            if t not in dist:
                return flow
            v = t
            while v != s:
                u, i = prev[v]
                edge = self.graph[u][i]
                edge[1] -= 1
                self.graph[v][edge[3]][1] += 1
                v = u
            flow += 1

    def chosen(self, u):
        return [v for v, cap, cost, _ in self.graph[u] if cap == 0 and cost >= 0 and v != "src"]


def choose_types(levels):
    targets = dict(fixed.TYPE_WAVES)
    for waves in levels.values():
        for w in waves:
            if w.fixed:
                targets[w.etype] -= 1
    free = [w for waves in levels.values() for w in waves if not w.fixed]
    flow = MinCostFlow()
    for w in free:
        node = ("w", w.level_no, w.number)
        flow.add("src", node, 1, 0)
        for rank, t in enumerate(w.types):
            residual = residual_enemies(levels, w.level_no).get(t, 0)
            if residual <= 0:
                fail(f"level {w.level_no} wave {w.number}: no {t} left for it")
            flow.add(node, ("lt", w.level_no, t), 1, rank * 10 + (1 if rank else 0))
    for n in levels:
        for t, residual in residual_enemies(levels, n).items():
            if residual > 0:
                flow.add(("lt", n, t), ("t", t), residual, 0)
    for t, target in targets.items():
        if target < 0:
            fail(f"more fixed {t} waves than the campaign holds")
        flow.add(("t", t), "sink", target, 0)
    got = flow.run("src", "sink")
    if got != len(free):
        fail(f"type choice: only {got} of {len(free)} free waves fit the campaign's type counts")
    for w in free:
        (node,) = flow.chosen(("w", w.level_no, w.number))
        w.etype = node[2]


def choose_formations(levels):
    targets = dict(fixed.FORMATION_WAVES)
    for waves in levels.values():
        for w in waves:
            if w.fixed:
                targets[w.formation] -= 1
    free = [w for waves in levels.values() for w in waves if not w.fixed]
    flow = MinCostFlow()
    for w in free:
        node = ("w", w.level_no, w.number)
        flow.add("src", node, 1, 0)
        for rank, f in enumerate(w.forms):
            if f not in targets:
                fail(f"level {w.level_no} wave {w.number}: unknown formation {f}")
            flow.add(node, ("f", f), 1, rank * 10)
    for f, target in targets.items():
        flow.add(("f", f), "sink", target, 0)
    got = flow.run("src", "sink")
    if got != len(free):
        short = {f: t for f, t in targets.items()}
        fail(f"formation choice: only {got} of {len(free)} fit; free targets {short}")
    for w in free:
        (node,) = flow.chosen(("w", w.level_no, w.number))
        w.formation = node[1]


def residual_enemies(levels, n):
    totals = dict(fixed.LEVELS[n][6])
    for w in levels[n]:
        if w.fixed:
            totals[w.etype] = totals.get(w.etype, 0) - w.no
    return totals


def group_limit(w):
    return MAX_GROUP_OVERRIDE.get((w.level_no, w.number), MAX_GROUP[w.etype])


def spread_counts(levels, n):
    by_type = collections.defaultdict(list)
    for w in levels[n]:
        if not w.fixed:
            by_type[w.etype].append(w)
    for t, residual in residual_enemies(levels, n).items():
        waves = by_type.get(t, [])
        if residual == 0 and not waves:
            continue
        if not waves:
            fail(f"level {n}: {residual} {t} left but no wave for them")
        lows, highs, prefs = [], [], []
        for w in waves:
            count_text = w.count_spec
            if count_text.endswith("!"):
                lo = hi = pref = int(count_text[:-1])
            elif "-" in count_text:
                lo, hi = (int(x) for x in count_text.split("-"))
                pref = (lo + hi) / 2
            elif count_text == "*":
                lo, hi, pref = 1, group_limit(w), 3
            else:
                pref = int(count_text)
                lo, hi = 1, group_limit(w)
            lows.append(lo)
            highs.append(hi)
            prefs.append(pref)
        counts = [max(lo, min(hi, round(p))) for lo, hi, p in zip(lows, highs, prefs)]
        diff = residual - sum(counts)
        order = list(range(len(waves)))
        while diff != 0:
            if diff > 0:
                cands = [i for i in order if counts[i] < highs[i]]
                if not cands:
                    fail(f"level {n}: cannot place {residual} {t} in {len(waves)} waves")
                i = min(cands, key=lambda i: (counts[i] / prefs[i], -i))
                counts[i] += 1
                diff -= 1
            else:
                cands = [i for i in order if counts[i] > lows[i]]
                if not cands:
                    fail(f"level {n}: {len(waves)} waves hold more than {residual} {t}")
                i = max(cands, key=lambda i: (counts[i] / prefs[i], -i))
                counts[i] -= 1
                diff += 1
        for w, c in zip(waves, counts):
            w.no = c


def set_levels(levels, n):
    anchors = sorted(plans.PLANS[n]["ramp"])
    for w in levels[n]:
        if w.fixed:
            continue
        if w.level_spec != "*":
            w.level = int(w.level_spec)
            continue
        x = w.number
        if x <= anchors[0][0]:
            w.level = anchors[0][1]
        elif x >= anchors[-1][0]:
            w.level = anchors[-1][1]
        else:
            for (x0, y0), (x1, y1) in zip(anchors, anchors[1:]):
                if x0 <= x <= x1:
                    w.level = int(y0 + (y1 - y0) * (x - x0) / (x1 - x0) + 0.5)
                    break


def set_delays(levels, n):
    total = fixed.LEVELS[n][7]
    scaled = []
    budget = total
    for w in levels[n]:
        if w.fixed:
            budget -= w.delay
        elif w.delay_spec.startswith("="):
            w.delay = round(float(w.delay_spec[1:]) * 1000)
            budget -= w.delay
        else:
            nominal = plans.PLANS[n]["delay"] if w.delay_spec == "*" else float(w.delay_spec)
            scaled.append((w, nominal))
    if budget < 0:
        fail(f"level {n}: fixed delays exceed the level's sum by {-budget} ms")
    if not scaled:
        if budget:
            fail(f"level {n}: {budget} ms of delay left and no free wave to take it")
        return
    weight = sum(nom for _, nom in scaled)
    factor = budget / weight if weight else 0
    for w, nom in scaled:
        w.delay = int(round(nom * factor * 2)) * 500
    rest = budget - sum(w.delay for w, _ in scaled)
    # Hand out whole half seconds to the waves that lost most to rounding, then the odd
    # milliseconds to the longest gap, where they change the pacing least.
    # The first rounding leaves the sum far off, so a heap keeps the waves in the order of what
    # they lost, ties to the earlier wave.
    while abs(rest) >= 500:
        step = 500 if rest > 0 else -500

        def lost(i):
            w, nom = scaled[i]
            return (-(step * (nom * factor - w.delay)), i)

        heap = [lost(i) for i, (w, _) in enumerate(scaled) if w.delay + step >= 0]
        heapq.heapify(heap)
        while abs(rest) >= 500 and (rest > 0) == (step > 0):
            if not heap:
                fail(f"level {n}: no wave can take {rest} ms more delay")
            _, i = heapq.heappop(heap)
            w = scaled[i][0]
            w.delay += step
            rest -= step
            if w.delay + step >= 0:
                heapq.heappush(heap, lost(i))
    if rest:
        w, _ = max(scaled, key=lambda p: p[0].delay)
        w.delay += rest


def check(levels):
    problems = []
    type_waves = collections.Counter()
    form_waves = collections.Counter()
    grand_waves = grand_enemies = 0
    for n, waves in levels.items():
        name, song, bg, el, nwaves, nenemies, types, delay_sum, (lo, hi) = fixed.LEVELS[n]
        per_type = collections.Counter()
        for w in waves:
            per_type[w.etype] += w.no
            type_waves[w.etype] += 1
            form_waves[w.formation] += 1
            if w.no > 0 and not w.fixed and w.no > group_limit(w):
                problems.append(f"{n}:{w.number} group of {w.no} {w.etype}")
        per_type = {t: c for t, c in per_type.items() if c}
        if len(waves) != nwaves:
            problems.append(f"level {n}: {len(waves)} waves")
        if sum(w.no for w in waves) != nenemies:
            problems.append(f"level {n}: {sum(w.no for w in waves)} enemies, not {nenemies}")
        if per_type != types:
            problems.append(f"level {n}: types {per_type} != {types}")
        if sum(w.delay for w in waves) != delay_sum:
            problems.append(f"level {n}: delays {sum(w.delay for w in waves)} != {delay_sum}")
        levels_seen = [w.level for w in waves]
        if (min(levels_seen), max(levels_seen)) != (lo, hi):
            problems.append(f"level {n}: wave levels {min(levels_seen)}..{max(levels_seen)}, not {lo}..{hi}")
        if any(w.delay < 0 for w in waves):
            problems.append(f"level {n}: negative delay")
        grand_waves += len(waves)
        grand_enemies += sum(w.no for w in waves)
    if dict(type_waves) != fixed.TYPE_WAVES:
        problems.append(f"type waves {dict(type_waves)}")
    if dict(form_waves) != fixed.FORMATION_WAVES:
        problems.append(f"formation waves {dict(form_waves)}")
    if (grand_waves, grand_enemies) != (1104, 4413):
        problems.append(f"grand totals {grand_waves} waves, {grand_enemies} enemies")
    return problems


def _numbers(text, scale):
    return [round(float(x) * scale) for x in text.split(", ")]


def _figure_holds(values, figure, scale=1):
    """Whether the values meet a figure of the composition table (see its head for the forms)."""
    if not values:
        return False
    if figure.startswith("within "):
        lo, hi = _numbers(figure[len("within "):].replace(" to ", ", "), scale)
        return lo <= min(values) and max(values) <= hi
    if figure.startswith("mostly "):
        (x,) = _numbers(figure[len("mostly "):], scale)
        return 2 * values.count(x) > len(values)
    if " to " in figure:
        lo, hi = _numbers(figure.replace(" to ", ", "), scale)
        return (min(values), max(values)) == (lo, hi)
    if " or " in figure:
        allowed = set(_numbers(figure.replace(" or ", ", "), scale))
        return all(v in allowed for v in values)
    wanted = _numbers(figure, scale)
    if len(wanted) == 1:
        return all(v == wanted[0] for v in values)
    return values == wanted


def _names_hold(names, figure):
    if ", " in figure:
        return names == figure.split(", ")
    return set(names) == set(figure.split("/"))


def _cycle_holds(names, figure):
    cycle = figure.split(", ")
    return all(name == cycle[i % len(cycle)] for i, name in enumerate(names))


def claim_holds(waves, claim):
    """Whether one row of the composition table holds for a level's waves (in spawn order)."""
    _, wave_text, type_text, check, figure, _ = claim
    chosen = set(parse_waves(wave_text, len(waves))) if wave_text != "*" else set(range(1, len(waves) + 1))
    if check == "empty":
        return {w.number for w in waves if w.no == 0} == chosen
    types = None if type_text == "*" else set(type_text.split("/"))
    sel = [w for w in waves if w.number in chosen and w.no > 0 and (types is None or w.etype in types)]
    if not sel:
        return False
    if check == "counts":
        return _figure_holds([w.no for w in sel], figure)
    if check == "levels":
        return _figure_holds([w.level for w in sel], figure)
    if check == "delays":
        return _figure_holds([w.delay for w in sel], figure, 1000)
    if check == "types":
        return _names_hold([w.etype for w in sel], figure)
    if check == "has_types":
        return set(figure.split("/")) <= {w.etype for w in sel}
    if check == "formations":
        return _names_hold([w.formation for w in sel], figure)
    if check == "has_formations":
        return set(figure.split("/")) <= {w.formation for w in sel}
    if check == "type_cycle":
        return _cycle_holds([w.etype for w in sel], figure)
    if check == "formation_cycle":
        return _cycle_holds([w.formation for w in sel], figure)
    if check == "formation_waves":
        formation, numbers = figure.split(": ")
        return {w.number for w in sel if w.formation == formation} == set(parse_waves(numbers, len(waves)))
    if check == "waves":
        return {w.number for w in sel} == set(parse_waves(figure, len(waves)))
    if check == "first":
        first = parse_waves(figure, len(waves))
        return [w.number for w in sel[:len(first)]] == first
    if check == "enemies":
        return sum(w.no for w in sel) == int(figure)
    if check == "rising":
        return all(a.level < b.level for a, b in zip(sel, sel[1:]))
    if check == "growing":
        last = {}
        for w in sel:
            if w.no < last.get(w.etype, 0):
                return False
            last[w.etype] = w.no
        return True
    if check == "level_step":
        return all(b.level - a.level == int(figure) for a, b in zip(sel, sel[1:]))
    if check == "dip":
        return all(w.number > 1 and w.level < waves[w.number - 2].level for w in sel)
    if check in ("centred", "synchronised"):
        flags = [w.center if check == "centred" else w.sync for w in sel]
        share = {"all": len(flags), "none": 0}.get(figure)
        if figure == "nearly all":
            return 5 * sum(flags) >= 4 * len(flags)
        return sum(flags) == share
    fail(f"unknown composition check {check!r}")


def composition_problems(levels):
    problems = []
    for claim in composition.CLAIMS:
        level, wave_text, type_text, check, figure, says = claim
        if not claim_holds(levels[level], claim):
            problems.append(f"level {level} waves {wave_text} {type_text} {check} {figure!r}: not \"{says}\"")
    return problems


def design():
    levels = {n: build_level_skeleton(n) for n in sorted(fixed.LEVELS)}
    choose_types(levels)
    choose_formations(levels)
    for n in levels:
        spread_counts(levels, n)
        set_levels(levels, n)
        set_delays(levels, n)
    return levels


LEVEL_GROUPS = [(1, 7), (8, 14), (15, 21)]


def cpp_str(s):
    return '"' + s + '"' if s else '""'


def emit_group(levels, first, last):
    lines = [
        f"// Waves of campaign levels {first} to {last}, one wave a line, in spawn order.",
        "// Written by tools/campaign/design_campaign.py from its plans; edit the plans, not this file.",
        '#include "campaign/Campaign_table.hpp"',
        "",
        "namespace game {",
        "namespace {",
        "",
        "// clang-format off",
    ]
    for n in range(first, last + 1):
        name = fixed.LEVELS[n][0]
        lines.append(f"// Level {n}: {name}. Levels are absolute wave levels, delays whole milliseconds.")
        lines.append(f"constexpr Wave_row level_{n:02d}_waves[] = {{")
        rows = []
        for w in levels[n]:
            rows.append([
                f"{{{w.no},", cpp_str(w.etype) + ",", f"{w.level},", cpp_str(w.formation) + ",",
                f"{w.delay},", cpp_str(w.storyline) + ",", cpp_str(w.condition) + ",",
                cpp_str(w.callback) + ",", ("true," if w.sync else "false,"),
                ("true}," if w.center else "false},"), f"// {w.number}",
            ])
        widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
        for r in rows:
            cells = []
            for i, cell in enumerate(r):
                right = i in (0, 2, 4)
                cells.append(cell.rjust(widths[i]) if right else cell.ljust(widths[i]))
            lines.append("    " + " ".join(cells).rstrip())
        lines.append("};")
        lines.append("")
    lines.pop()
    lines.append("// clang-format on")
    lines.append("")
    lines.append("} // namespace")
    lines.append("")
    lines.append("// clang-format off")
    lines.append(f"extern const std::array<Level_row, {last - first + 1}> campaign_levels_{first:02d}_{last:02d} = {{{{")
    lines.append("    // name, song, background, enemy level, waves")
    for n in range(first, last + 1):
        name, song, bg, el = fixed.LEVELS[n][:4]
        lines.append(f"    {{{cpp_str(name)}, {cpp_str(song)}, {cpp_str(bg)}, {el}, level_{n:02d}_waves}},")
    lines.append("}};")
    lines.append("// clang-format on")
    lines.append("")
    lines.append("} // namespace game")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                      "..", "..", "src", "campaign"))
    args = parser.parse_args()
    levels = design()
    problems = check(levels) + composition_problems(levels)
    if problems:
        for p in problems:
            print(p)
        fail(f"{len(problems)} totals or composition rows do not hold")
    if args.check:
        for n, waves in levels.items():
            print(n, " ".join(f"{w.no}{w.etype[:3]}{w.level}{w.formation[:2]}" for w in waves))
        # The committed tables must be what the plans make of them, so neither drifts alone.
        stale = []
        for first, last in LEVEL_GROUPS:
            path = os.path.join(args.out, f"Campaign_levels_{first:02d}_{last:02d}.cpp")
            try:
                with open(path) as f:
                    committed = f.read()
            except OSError:
                committed = None
            if committed != emit_group(levels, first, last):
                stale.append(os.path.basename(path))
        if stale:
            fail(", ".join(stale) + " differ from the plans; run tools/campaign/design_campaign.py")
        return
    for first, last in LEVEL_GROUPS:
        path = os.path.join(args.out, f"Campaign_levels_{first:02d}_{last:02d}.cpp")
        with open(path, "w") as f:
            f.write(emit_group(levels, first, last))


if __name__ == "__main__":
    main()
