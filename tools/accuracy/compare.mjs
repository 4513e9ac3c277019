// SPDX-License-Identifier: GPL-3.0-or-later
// Compares Selvane's own results, printed by the accuracy probe, with Astronomy Engine over
// seeded random days 1600-2999 and places within 65 degrees of the equator, every season
// start 1600-2999 and every month view 1600-2999. Prints Markdown tables to standard output.
//
//   node compare.mjs --engine DIR --probe PATH [--cases N] [--seed S]
//
// DIR is the folder into which the npm package astronomy-engine was installed (it holds
// node_modules/astronomy-engine); PATH the built accuracy_probe.
//
// Conventions. The probe speaks the program's: longitude west positive, date-times as days
// since 30 December 1899 (TDateTime), every result in UT (time offset 0). Astronomy Engine's
// times count days from 2000-01-01 12:00 (ut for Universal Time, tt for Terrestrial Time;
// it converts between them with its own Delta T); its longitude is east positive.

import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import path from 'node:path';

// ---------------------------------------------------------------- arguments

function parseArgs(argv) {
    const a = { cases: 4200, seed: 11, engine: null, probe: null };
    for (let i = 0; i < argv.length; ++i) {
        const k = argv[i];
        const v = argv[i + 1];
        if (k === '--cases') { a.cases = Number(v); ++i; }
        else if (k === '--seed') { a.seed = Number(v); ++i; }
        else if (k === '--engine') { a.engine = v; ++i; }
        else if (k === '--probe') { a.probe = v; ++i; }
        else throw new Error(`unknown argument ${k}`);
    }
    if (!a.engine || !a.probe || !(a.cases > 0)) {
        throw new Error('usage: node compare.mjs --engine DIR --probe PATH [--cases N] [--seed S]');
    }
    return a;
}

const args = parseArgs(process.argv.slice(2));
const require = createRequire(path.join(path.resolve(args.engine), 'package.json'));
const Astronomy = require('astronomy-engine');
const enginePackage = JSON.parse(fs.readFileSync(
    path.join(path.resolve(args.engine), 'node_modules', 'astronomy-engine', 'package.json'), 'utf8'));

// ---------------------------------------------------------------- time scales

// TDateTime 0 is 1899-12-30 0h; Astronomy Engine's day 0 is 2000-01-01 12h, TDateTime 36526.5.
const TDT_J2000 = 36526.5;
const MS_DAY = 86400000;
const MS_TDT0 = Date.UTC(1899, 11, 30);

function tdtOfDate(y, m, d) {
    const t = new Date(0);
    t.setUTCFullYear(y, m - 1, d);
    t.setUTCHours(0, 0, 0, 0);
    return Math.round((t.getTime() - MS_TDT0) / MS_DAY);
}
function dateOfTdt(day) {
    const t = new Date(MS_TDT0 + Math.floor(day) * MS_DAY);
    return { y: t.getUTCFullYear(), m: t.getUTCMonth() + 1, d: t.getUTCDate() };
}
const utTime = (tdt) => new Astronomy.AstroTime(tdt - TDT_J2000);      // tdt read as UT
const ttTime = (tdt) => Astronomy.AstroTime.FromTerrestrialTime(tdt - TDT_J2000);  // as TT
const tdtOfUt = (astroTime) => astroTime.ut + TDT_J2000;

// ---------------------------------------------------------------- seeded random cases

function mulberry32(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const FIRST_YEAR = 1600;
const LAST_YEAR = 2999;
const FIRST_DAY = tdtOfDate(FIRST_YEAR, 1, 1);
const END_DAY = tdtOfDate(LAST_YEAR + 1, 1, 1);  // one past the last day

const random = mulberry32(args.seed);
const randomInt = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));  // lo..hi inclusive

// The window keeps its place in whole degrees and its selected date carries the clock time.
const cases = [];
for (let i = 0; i < args.cases; ++i) {
    const day = randomInt(FIRST_DAY, END_DAY - 1);
    const seconds = randomInt(0, 86399);
    cases.push({
        id: i, day, seconds,
        lat: randomInt(-65, 65),
        lonEast: randomInt(-180, 179),
    });
}

// ---------------------------------------------------------------- the probe

