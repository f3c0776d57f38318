// Plays an exported web page in a real browser, as a player would, at a desktop's and a
// phone's width: type an answer, Check marks right and wrong, a reload keeps the progress,
// Reveal gives letters away, the last letter says solved. Fails on any request the page makes
// but its own file, and on any script error. Screenshots go to OUT_DIR.
//
// usage: node play_test.mjs NELVO_CLI TEST_DATA_DIR OUT_DIR
import { execFileSync } from 'node:child_process';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const [cli, dataDir, outDir] = process.argv.slice(2);
fs.mkdirSync(outDir, { recursive: true });

// The page of a puzzle file, its data, and its answers (from the ipuz export of the same
// puzzle).
function exported(puzzleFile, name, options) {
  const pagePath = path.join(outDir, name + '.html');
  const ipuzPath = path.join(outDir, name + '.ipuz');
  execFileSync(cli, ['export', puzzleFile, pagePath, ...options]);
  execFileSync(cli, ['export', puzzleFile, ipuzPath]);
  const solution = JSON.parse(fs.readFileSync(ipuzPath, 'utf8')).solution;
  const text = fs.readFileSync(pagePath, 'utf8');
  const data = JSON.parse(text.match(/id="puzzle-data">([^<]*)</)[1]);
  return {
    url: pathToFileURL(pagePath).href, text, data,
    answerOf: i => solution[data.cells[i].y][data.cells[i].x],
  };
}

const pearl = exported(path.join(dataDir, 'web', 'pearl.pzl'), 'pearl', ['--title', 'Web test',
  '--author', 'A. Maker', '--line', 'No. 1', '--copyright', '(c) Nelvo']);
const { data, answerOf } = pearl;
const keysOf = letter => (letter === 'IJ' ? ['I', 'J'] : [letter]);

async function launch(name, contextOptions, pageUrl = pearl.url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nelvo-web-' + name + '-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    ...contextOptions,
  });
  const problems = [];
  context.on('request', request => {
    if (request.url() !== pageUrl) {
      problems.push('request: ' + request.url());
    }
  });
  const page = context.pages()[0] || await context.newPage();
  page.on('pageerror', error => problems.push('script error: ' + error.message));
  page.on('console', message => {
    if (message.type() === 'error') {
      problems.push('console: ' + message.text());
    }
  });
  page.on('dialog', dialog => dialog.accept());
  await page.goto(pageUrl);
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    assert.deepEqual(problems, []);
  };
  return { page, close };
}

const cell = (page, i) => page.locator('#cell-' + i);
const lettersOf = (page, cells) => Promise.all(cells.map(i => cell(page, i).textContent()));
const classOf = (page, i) => cell(page, i).getAttribute('class');
const status = page => page.locator('#status').textContent();

// Every cell but those of `skip` filled with its answer by clicking (or tapping) it and typing.
async function fillAll(page, skip, tap) {
  for (let i = 0; i < data.cells.length; ++i) {
    if (skip.includes(i)) {
      continue;
    }
    await (tap ? cell(page, i).tap() : cell(page, i).click());
    for (const key of keysOf(answerOf(i))) {
      await page.keyboard.press(key);
    }
  }
}

// An entry with a cell that no other entry crosses, apart from `other`.
const entryApartFrom = other => data.entries.findIndex((e, k) => k !== other &&
  e.cells.every(i => !data.entries[other].cells.includes(i)));

