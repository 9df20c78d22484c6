// Benchmark of the workbench page in Chromium: what a stroke of 16 cells costs
// the page, and how long the page takes to be ready against a static page of
// the same size.
//
//     node workbench_bench.mjs PAGE CHROMIUM [RUNS]
//
// Each stroke paints a row of the grid, every cell of it changing (black and
// white by turns), and is measured twice:
// - driven by the mouse, as a hand draws: pressed on the first cell, moved to
//   each next one (Chromium delivers a move a frame) and released, then two
//   frames for what the page draws after it. Its cost is what Chromium's own
//   counters (CDP Performance.getMetrics) say the page's main thread spent on
//   it: in all, on script, style and layout, and how many style
//   recalculations and layouts it ran. The same moves with no button held are
//   the floor: what moving the mouse over the grid costs any page.
// - as a burst: the stroke's pointer events dispatched in one task, as events
//   come when the page falls behind, timed in the page up to the layout that
//   follows them.
//
// Ready is the time from the start of the navigation to the page's
// body[data-ready] (the workbench) or to its load event (the static page: the
// workbench's file with its module script made inert text, so that the same
// bytes are parsed and the same elements laid out). Each load is in a new
// browser context, with nothing stored.
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [pagePath, chromiumPath, runsText = '40'] = process.argv.slice(2);
if (!pagePath || !chromiumPath) {
  console.error('usage: node workbench_bench.mjs PAGE CHROMIUM [RUNS]');
  process.exit(2);
}
const runs = Number(runsText);
if (!Number.isInteger(runs) || runs < 1) {
  console.error(`RUNS must be a whole number above 0, not ${runsText}`);
  process.exit(2);
}

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.error('playwright-core is not installed: run "npm ci" beside this script.');
  process.exit(1);
}

const html = readFileSync(pagePath, 'latin1');
const opening = html.match(/<script type="module"[^>]*>/)?.[0];
if (!opening) {
  console.error(`${pagePath} holds no module script: is it the workbench page?`);
  process.exit(1);
}
const staticPath = join(mkdtempSync(join(tmpdir(), 'workbench-bench-')), 'static.html');
writeFileSync(staticPath, html.replace(opening, '<script type="text/plain">'.padEnd(opening.length)), 'latin1');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const ms = (value) => `${value.toFixed(2)} ms`;
const report = (text) => console.error(`bench-web: ${text}`);

// Without the background services Chromium would try to reach other hosts.
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
const version = browser.version();

// ---- ready ----

function recordReady() {
  new MutationObserver((changes, observer) => {
    if (document.body?.dataset.ready === 'true') {
      window.benchReady = performance.now();
      observer.disconnect();
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
}

async function readyTime(path, isWorkbench) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(recordReady);
  await page.goto(`file://${path}`, { waitUntil: 'load' });
  const time = isWorkbench
    ? await (await page.waitForFunction(() => window.benchReady)).jsonValue()
    : await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventStart);
  await context.close();
  return time;
}

// The two pages by turns, after one load of each that is not counted.
const readyTimes = { workbench: [], static: [] };
for (let run = -1; run < runs; run += 1) {
  const workbench = await readyTime(pagePath, true);
  const plain = await readyTime(staticPath, false);
  if (run >= 0) {
    readyTimes.workbench.push(workbench);
    readyTimes.static.push(plain);
  }
}
report(`${runs} loads of each page`);

// ---- strokes ----

const context = await browser.newContext({ viewport: { width: 1280, height: 800 } });
const page = await context.newPage();
const errors = [];
page.on('pageerror', (error) => errors.push(error.message));
await page.goto(`file://${pagePath}`);
await page.waitForSelector('body[data-ready="true"]');
const session = await context.newCDPSession(page);
await session.send('Performance.enable');
const COUNTERS = ['TaskDuration', 'ScriptDuration', 'RecalcStyleDuration', 'LayoutDuration',
                  'RecalcStyleCount', 'LayoutCount'];
async function counters() {
  const { metrics } = await session.send('Performance.getMetrics');
  return Object.fromEntries(metrics.filter(({ name }) => COUNTERS.includes(name))
    .map(({ name, value }) => [name, value]));
}
const frames = () => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));

const SIDE = 16;
const centres = await page.evaluate(() => [...document.querySelectorAll('#grid [data-cell]')].map((cell) => {
  const box = cell.getBoundingClientRect();
  return [box.x + box.width / 2, box.y + box.height / 2];
}));
const rowOf = (row) => centres.slice(row * SIDE, (row + 1) * SIDE);