const lines = [];
for (const c of cases) {
    const { y, m, d } = dateOfTdt(c.day);
    const hh = Math.floor(c.seconds / 3600), mm = Math.floor(c.seconds / 60) % 60, ss = c.seconds % 60;
    lines.push(`day ${c.id} ${y} ${m} ${d} ${hh} ${mm} ${ss} ${c.lat} ${-c.lonEast}`);
}
for (let y = FIRST_YEAR; y <= LAST_YEAR; ++y) lines.push(`season ${y}`);
for (let y = FIRST_YEAR; y <= LAST_YEAR; ++y)
    for (let m = 1; m <= 12; ++m) lines.push(`month ${y} ${m}`);

const probeStart = Date.now();
const run = spawnSync(args.probe, [], {
    input: lines.join('\n') + '\n', maxBuffer: 1 << 28, encoding: 'utf8',
});
if (run.status !== 0) throw new Error(`probe failed (${run.status}): ${run.stderr}`);
const probeSeconds = (Date.now() - probeStart) / 1000;

const probeDays = new Map(), probeSeasons = new Map(), probeMonths = [];
const num = (s) => (s === '-' ? null : Number(s));
for (const line of run.stdout.split('\n')) {
    const f = line.trim().split(/\s+/);
    if (f[0] === 'day') {
        probeDays.set(Number(f[1]), {
            selected: Number(f[2]),
            moon: { rise: num(f[3]), set: num(f[4]), transit: num(f[5]) },
            sun: { rise: num(f[6]), set: num(f[7]), transit: num(f[8]) },
            illumination: Number(f[9]), distance: Number(f[10]),
        });
    } else if (f[0] === 'season') {
        probeSeasons.set(Number(f[1]), f.slice(2, 6).map(Number));
    } else if (f[0] === 'month') {
        const days = (s) => (s === '-' ? [] : s.split(',').map(Number));
        probeMonths.push({ y: Number(f[1]), m: Number(f[2]), phases: f.slice(3, 7).map(days) });
    }
}
if (probeDays.size !== cases.length) throw new Error('probe output incomplete');

// ---------------------------------------------------------------- statistics

function quantile(sorted, q) {
    if (sorted.length === 0) return NaN;
    const pos = (sorted.length - 1) * q, lo = Math.floor(pos), hi = Math.ceil(pos);
    return sorted[lo] + (sorted[hi] - sorted[lo]) * (pos - lo);
}

// Absolute differences collected per quantity and per century.
class Tally {
    constructor() { this.values = new Map(); this.worst = new Map(); this.signed = new Map(); }
    add(key, year, value, info = null) {
        if (!this.signed.has(key)) this.signed.set(key, []);
        this.signed.get(key).push({ year, value });
        if (info) {
            if (!this.worst.has(key)) this.worst.set(key, []);
            const w = this.worst.get(key);
            w.push({ size: Math.abs(value), value, info });
            w.sort((a, b) => b.size - a.size);
            if (w.length > 3) w.pop();
        }
        const century = Math.floor(year / 100) * 100;
        for (const k of [`${key}|${century}`, `${key}|all`,
                         ...(year < 2200 ? [`${key}|<2200`] : []),
                         ...(year < 2000 ? [`${key}|<2000`] : [])]) {
            if (!this.values.has(k)) this.values.set(k, []);
            this.values.get(k).push(Math.abs(value));
        }
    }
    stats(key, range) {
        const v = (this.values.get(`${key}|${range}`) || []).slice().sort((a, b) => a - b);
        return { n: v.length, median: quantile(v, 0.5), p95: quantile(v, 0.95), max: v[v.length - 1] };
    }
}

const tally = new Tally();
const counts = new Map();  // counter name -> number
const count = (name) => counts.set(name, (counts.get(name) || 0) + 1);

// ---------------------------------------------------------------- Astronomy Engine events

const SUN_H0 = -0.8333;  // the library's altitude of the Sun's centre at rise and set

// All events of one kind in [from, to] (TDateTime, UT), in time order.
function eventsBetween(findNext, from, to) {
    const found = [];
    let t = from;
    while (t < to) {
        const e = findNext(t, to - t);
        if (!e || tdtOfUt(e) > to) break;
        found.push(tdtOfUt(e));
        t = tdtOfUt(e) + 0.01;
    }
    return found;
}

