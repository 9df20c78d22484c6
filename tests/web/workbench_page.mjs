// Shared by the browser tests: starts the system Chromium through Playwright,
// opens build/workbench.html from disk, and runs the command-line programs
// that the page must agree with.
import { execFileSync, spawnSync } from 'node:child_process';
import { accessSync, constants, copyFileSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { after, before } from 'node:test';
import assert from 'node:assert/strict';

// A test file whose browser is missing exits with this status; CTest counts
// the test as skipped.
const SKIPPED = 77;

function required(variable) {
  const value = process.env[variable];
  if (!value) throw new Error(`${variable} is not set; run these tests through ctest`);
  return value;
}

export const workbench = required('VEK2C_WORKBENCH');
export const examples = required('VEK2C_EXAMPLES');
export const vek2c = required('VEK2C_PROGRAM');
export const vekart = required('VEK2C_VEKART');

function findChromium() {
  const candidates = process.env.VEK2C_CHROMIUM ? [process.env.VEK2C_CHROMIUM] : [];
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    candidates.push(join(dir, 'chromium'), join(dir, 'chromium-browser'));
  }
  return candidates.find((path) => {
    try {
      accessSync(path, constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.log('SKIPPED: no chromium on PATH (Debian package chromium); the workbench browser tests need it.');
  process.exit(SKIPPED);
}

let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.log('playwright-core is not installed: run "npm ci" in tests/web first.');
  process.exit(1);
}

let browser;
before(async () => {
  // Without the background services Chromium would try to reach other hosts.
  browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});
after(async () => {
  await browser?.close();
});

// The work a test begins with, as the page keeps it: an empty pointer named
// POINTER (its 34 values: the screen mask all set, the rest 0).
const EMPTY_WORK = JSON.stringify({ name: 'POINTER', values: [...Array(16).fill(-1), ...Array(18).fill(0)] });

// Opens the page in a new browser context (its own storage), with the empty
// pointer kept from an earlier visit unless `firstVisit`. Every request
// that leaves the page's own file is recorded in `page.foreignRequests`, and
// script errors in `page.errors`. With `observeCore`, every call of a core
// export is recorded in window.coreCalls, and what each module was compiled
// from in window.coreModules. `hasTouch` makes a device with touch.
export async function openWorkbench({ viewport = { width: 1280, height: 800 }, observeCore = false,
                                      firstVisit = false, hasTouch = false } = {}) {
  const context = await browser.newContext({ viewport, acceptDownloads: true, hasTouch });
  if (!firstVisit) {
    await context.addInitScript((work) => {
      // Only on the first load: a reload finds what the page kept itself.
      if (!sessionStorage.getItem('seeded')) {
        sessionStorage.setItem('seeded', 'yes');
        localStorage.setItem('vek2c-workbench', work);
      }
    }, EMPTY_WORK);
  }
  const page = await context.newPage();
  page.foreignRequests = [];
  page.errors = [];
  page.on('request', (request) => {
    if (!/^(file|data|blob):/.test(request.url())) page.foreignRequests.push(request.url());
  });
  page.on('pageerror', (error) => page.errors.push(error.message));
  if (observeCore) await page.addInitScript(recordCoreCalls);
  await page.goto(`file://${workbench}`);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// Replaces WebAssembly.Module by one that records what it compiles from, and
// WebAssembly.Instance by one whose exports record each call.
function recordCoreCalls() {
  const { Instance, Module } = WebAssembly;
  window.coreCalls = [];
  window.coreModules = [];
  WebAssembly.Module = function (source) {
    window.coreModules.push(source instanceof Uint8Array ? 'bytes' : typeof source);
    return new Module(source);
  };
  WebAssembly.Instance = function (module, imports) {
    const exports = {};
    for (const [name, value] of Object.entries(new Instance(module, imports).exports)) {
      exports[name] = typeof value !== 'function' ? value : (...args) => {
        window.coreCalls.push(name);
        return value(...args);
      };
    }
    return { exports };
  };
}

// Closes the page's context after checking that nothing failed in it and that
// it asked no other host for anything.
export async function closeWorkbench(page) {
  assert.deepEqual(page.errors, [], 'script errors in the page');
  assert.deepEqual(page.foreignRequests, [], 'requests that left the page');
  await page.context().close();
}

export async function openFile(page, path) {
  await page.setInputFiles('#open', path);
  await page.waitForFunction(() => document.querySelector('#open').value === '');
}

export async function openText(page, name, text) {
  await page.setInputFiles('#open', { name, mimeType: 'text/plain', buffer: Buffer.from(text, 'latin1') });
  await page.waitForFunction(() => document.querySelector('#open').value === '');
}

// Clicks a save button and returns the download's suggested name and bytes.
export async function saveFile(page, selector) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(selector)]);
  const path = join(mkdtempSync(join(tmpdir(), 'workbench-')), 'saved');
  await download.saveAs(path);
  return { name: download.suggestedFilename(), bytes: readFileSync(path) };
}

export const art = (page) => page.inputValue('#art');
export const message = (page) => page.textContent('#message');

// The pointer source vek2c writes for the cursor file at `vekPath` when it
// is called NAME.VEK.
export function vek2cSource(vekPath, name) {
  const dir = mkdtempSync(join(tmpdir(), 'vek2c-'));
  copyFileSync(vekPath, join(dir, `${name}.VEK`));
  execFileSync(vek2c, [name], { cwd: dir });
  return readFileSync(join(dir, `${name}.C`));
}

// What vek2c reports when it converts a cursor file NAME.VEK that holds `text`.
export function vek2cReport(name, text) {
  const dir = mkdtempSync(join(tmpdir(), 'vek2c-'));
  writeFileSync(join(dir, `${name}.VEK`), text, 'latin1');
  return spawnSync(vek2c, [name], { cwd: dir }).stdout.toString('latin1');
}

// What `vekart show` prints for the cursor file at `vekPath`.
export function vekartShow(vekPath) {
  return execFileSync(vekart, ['show', vekPath]).toString('latin1');
}

// The bytes of the file that `vekart ARGS...` makes at `output`, run in `dir`.
export function vekartMakes(dir, args, output) {
  execFileSync(vekart, args, { cwd: dir, stdio: ['ignore', 'ignore', 'pipe'] });
  return readFileSync(join(dir, output));
}

// The editor's cell in column x and row y.
export const cellOf = (page, x, y) => page.locator(`#grid [data-cell="${x},${y}"]`);

async function cellCentre(page, [x, y]) {
  const box = await cellOf(page, x, y).boundingBox();
  return [box.x + box.width / 2, box.y + box.height / 2];
}

// Moves the mouse over each of `cells` ([x, y] each) in turn.
export async function moveOver(page, cells) {
  for (const cell of cells) await page.mouse.move(...await cellCentre(page, cell), { steps: 3 });
}

// A stroke over `cells` with a mouse button.
export async function dragOver(page, cells, button = 'left') {
  await page.mouse.move(...await cellCentre(page, cells[0]));
  await page.mouse.down({ button });
  await moveOver(page, cells.slice(1));
  await page.mouse.up({ button });
}

// Waits until the page has drawn a frame after this call.
export const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));