async function mouseStroke(row, press) {
  const [first, ...rest] = rowOf(row);
  await page.mouse.move(...first);
  if (press) await page.mouse.down();
  for (const cell of rest) await page.mouse.move(...cell);
  if (press) await page.mouse.up();
}

// The row's events dispatched at once on the grid; returns the time they took
// with the layout after them.
function burstStroke(row) {
  return page.evaluate((cells) => {
    const grid = document.querySelector('#grid');
    const fire = (type, [clientX, clientY], buttons) => grid.dispatchEvent(new PointerEvent(type, {
      bubbles: true, cancelable: true, pointerId: 1, pointerType: 'mouse', isPrimary: true,
      button: type === 'pointermove' ? -1 : 0, buttons, clientX, clientY,
    }));
    const start = performance.now();
    fire('pointerdown', cells[0], 1);
    for (const cell of cells.slice(1)) fire('pointermove', cell, 1);
    fire('pointerup', cells[cells.length - 1], 0);
    document.body.getBoundingClientRect();
    return performance.now() - start;
  }, rowOf(row));
}

// Runs `stroke(row)` on every row in turn, `runs` times after a first round
// that is not counted, the tool switched between black and white at each
// round so that every cell changes. Returns each run's counters and wall time.
async function measure(stroke) {
  const results = [];
  for (let run = -SIDE; run < runs; run += 1) {
    const row = (run + SIDE) % SIDE;
    if (row === 0) await page.keyboard.press(((run + SIDE) / SIDE) % 2 ? '3' : '2');
    const before = await counters();
    const start = performance.now();
    const inPage = await stroke(row);
    const wall = performance.now() - start;
    await frames();
    const after = await counters();
    if (run >= 0) {
      results.push({ ...Object.fromEntries(COUNTERS.map((name) => [name, after[name] - before[name]])),
                     wall, inPage });
    }
  }
  return results;
}

const drawn = await measure((row) => mouseStroke(row, true));
report(`${runs} strokes by the mouse`);
const floor = await measure((row) => mouseStroke(row, false));
report(`${runs} moves of the mouse without a button`);
const bursts = await measure(burstStroke);
report(`${runs} strokes in a burst`);
await context.close();
await browser.close();

// ---- the figures ----

const figure = (results, name) => median(results.map((result) => result[name]));
const time = (results, name) => ms(figure(results, name) * 1000);
const busy = (results) => figure(results, 'TaskDuration');
const recalculations = (results) => `${figure(results, 'RecalcStyleCount')} recalculations`;
const layouts = (results) => `${figure(results, 'LayoutCount')} layouts`;
console.log(`Chromium ${version}; medians of ${runs} runs of each.`);
console.log('');
console.log('A 16-cell stroke by the mouse, one move a frame (the main thread, by Chromium\'s counters):');
console.log(`  busy          ${time(drawn, 'TaskDuration')}, ${ms(busy(drawn) * 1000 / SIDE)} a cell`);
console.log(`  script        ${time(drawn, 'ScriptDuration')}`);
console.log(`  style         ${time(drawn, 'RecalcStyleDuration')} in ${recalculations(drawn)}`);
console.log(`  layout        ${time(drawn, 'LayoutDuration')} in ${layouts(drawn)}`);
const overFloor = (busy(drawn) / busy(floor)).toFixed(2);
console.log(`  no button     busy ${time(floor, 'TaskDuration')}: the stroke costs ${overFloor} times that`);
console.log(`  wall time     ${ms(figure(drawn, 'wall'))} (the mouse waits for frames)`);
console.log('');
console.log('The same stroke\'s events in one burst:');
console.log(`  time          ${ms(figure(bursts, 'inPage'))}, with the layout after them`);
console.log(`  style, layout ${recalculations(bursts)}, ${layouts(bursts)}, up to two frames after it`);
console.log('');
const workbenchReady = median(readyTimes.workbench);
const staticReady = median(readyTimes.static);
console.log('Ready after navigation:');
console.log(`  workbench     ${ms(workbenchReady)}`);
console.log(`  static page   ${ms(staticReady)} (the same ${html.length} bytes, nothing run)`);
console.log(`  ratio         ${(workbenchReady / staticReady).toFixed(2)}`);
if (errors.length) {
  console.error(`bench-web: script errors in the page: ${errors.join('; ')}`);
  process.exit(1);
}