function transitFinder(body, observer) {
    return (t, limit) => {
        if (limit <= 0) return null;
        return Astronomy.SearchHourAngle(body, observer, 0, utTime(t), +1).time;
    };
}

const EARTH_RADIUS_KM = 6378.14;  // the library's: AU * sin(8.794")

// The library's own condition for the Moon: the centre, in topocentric place, at the altitude
// 0.7275 * parallax - 34', the parallax taken at the calendar's selected instant.
function moonLibraryFinder(observer, direction, h0) {
    const f = (time) => {
        const eq = Astronomy.Equator(Astronomy.Body.Moon, time, observer, true, true);
        const hor = Astronomy.Horizon(time, observer, eq.ra, eq.dec);
        return direction * (hor.altitude - h0);
    };
    return (t, limit) => {
        const step = 1 / 48;
        let t1 = t, f1 = f(utTime(t1));
        while (t1 < t + limit) {
            const t2 = Math.min(t1 + step, t + limit), f2 = f(utTime(t2));
            if (f1 < 0 && f2 >= 0) {
                return Astronomy.Search(f, utTime(t1), utTime(t2),
                                        { dt_tolerance_seconds: 0.1, init_f1: f1, init_f2: f2 });
            }
            t1 = t2; f1 = f2;
        }
        return null;
    };
}

// Compares one program event with the nearest engine event of the same kind. `value` is the
// program's date-time or null for the window's "-"; `day` the UT day asked for.
function compareEvent(key, year, day, value, findNext, unit) {
    if (value === null) {
        const onDay = eventsBetween(findNext, day, day + 1);
        count(`${key}|dash`);
        if (onDay.length > 0) count(`${key}|dash but engine has one on the day`);
        return;
    }
    if (value < day || value >= day + 1) {
        count(`${key}|outside its UT day`);
        const onDay = eventsBetween(findNext, day, day + 1);
        if (onDay.length > 0) count(`${key}|outside its UT day, engine has one on the day`);
    }
    const near = eventsBetween(findNext, value - 1, value + 1);
    if (near.length === 0) { count(`${key}|engine has none within a day`); return; }
    let best = near[0];
    for (const e of near) if (Math.abs(e - value) < Math.abs(best - value)) best = e;
    if (Math.abs(value - best) > 1 / 24) count(`${key}|more than an hour from the engine's nearest`);
    tally.add(key, year, (value - best) * unit, { ...current, value, engine: best });
    if (year < 2200) bands.add(key, bandOf(current.lat), (value - best) * unit);
}

// The same differences by latitude, 1600-2199 (before the missing Delta T grows).
const BANDS = [[0, 30], [30, 45], [45, 55], [55, 60], [60, 65]];
const bandOf = (lat) => BANDS.findIndex(([lo, hi]) => Math.abs(lat) >= lo && Math.abs(lat) <= hi);
const bands = {
    values: new Map(),
    add(key, band, value) {
        const k = `${key}|${band}`;
        if (!this.values.has(k)) this.values.set(k, []);
        this.values.get(k).push(Math.abs(value));
    },
    stats(key, band) {
        const v = (this.values.get(`${key}|${band}`) || []).slice().sort((a, b) => a - b);
        return { n: v.length, median: quantile(v, 0.5), p95: quantile(v, 0.95), max: v[v.length - 1] };
    },
};

// ---------------------------------------------------------------- days and places

