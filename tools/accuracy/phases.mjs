// SPDX-License-Identifier: GPL-3.0-or-later
// Compares the true phase instants of the window's tooltips (TimeFunc::MoonPhaseInstants,
// printed by the phase probe for every month of 1600-2999) with Astronomy Engine's moon
// quarters, which it finds from its own Sun and Moon with its own Delta T. Prints a Markdown
// table to standard output: per century the absolute differences in minutes (median, p95,
// maximum) and the mean signed difference (program less engine; negative: early).
//
//   node phases.mjs --engine DIR --probe PATH [--first YEAR] [--last YEAR]
//
// DIR holds node_modules/astronomy-engine; PATH is the built phase_probe.

import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';

const args = { engine: null, probe: null, first: 1600, last: 2999 };
for (let i = 2; i < process.argv.length; i += 2) {
    const k = process.argv[i], v = process.argv[i + 1];
    if (k === '--engine') args.engine = v;
    else if (k === '--probe') args.probe = v;
    else if (k === '--first') args.first = Number(v);
    else if (k === '--last') args.last = Number(v);
    else throw new Error(`unknown argument ${k}`);
}
if (!args.engine || !args.probe || !(args.first <= args.last)) {
    throw new Error('usage: node phases.mjs --engine DIR --probe PATH [--first YEAR] [--last YEAR]');
}
const require = createRequire(path.join(path.resolve(args.engine), 'package.json'));
const Astronomy = require('astronomy-engine');

// TDateTime 0 is 1899-12-30 0h; Astronomy Engine's ut 0 is 2000-01-01 12h UT.
const TDT_J2000 = 36526.5;
const MS_DAY = 86400000;
const tdtOfDate = (y, m, d) => (Date.UTC(y, m - 1, d) - Date.UTC(1899, 11, 30)) / MS_DAY;
const NAMES = ['New moon', 'First quarter', 'Full moon', 'Last quarter'];

// ---------------------------------------------------------------- the program's instants
const run = spawnSync(args.probe, [String(args.first), String(args.last)], {
    maxBuffer: 1 << 28, encoding: 'utf8',
});
if (run.status !== 0) throw new Error(`phase probe failed (${run.status}): ${run.stderr}`);
const program = [];  // {y, kind, tdt}
for (const line of run.stdout.split('\n')) {
    const f = line.trim().split(/\s+/);
    if (f.length === 4) program.push({ y: Number(f[0]), kind: Number(f[2]), tdt: Number(f[3]) });
}

// ---------------------------------------------------------------- the engine's quarters
const from = tdtOfDate(args.first, 1, 1), to = tdtOfDate(args.last + 1, 1, 1);
const engine = [[], [], [], []];  // per kind, in time order, TDateTime UT
let mq = Astronomy.SearchMoonQuarter(new Astronomy.AstroTime(from - 2 - TDT_J2000));
while (mq.time.ut + TDT_J2000 < to + 2) {
    engine[mq.quarter].push(mq.time.ut + TDT_J2000);
    mq = Astronomy.NextMoonQuarter(mq);
}
const inSpan = (t) => t >= from && t < to;

// The engine's instant of the same kind nearest to t (binary search in time order).
function nearest(list, t) {
    let lo = 0, hi = list.length - 1;
    while (hi - lo > 1) {
        const mid = (lo + hi) >> 1;
        if (list[mid] < t) lo = mid; else hi = mid;
    }
    return Math.abs(list[lo] - t) <= Math.abs(list[hi] - t) ? list[lo] : list[hi];
}

// ---------------------------------------------------------------- differences
const groups = new Map();  // century or 'all' -> {abs: [], signedSum}
const add = (key, minutes) => {
    if (!groups.has(key)) groups.set(key, { abs: [], signedSum: 0 });
    const g = groups.get(key);
    g.abs.push(Math.abs(minutes));
    g.signedSum += minutes;
};
const matched = [new Set(), new Set(), new Set(), new Set()];
let unmatched = 0;
const worst = [];
for (const p of program) {
    const e = nearest(engine[p.kind], p.tdt);
    const minutes = (p.tdt - e) * 1440;
    if (Math.abs(minutes) > 12 * 60) { ++unmatched; continue; }  // no counterpart
    matched[p.kind].add(e);
    const century = Math.floor(p.y / 100) * 100;
    add(century, minutes);
    add('all', minutes);
    add(`${NAMES[p.kind]}`, minutes);
    worst.push({ minutes, p, e });
}
worst.sort((a, b) => Math.abs(b.minutes) - Math.abs(a.minutes));
const missing = engine.reduce((n, list, k) => n + list.filter((t) => inSpan(t) && !matched[k].has(t)).length, 0);

function quantile(sorted, q) {
    const pos = (sorted.length - 1) * q, lo = Math.floor(pos), hi = Math.ceil(pos);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - lo);
}
const row = (label, g) => {
    const v = g.abs.slice().sort((a, b) => a - b);
    return `| ${label} | ${v.length} | ${quantile(v, 0.5).toFixed(2)} | ${quantile(v, 0.95).toFixed(2)} | ` +
           `${v[v.length - 1].toFixed(2)} | ${(g.signedSum / v.length).toFixed(2)} |`;
};
const stamp = (tdt) => new Date(Date.UTC(1899, 11, 30) + Math.round(tdt * 86400) * 1000)
    .toISOString().replace('T', ' ').replace('.000Z', '');

const out = [];
out.push(`### True phase instants (the tooltips) against Astronomy Engine, every month ${args.first}–${args.last}`);
out.push('');
out.push(`Program instants: ${program.length}; without an engine quarter of their kind within 12 h: ${unmatched}; ` +
         `engine quarters in the span with no program instant: ${missing}.`);
out.push('');
out.push('| century | instants | median, min | p95, min | max, min | mean signed, min (program − engine) |');
out.push('|---|---|---|---|---|---|');
for (const key of [...groups.keys()].filter((k) => typeof k === 'number').sort((a, b) => a - b)) {
    out.push(row(`${key}s`, groups.get(key)));
}
out.push(row(`${args.first}–${args.last}`, groups.get('all')));
for (const name of NAMES) out.push(row(name, groups.get(name)));
out.push('');
out.push('| largest differences | program (UT) | engine (UT) | minutes |');
out.push('|---|---|---|---|');
for (const w of worst.slice(0, 3)) {
    out.push(`| ${NAMES[w.p.kind]} | ${stamp(w.p.tdt)} | ${stamp(w.e)} | ${w.minutes.toFixed(2)} |`);
}
process.stdout.write(out.join('\n') + '\n');