test('the page holds no answer in plain text', () => {
  for (const entry of data.entries) {
    const word = entry.cells.map(answerOf).join('');
    if (word.length >= 4) {
      assert.ok(!pearl.text.includes(word), word);
    }
  }
  assert.ok(!/<script[^>]*\ssrc=|<link[^>]*\shref=|@import|url\(http/.test(pearl.text));
});

test('desktop: type, check, reload, solve', async () => {
  const { page, close } = await launch('desktop', { viewport: { width: 1280, height: 860 } });
  assert.equal(await page.title(), 'Web test');
  assert.equal(await page.locator('.cell').count(), data.cells.length);

  // The first answer, typed from its clue.
  const first = data.entries[0];
  await cell(page, first.cells[0]).click();
  for (const i of first.cells) {
    for (const key of keysOf(answerOf(i))) {
      await page.keyboard.press(key);
    }
  }
  assert.deepEqual(await lettersOf(page, first.cells), first.cells.map(answerOf));
  // A wrong letter in an answer apart from it.
  const other = data.entries[entryApartFrom(0)];
  const wrongCell = other.cells[0];
  await cell(page, wrongCell).click();
  await page.keyboard.press(answerOf(wrongCell) === 'Q' ? 'X' : 'Q');
  await page.click('#check');
  for (const i of first.cells) {
    assert.match(await classOf(page, i), /\bok\b/);
  }
  assert.match(await classOf(page, wrongCell), /\berror\b/);
  assert.match(await status(page), /1 letter is wrong/);
  // Tab selects the next answer; the clue shows above the keyboard's place.
  await page.keyboard.press('Tab');
  assert.match(await page.locator('#current-clue').textContent(), /letters:/);
  await page.screenshot({ path: path.join(outDir, 'desktop-play.png') });

  await page.reload();
  assert.deepEqual(await lettersOf(page, first.cells), first.cells.map(answerOf));
  assert.equal(await cell(page, wrongCell).textContent(), answerOf(wrongCell) === 'Q' ? 'X' : 'Q');

  const last = data.cells.length - 1;
  await fillAll(page, [last], false);
  assert.doesNotMatch(await status(page), /Solved/);
  await cell(page, last).click();
  for (const key of keysOf(answerOf(last))) {
    await page.keyboard.press(key);
  }
  assert.match(await status(page), /^Solved! Every letter is right/);
  await page.screenshot({ path: path.join(outDir, 'desktop-solved.png') });
  await page.reload();
  assert.match(await status(page), /^Solved!/);
  await close();
});

test('phone: on-screen keyboard, reveal, solve', async () => {
  const { page, close } = await launch('phone', {
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  assert.ok(await page.locator('#keyboard').isVisible());
  // An answer typed on the page's keyboard.
  const k = data.entries.findIndex(e => e.cells.every(i => answerOf(i).length === 1));
  const entry = data.entries[k];
  await page.locator('#clue-list button').nth(k).tap();
  for (const i of entry.cells) {
    await page.locator('#keyboard button', { hasText: new RegExp('^' + answerOf(i) + '$') }).tap();
  }
  assert.deepEqual(await lettersOf(page, entry.cells), entry.cells.map(answerOf));
  // A revealed answer shows its letters, marked as given away.
  const revealed = data.entries[entryApartFrom(k)];
  await cell(page, revealed.cells[0]).tap();
  await page.locator('#reveal-answer').tap();
  for (const i of revealed.cells) {
    assert.equal(await cell(page, i).textContent(), answerOf(i));
  }
  assert.match(await classOf(page, revealed.cells[0]), /\brevealed\b/);
  await page.screenshot({ path: path.join(outDir, 'phone-play.png') });

  await fillAll(page, revealed.cells, true);
  assert.match(await status(page), /^Solved, \d+ letters? revealed/);
  await page.screenshot({ path: path.join(outDir, 'phone-solved.png'), fullPage: true });
  await close();
});

// The Dutch IJ: an I followed by a J fills one cell; an I followed by another letter stays an I.
test('IJ typed as I then J fills one cell', async () => {
  const small = exported(path.join(dataDir, 'files', 'small_grid.ipuz'), 'small', []);
  const { page, close } = await launch('ij', { viewport: { width: 1000, height: 800 } },
    small.url);
  const k = small.data.entries.findIndex(e => e.cells.some(i => small.answerOf(i) === 'IJ'));
  const entry = small.data.entries[k];
  await page.locator('#clue-list button').nth(k).click();
  for (const key of entry.cells.map(small.answerOf).flatMap(keysOf)) {
    await page.keyboard.press(key);
  }
  assert.deepEqual(await lettersOf(page, entry.cells), entry.cells.map(small.answerOf));
  // I then N: two cells.
  await page.locator('#clue-list button').nth(k).click();
  await page.keyboard.press('Home');
  await page.keyboard.press('I');
  await page.keyboard.press('N');
  assert.deepEqual(await lettersOf(page, entry.cells.slice(0, 2)), ['I', 'N']);
  await close();
});