const SECONDS = 86400, MINUTES = 1440;
const engineStart = Date.now();
let current = null;  // the case being compared, for the list of the largest differences
for (const c of cases) {
    const p = probeDays.get(c.id);
    current = { selected: p.selected, lat: c.lat, lonEast: c.lonEast };
    const year = dateOfTdt(c.day).y;
    const observer = new Astronomy.Observer(c.lat, c.lonEast, 0);
    const { Sun, Moon } = Astronomy.Body;

    compareEvent('Sun rise', year, c.day, p.sun.rise,
                 (t, l) => Astronomy.SearchAltitude(Sun, observer, +1, utTime(t), l, SUN_H0), SECONDS);
    compareEvent('Sun set', year, c.day, p.sun.set,
                 (t, l) => Astronomy.SearchAltitude(Sun, observer, -1, utTime(t), l, SUN_H0), SECONDS);
    compareEvent('Sun transit', year, c.day, p.sun.transit, transitFinder(Sun, observer), SECONDS);

    compareEvent('Moon rise', year, c.day, p.moon.rise,
                 (t, l) => Astronomy.SearchRiseSet(Moon, observer, +1, utTime(t), l), MINUTES);
    compareEvent('Moon set', year, c.day, p.moon.set,
                 (t, l) => Astronomy.SearchRiseSet(Moon, observer, -1, utTime(t), l), MINUTES);
    compareEvent('Moon transit', year, c.day, p.moon.transit, transitFinder(Moon, observer), MINUTES);

    const parallax = Math.asin(EARTH_RADIUS_KM /
                               (Astronomy.GeoMoon(utTime(p.selected)).Length() * Astronomy.KM_PER_AU));
    const h0 = 0.7275 * parallax * Astronomy.RAD2DEG - 34 / 60;
    compareEvent('Moon rise, library altitude', year, c.day, p.moon.rise,
                 moonLibraryFinder(observer, +1, h0), MINUTES);
    compareEvent('Moon set, library altitude', year, c.day, p.moon.set,
                 moonLibraryFinder(observer, -1, h0), MINUTES);

    // The window's percent is taken at 00:00 UT of the day, the distance at the selected instant.
    const midnight = Math.floor(p.selected);
    const percent = 100 * p.illumination;
    tally.add('Illuminated %, as TT', year,
              percent - 100 * Astronomy.Illumination(Moon, ttTime(midnight)).phase_fraction);
    tally.add('Illuminated %, as UT', year,
              percent - 100 * Astronomy.Illumination(Moon, utTime(midnight)).phase_fraction);
    tally.add('Distance km, as TT', year,
              p.distance - Astronomy.GeoMoon(ttTime(p.selected)).Length() * Astronomy.KM_PER_AU);

    tally.add('Distance km, as UT', year,
              p.distance - Astronomy.GeoMoon(utTime(p.selected)).Length() * Astronomy.KM_PER_AU);
}

// Astronomy Engine's Moon distance comes from a sine-parallax series and runs about 11 km
// short of the program's nearly everywhere (see README.md); the spread about that offset
// measures the program's own distance.
const signedMedian = (key) => quantile(tally.signed.get(key).map((x) => x.value).sort((a, b) => a - b), 0.5);
const distanceOffset = signedMedian('Distance km, as TT');
for (const { year, value } of tally.signed.get('Distance km, as TT'))
    tally.add('Distance km, as TT, less the offset', year, value - distanceOffset);
for (const { year, value } of tally.signed.get('Distance km, as UT'))
    tally.add('Distance km, as UT, less the offset', year, value - distanceOffset);

// ---------------------------------------------------------------- season starts

const seasonDays = { right: new Map(), all: new Map() };
for (let y = FIRST_YEAR; y <= LAST_YEAR; ++y) {
    const s = Astronomy.Seasons(y);
    const engine = [s.mar_equinox, s.jun_solstice, s.sep_equinox, s.dec_solstice];
    const program = probeSeasons.get(y);
    for (let i = 0; i < 4; ++i) {
        tally.add('Season start min, vs UT', y, (program[i] - tdtOfUt(engine[i])) * MINUTES);
        tally.add('Season start min, vs TT', y, (program[i] - TDT_J2000 - engine[i].tt) * MINUTES);
        const century = Math.floor(y / 100) * 100;
        for (const k of [century, 'all']) {
            seasonDays.all.set(k, (seasonDays.all.get(k) || 0) + 1);
            if (Math.floor(program[i]) === Math.floor(tdtOfUt(engine[i])))
                seasonDays.right.set(k, (seasonDays.right.get(k) || 0) + 1);
        }
    }
}

// ---------------------------------------------------------------- phase days

// The month view's listed days, per phase (0 new, 1 first quarter, 2 full, 3 last quarter),
// as absolute days, and the month each belongs to.
const listed = [[], [], [], []];
for (const mv of probeMonths)
    for (let q = 0; q < 4; ++q)
        for (const d of mv.phases[q]) listed[q].push(tdtOfDate(mv.y, mv.m, d));
for (const l of listed) l.sort((a, b) => a - b);

function nearest(sorted, x) {
    let lo = 0, hi = sorted.length - 1;
    while (lo < hi) {
        const mid = (lo + hi) >> 1;
        if (sorted[mid] < x) lo = mid + 1; else hi = mid;
    }
    let best = sorted[lo];
    if (lo > 0 && Math.abs(sorted[lo - 1] - x) <= Math.abs(best - x)) best = sorted[lo - 1];
    return best;
}

const PHASE_NAMES = ['New moon', 'First quarter', 'Full moon', 'Last quarter'];
const phaseStats = new Map();  // `${q}|${century}` -> {n, right, early, late, far, otherMonth}
const offHours = [[], [], [], []];
const trueDays = [[], [], [], []];
let mq = Astronomy.SearchMoonQuarter(utTime(FIRST_DAY - 10));
while (tdtOfUt(mq.time) < END_DAY + 10) {
    const instant = tdtOfUt(mq.time);
    const q = mq.quarter;
    trueDays[q].push(Math.floor(instant));
    if (instant >= FIRST_DAY && instant < END_DAY) {
        const day = Math.floor(instant);
        const shown = nearest(listed[q], day);
        const diff = shown - day;
        const { y, m } = dateOfTdt(day);
        const shownDate = dateOfTdt(shown);
        const century = Math.floor(y / 100) * 100;
        for (const k of [`${q}|${century}`, `${q}|all`]) {
            if (!phaseStats.has(k)) phaseStats.set(k, { n: 0, right: 0, early: 0, late: 0, far: 0, otherMonth: 0 });
            const s = phaseStats.get(k);
            ++s.n;
            if (diff === 0) ++s.right;
            else if (diff === -1) ++s.early;
            else if (diff === 1) ++s.late;
            else ++s.far;
            if (diff !== 0 && (shownDate.y !== y || shownDate.m !== m)) ++s.otherMonth;
        }
        // How far the true instant lies from the day shown, in hours.
        if (diff !== 0) offHours[q].push(diff > 0 ? (shown - instant) * 24 : (instant - (shown + 1)) * 24);
    }
    mq = Astronomy.NextMoonQuarter(mq);
}
// Listed days with no true phase of that kind within two days.
const spurious = listed.map((l, q) => {
    const t = trueDays[q].slice().sort((a, b) => a - b);
    return l.filter((d) => Math.abs(nearest(t, d) - d) > 2).length;
});
const engineSeconds = (Date.now() - engineStart) / 1000;

// ---------------------------------------------------------------- report

const RANGES = [];
for (let c = 1600; c <= 2900; c += 100) RANGES.push(c);
const fmt = (x, digits) => (Number.isNaN(x) || x === undefined ? '–' : x.toFixed(digits));
const cell = (s, digits) => (s.n === 0 ? '–' : `${fmt(s.median, digits)} / ${fmt(s.p95, digits)} / ${fmt(s.max, digits)}`);

const out = [];
const print = (s = '') => out.push(s);

// key, unit, digits, what is compared
const ROWS = {
    sunRise: ['Sun rise', 's', 1, 'centre at −0.8333° (SearchAltitude)'],
    sunSet: ['Sun set', 's', 1, 'centre at −0.8333° (SearchAltitude)'],
    sunTransit: ['Sun transit', 's', 1, 'hour angle 0 (SearchHourAngle)'],
    moonRise: ['Moon rise', 'min', 2, 'upper limb at −34′, topocentric (SearchRiseSet)'],
    moonSet: ['Moon set', 'min', 2, 'upper limb at −34′, topocentric (SearchRiseSet)'],
    moonTransit: ['Moon transit', 'min', 2, 'topocentric hour angle 0 (SearchHourAngle)'],
    illumTT: ['Illuminated %, as TT', 'pp', 4, 'argument read as TT (the method)'],
    distTT: ['Distance km, as TT', 'km', 2, 'argument read as TT (the method)'],
    distOffset: ['Distance km, as TT, less the offset', 'km', 2,
                 `less the median offset ${distanceOffset.toFixed(1)} km (the engine's, see README)`],
    season: ['Season start min, vs UT', 'min', 2, 'the window reads it as UT'],
    moonRiseLib: ['Moon rise, library altitude', 'min', 2, 'diagnostic: centre at 0.7275π − 34′, topocentric'],
    moonSetLib: ['Moon set, library altitude', 'min', 2, 'diagnostic: centre at 0.7275π − 34′, topocentric'],
    illumUT: ['Illuminated %, as UT', 'pp', 4, 'as shown: argument read as UT'],
    distUT: ['Distance km, as UT', 'km', 2, 'as shown: argument read as UT'],
    distUTOffset: ['Distance km, as UT, less the offset', 'km', 2, 'as shown, less the same offset'],
    seasonTT: ['Season start min, vs TT', 'min', 2, 'diagnostic: the method, instant read as TT'],
};

print(`Astronomy Engine ${enginePackage.version}; ${cases.length} random days and places (seed ${args.seed}), ` +
      `${LAST_YEAR - FIRST_YEAR + 1} years of season starts, ${probeMonths.length} month views; ` +
      `probe ${probeSeconds.toFixed(1)} s, engine ${engineSeconds.toFixed(0)} s.`);
print();
print('### Summary: |program − Astronomy Engine|, median / 95th percentile / maximum');
print();
print('Signed: the median of program − engine over 1600–2999. pp: percentage points.');
print();
print('| quantity | unit | compared with | signed | 1600–2199 | 1600–1999 | 1600–2999 |');
print('|---|---|---|---|---|---|---|');
for (const [k, unit, digits, what] of Object.values(ROWS)) {
    print(`| ${k} | ${unit} | ${what} | ${fmt(signedMedian(k), digits)} | ${cell(tally.stats(k, '<2200'), digits)} | ` +
          `${cell(tally.stats(k, '<2000'), digits)} | ${cell(tally.stats(k, 'all'), digits)} |`);
}
print();

{
    const d = tally.signed.get(ROWS.distTT[0]).map((x) => x.value);
    print(`Distance, program − engine as TT: from ${fmt(Math.min(...d), 1)} to ${fmt(Math.max(...d), 1)} km.`);
    print();
}

function centuryTable(title, keys) {
    print(`### ${title}, per century: median / 95th percentile / maximum`);
    print();
    print(`| century | n | ${keys.map(([k, u]) => `${k} (${u})`).join(' | ')} |`);
    print(`|---|---|${keys.map(() => '---').join('|')}|`);
    for (const c of RANGES) {
        const n = tally.stats(keys[0][0], c).n;
        print(`| ${c}s | ${n} | ${keys.map(([k, , d]) => cell(tally.stats(k, c), d)).join(' | ')} |`);
    }
    print();
}
centuryTable('Sun', [ROWS.sunRise, ROWS.sunSet, ROWS.sunTransit]);
centuryTable('Moon', [ROWS.moonRise, ROWS.moonSet, ROWS.moonTransit]);
centuryTable('Illuminated fraction and distance',
             [ROWS.illumTT, ROWS.illumUT, ROWS.distTT, ROWS.distOffset, ROWS.distUT, ROWS.distUTOffset]);
centuryTable('Moon rise and set against the library\'s own altitude condition',
             [ROWS.moonRiseLib, ROWS.moonSetLib]);

print('### Moon and Sun by latitude, 1600–2199: median / 95th percentile / maximum');
print();
print('| latitude (north or south) | n | Moon rise (min) | Moon set (min) | Moon transit (min) | Sun rise (s) | Sun set (s) |');
print('|---|---|---|---|---|---|---|');
BANDS.forEach(([lo, hi], b) => {
    const keys = [ROWS.moonRise, ROWS.moonSet, ROWS.moonTransit, ROWS.sunRise, ROWS.sunSet];
    print(`| ${lo}°–${hi}° | ${bands.stats(ROWS.moonTransit[0], b).n} | ` +
          `${keys.map(([k, , d]) => cell(bands.stats(k, b), d)).join(' | ')} |`);
});
print();

print('### Season starts, per century: median / 95th percentile / maximum, and the day right');
print();
print('| century | events | vs UT (min) | vs TT (min) | day right |');
print('|---|---|---|---|---|');
for (const c of [...RANGES, 'all']) {
    const n = seasonDays.all.get(c);
    const right = seasonDays.right.get(c) || 0;
    print(`| ${c === 'all' ? '1600–2999' : `${c}s`} | ${n} | ${cell(tally.stats('Season start min, vs UT', c), 2)} | ` +
          `${cell(tally.stats('Season start min, vs TT', c), 2)} | ${(100 * right / n).toFixed(1)} % |`);
}
print();

print('### Events without a counterpart (random days and places)');
print();
print('| event | compared | of those, more than an hour from the engine\'s nearest | window shows "-" | "-" but the engine has one that UT day | program\'s event outside its UT day | … and the engine has one on that day | engine has none within a day of the program\'s |');
print('|---|---|---|---|---|---|---|---|');
for (const k of ['Sun rise', 'Sun set', 'Sun transit', 'Moon rise', 'Moon set', 'Moon transit']) {
    const g = (s) => counts.get(`${k}|${s}`) || 0;
    print(`| ${k} | ${tally.stats(k, 'all').n} | ${g('more than an hour from the engine\'s nearest')} | ${g('dash')} | ${g('dash but engine has one on the day')} | ` +
          `${g('outside its UT day')} | ${g('outside its UT day, engine has one on the day')} | ${g('engine has none within a day')} |`);
}
print();

print('### Month view phase days against the true phase instants (UT day), every month 1600–2999');
print();
print('Share of true phases whose UT day the label names; otherwise the day shown is one day early or late.');
print();
print(`| century | ${PHASE_NAMES.map((p) => `${p}: right / early / late`).join(' | ')} |`);
print(`|---|${PHASE_NAMES.map(() => '---').join('|')}|`);
const pct = (a, n) => `${(100 * a / n).toFixed(1)}`;
for (const c of [...RANGES, 'all']) {
    const cells = PHASE_NAMES.map((_, q) => {
        const s = phaseStats.get(`${q}|${c}`);
        return `${pct(s.right, s.n)} / ${pct(s.early, s.n)} / ${pct(s.late, s.n)} %`;
    });
    print(`| ${c === 'all' ? '1600–2999' : `${c}s`} | ${cells.join(' | ')} |`);
}
print();
print('| phase | true phases | day right | one day off | two or more off | off, shown in the neighbouring month\'s label | off: hours between the instant and the day shown, median / p95 / max | listed days with no such phase within 2 days |');
print('|---|---|---|---|---|---|---|---|');
for (let q = 0; q < 4; ++q) {
    const s = phaseStats.get(`${q}|all`);
    const h = offHours[q].slice().sort((a, b) => a - b);
    print(`| ${PHASE_NAMES[q]} | ${s.n} | ${pct(s.right, s.n)} % | ${pct(s.early + s.late, s.n)} % | ${s.far} | ${s.otherMonth} | ` +
          `${fmt(quantile(h, 0.5), 1)} / ${fmt(quantile(h, 0.95), 1)} / ${fmt(h[h.length - 1], 1)} | ${spurious[q]} |`);
}

print();
const stamp = (tdt) => {
    const { y, m, d } = dateOfTdt(tdt);
    const sec = Math.round((tdt - Math.floor(tdt)) * 86400);
    const two = (x) => String(x).padStart(2, '0');
    return `${y}-${two(m)}-${two(d)} ${two(Math.floor(sec / 3600))}:${two(Math.floor(sec / 60) % 60)}:${two(sec % 60)}`;
};
print('### The largest differences (UT)');
print();
print('| event | selected date | latitude | longitude (east +) | program | engine | difference |');
print('|---|---|---|---|---|---|---|');
for (const row of [ROWS.sunRise, ROWS.sunSet, ROWS.moonRise, ROWS.moonSet, ROWS.moonTransit]) {
    for (const w of tally.worst.get(row[0]) || []) {
        print(`| ${row[0]} | ${stamp(w.info.selected)} | ${w.info.lat} | ${w.info.lonEast} | ${stamp(w.info.value)} | ` +
              `${stamp(w.info.engine)} | ${fmt(w.value, row[2])} ${row[1]} |`);
    }
}

process.stdout.write(out.join('\n') + '\n');
