// Plays the arrow-word of this page: the letter cells laid over the drawing of the grid, typing
// (an I followed by a J is the one letter IJ, as in the program's window), moving, Check, the
// reveals, the clock, and the progress kept in the browser's local storage.
//
// The page holds no answer: each cell has a hash of its right letter (answerHash, the twin of
// the program's WebAnswerHash), so a letter is checked by hashing it, and revealed by finding
// the letter whose hash matches.
(function () {
  'use strict';

  const data = JSON.parse(document.getElementById('puzzle-data').textContent);
  const [boardWidth, boardHeight] = data.board;
  const [gridWidth, gridHeight] = data.grid;
  const cells = data.cells;
  const entries = data.entries;
  const storeKey = 'nelvo-puzzle-' + data.id;

  // ---- answers ----

  function answerHash(cell, letter) {
    const text = data.id + '/' + cell + '/' + letter;
    let h = 0x811c9dc5;
    for (let i = 0; i < text.length; ++i) {
      h ^= text.charCodeAt(i);
      h = Math.imul(h, 0x01000193);
    }
    h ^= h >>> 16;
    h = Math.imul(h, 0x85ebca6b);
    h ^= h >>> 13;
    h = Math.imul(h, 0xc2b2ae35);
    h ^= h >>> 16;
    return (h >>> 0).toString(16).padStart(8, '0');
  }
  const isRight = (i, letter) => letter !== '' && answerHash(i, letter) === cells[i].hash;
  const rightLetter = i => data.letters.find(letter => isRight(i, letter)) || '';

  // ---- the player's state ----

  const state = {
    letters: cells.map(() => ''),
    revealed: cells.map(() => false),
    seconds: 0,
    solved: false,
  };
  // Check's verdict of a cell ('ok' or 'error') until its letter changes.
  const marks = cells.map(() => '');
  const cellEntries = cells.map(() => []);
  entries.forEach((entry, k) => entry.cells.forEach(i => cellEntries[i].push(k)));
  const cellAt = new Map(cells.map((c, i) => [c.y * gridWidth + c.x, i]));
  let current = { cell: entries[0].cells[0], entry: 0 };
  // The I just typed, which a J may still turn into IJ.
  let pendingI = false;
  // Escape lets the next Tab leave the grid.
  let tabLeaves = false;

  function loadProgress() {
    let saved = null;
    try {
      saved = JSON.parse(localStorage.getItem(storeKey));
    } catch (e) {
      return;
    }
    if (!saved || !Array.isArray(saved.letters) || saved.letters.length !== cells.length) {
      return;
    }
    saved.letters.forEach((letter, i) => {
      if (letter === '' || data.letters.includes(letter)) {
        state.letters[i] = letter;
        state.revealed[i] = Array.isArray(saved.revealed) && saved.revealed[i] === true;
      }
    });
    state.seconds = Number.isInteger(saved.seconds) && saved.seconds >= 0 ? saved.seconds : 0;
    state.solved = cells.every((c, i) => isRight(i, state.letters[i]));
  }

  function saveProgress() {
    try {
      localStorage.setItem(storeKey, JSON.stringify(state));
    } catch (e) {
      // Storage may be off (a private window): the game goes on without it.
    }
  }

  // ---- the page's parts ----

  const root = document.documentElement;
  Object.entries(data.colours).forEach(([name, [background, letter]]) => {
    root.style.setProperty('--' + name + '-bg', background);
    root.style.setProperty('--' + name + '-fg', letter);
  });

  const grid = document.getElementById('grid');
  const clueBar = document.getElementById('current-clue');
  const status = document.getElementById('status');
  const timer = document.getElementById('timer');
  const clueList = document.getElementById('clue-list');

  const percent = (value, of) => (100 * value / of) + '%';
  function place(element, rect) {
    element.style.left = percent(rect[0], boardWidth);
    element.style.top = percent(rect[1], boardHeight);
    element.style.width = percent(rect[2] - rect[0], boardWidth);
    element.style.height = percent(rect[3] - rect[1], boardHeight);
  }
  // Letters a little more than half a cell high, clear of the arrows that reach into the cell;
  // IJ smaller. The board is the container of the cqw unit, and keeps the drawing's proportions.
  function letterSize(rect, letter) {
    const scale = letter.length > 1 ? 0.44 : 0.56;
    return (scale * 100 * (rect[3] - rect[1]) / boardWidth) + 'cqw';
  }
  function div(className, parent) {
    const element = document.createElement('div');
    element.className = className;
    parent.appendChild(element);
    return element;
  }

  const directionName = entry => (entry.across ? 'across' : 'down');
  const clueTexts = bands => bands
    .map(band => entries[band.entry].clue + ', ' + directionName(entries[band.entry]))
    .join('; ');

  const rows = [];
  for (let y = 0; y < gridHeight; ++y) {
    const row = div('row', grid);
    row.setAttribute('role', 'row');
    rows.push({ element: row, items: [] });
  }
  const cellElements = cells.map((c, i) => {
    const element = document.createElement('div');
    element.id = 'cell-' + i;
    element.setAttribute('role', 'gridcell');
    place(element, c.rect);
    rows[c.y].items.push({ x: c.x, element });
    return element;
  });
  data.clueCells.forEach(c => {
    const element = document.createElement('div');
    element.className = 'clue-cell';
    element.setAttribute('role', 'gridcell');
    element.setAttribute('aria-label', 'Clue: ' + clueTexts(c.bands));
    place(element, c.rect);
    rows[c.y].items.push({ x: c.x, element });
  });
  rows.forEach(row => row.items.sort((a, b) => a.x - b.x)
    .forEach(item => row.element.appendChild(item.element)));
  const bandElements = [];
  data.clueCells.forEach(c => c.bands.forEach(band => {
    const element = div('band', grid);
    element.setAttribute('aria-hidden', 'true');
    place(element, band.rect);
    bandElements[band.entry] = element;
  }));
  const boxElements = data.word.map(box => {
    const element = div('box', grid);
    element.setAttribute('aria-hidden', 'true');
    place(element, box.rect);
    return element;
  });

  const clueButtons = entries.map((entry, k) => {
    const item = document.createElement('li');
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = entry.clue + ' ';
    const direction = document.createElement('span');
    direction.className = 'dir';
    direction.textContent = (entry.across ? '\u2192 ' : '\u2193 ') + entry.cells.length;
    button.appendChild(direction);
    button.setAttribute('aria-label',
      entry.clue + ', ' + directionName(entry) + ', ' + entry.cells.length + ' letters');
    button.addEventListener('click', () => {
      selectEntry(k);
      grid.focus({ preventScroll: true });
    });
    item.appendChild(button);
    clueList.appendChild(item);
    return button;
  });

  // ---- showing the state ----

  function cellClass(i, entryCells) {
    const names = [];
    if (marks[i]) {
      names.push(marks[i]);
    } else if (i === current.cell) {
      names.push('current');
    } else if (entryCells.has(i)) {
      names.push('selected');
    }
    if (state.revealed[i]) {
      names.push('revealed');
    }
    if (i === current.cell) {
      names.push('cursor');
    }
    return names.join(' ');
  }

  function cellLabel(i) {
    const c = cells[i];
    const letter = state.letters[i];
    let label = letter === '' ? 'empty' : letter;
    if (state.revealed[i]) {
      label += ', revealed';
    }
    if (marks[i]) {
      label += marks[i] === 'ok' ? ', right' : ', wrong';
    }
    if (i === current.cell) {
      const entry = entries[current.entry];
      label += ', letter ' + (entry.cells.indexOf(i) + 1) + ' of ' + entry.cells.length;
    }
    label += ', row ' + (c.y + 1) + ', column ' + (c.x + 1);
    if (c.number) {
      label += ', solution word letter ' + c.number;
    }
    return label;
  }

  function showLetter(element, rect, letter, className) {
    element.className = className;
    element.textContent = letter;
    element.style.fontSize = letterSize(rect, letter);
  }

  let shownEntry = -1;
  function showClue() {
    if (shownEntry === current.entry) {
      return;
    }
    shownEntry = current.entry;
    const entry = entries[current.entry];
    clueBar.textContent = '';
    const where = document.createElement('span');
    where.className = 'where';
    where.textContent = (entry.across ? 'Across' : 'Down') + ', ' + entry.cells.length +
      ' letters: ';
    clueBar.appendChild(where);
    clueBar.appendChild(document.createTextNode(entry.clue));
  }

  function render() {
    const entryCells = new Set(entries[current.entry].cells);
    cells.forEach((c, i) => {
      const element = cellElements[i];
      showLetter(element, c.rect, state.letters[i], 'cell ' + cellClass(i, entryCells));
      element.setAttribute('aria-label', cellLabel(i));
      element.setAttribute('aria-selected', String(i === current.cell));
    });
    data.word.forEach((box, n) => {
      showLetter(boxElements[n], box.rect, state.letters[box.cell],
        'box ' + cellClass(box.cell, entryCells).replace('cursor', ''));
    });
    bandElements.forEach((element, k) => {
      element.classList.toggle('active', k === current.entry);
    });
    clueButtons.forEach((button, k) => {
      button.classList.toggle('active', k === current.entry);
      button.parentElement.classList.toggle('done',
        entries[k].cells.every(i => state.letters[i] !== ''));
    });
    grid.setAttribute('aria-activedescendant', 'cell-' + current.cell);
    showClue();
  }

  function formatTime(seconds) {
    const h = Math.floor(seconds / 3600);
    const m = Math.floor(seconds / 60) % 60;
    const s = String(seconds % 60).padStart(2, '0');
    return h > 0 ? h + ':' + String(m).padStart(2, '0') + ':' + s : m + ':' + s;
  }
  function showTime() {
    timer.textContent = formatTime(state.seconds);
  }

  function say(text, solved) {
    status.textContent = text;
    status.classList.toggle('solved', solved === true);
  }

  function solvedNotice() {
    const revealed = state.revealed.filter(Boolean).length;
    const time = formatTime(state.seconds);
    if (revealed === 0) {
      return 'Solved! Every letter is right (' + time + ').';
    }
    return 'Solved, ' + (revealed === 1 ? '1 letter' : revealed + ' letters') +
      ' revealed. Every letter is right (' + time + ').';
  }

  // ---- playing ----

  function setCurrent(cell, entry) {
    pendingI = false;
    current = { cell, entry };
    render();
  }

  // The entry of `cell` to work on: the current one when it holds the cell, else one that runs
  // the way asked (across when `across`), else the first.
  function entryFor(cell, across) {
    const own = cellEntries[cell];
    if (own.includes(current.entry)) {
      return current.entry;
    }
    const along = own.find(k => entries[k].across === across);
    return along !== undefined ? along : own[0];
  }

  function selectEntry(k) {
    const entryCells = entries[k].cells;
    const empty = entryCells.find(i => state.letters[i] === '');
    setCurrent(empty !== undefined ? empty : entryCells[0], k);
  }

  function selectCell(i) {
    const own = cellEntries[i];
    if (i === current.cell && own.length > 1) {
      // A second click on the cell turns to its other answer.
      setCurrent(i, own[(own.indexOf(current.entry) + 1) % own.length]);
    } else {
      setCurrent(i, entryFor(i, entries[current.entry].across));
    }
  }

  // Moves the current cell `by` cells along its answer; false at the answer's end.
  function step(by) {
    const entryCells = entries[current.entry].cells;
    const at = entryCells.indexOf(current.cell) + by;
    if (at < 0 || at >= entryCells.length) {
      return false;
    }
    current.cell = entryCells[at];
    return true;
  }

  function changed() {
    saveProgress();
    if (!state.solved && cells.every((c, i) => isRight(i, state.letters[i]))) {
      state.solved = true;
      marks.fill('ok');
      saveProgress();
      say(solvedNotice(), true);
    }
    render();
  }

  function write(i, letter) {
    state.letters[i] = letter;
    state.revealed[i] = false;
    marks[i] = '';
  }

  function type(key) {
    if (state.solved) {
      return;
    }
    let letter = key;
    if (pendingI && letter !== 'J') {
      step(1);  // the I stays a letter of its own
    }
    if (pendingI && letter === 'J') {
      letter = 'IJ';
    }
    pendingI = letter === 'I';
    write(current.cell, letter);
    if (!pendingI) {
      step(1);
    }
    changed();
  }

  function erase(back) {
    if (state.solved) {
      return;
    }
    pendingI = false;
    if (back && state.letters[current.cell] === '' && !step(-1)) {
      return;
    }
    write(current.cell, '');
    changed();
  }

  // Moves to the next letter cell in a direction of the grid, over clue cells.
  function moveInGrid(dx, dy) {
    const c = cells[current.cell];
    for (let x = c.x + dx, y = c.y + dy; x >= 0 && y >= 0 && x < gridWidth && y < gridHeight;
      x += dx, y += dy) {
      const i = cellAt.get(y * gridWidth + x);
      if (i !== undefined) {
        setCurrent(i, entryFor(i, dx !== 0));
        return;
      }
    }
  }

  function nextEntry(by) {
    selectEntry((current.entry + by + entries.length) % entries.length);
  }

  function check() {
    let wrong = 0;
    let filled = 0;
    cells.forEach((c, i) => {
      if (state.letters[i] !== '') {
        filled += 1;
        marks[i] = isRight(i, state.letters[i]) ? 'ok' : 'error';
        wrong += marks[i] === 'error' ? 1 : 0;
      }
    });
    render();
    if (!state.solved) {
      say(filled === 0 ? 'No letters to check yet.'
        : wrong === 0 ? 'Every letter so far is right.'
          : (wrong === 1 ? '1 letter is' : wrong + ' letters are') + ' wrong.');
    }
  }

  function reveal(which) {
    if (state.solved) {
      return;
    }
    which.forEach(i => {
      const right = rightLetter(i);
      if (state.letters[i] !== right) {
        // A letter the player had right stays the player's.
        write(i, right);
        state.revealed[i] = true;
      }
      marks[i] = '';
    });
    pendingI = false;
  }

  function restart() {
    if (!window.confirm('Empty the grid and start the clock again?')) {
      return;
    }
    state.letters.fill('');
    state.revealed.fill(false);
    state.seconds = 0;
    state.solved = false;
    marks.fill('');
    say('');
    showTime();
    saveProgress();
    selectEntry(0);
  }

  // ---- input ----

  // The letter a key types: a to z as A to Z (only those change case), or a letter of the
  // puzzle's own; null for any other key.
  function letterOf(key) {
    if (key.length !== 1) {
      return null;
    }
    const upper = key >= 'a' && key <= 'z' ? key.toUpperCase() : key;
    return data.letters.includes(upper) ? upper : null;
  }

  const arrows = {
    ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1],
  };

  // Keys for the grid; true when the key was used.
  function gridKey(event) {
    const key = event.key;
    if (key === 'Tab') {
      if (tabLeaves) {
        tabLeaves = false;
        return false;
      }
      nextEntry(event.shiftKey ? -1 : 1);
    } else if (key === 'Escape') {
      tabLeaves = true;
    } else if (arrows[key]) {
      moveInGrid(...arrows[key]);
    } else if (key === 'PageDown' || key === 'PageUp') {
      nextEntry(key === 'PageDown' ? 1 : -1);
    } else if (key === 'Home' || key === 'End') {
      const entryCells = entries[current.entry].cells;
      setCurrent(key === 'Home' ? entryCells[0] : entryCells[entryCells.length - 1],
        current.entry);
    } else {
      return typingKey(event);
    }
    if (key !== 'Escape') {
      tabLeaves = false;
    }
    return true;
  }

  // Letters and erasing, wherever the focus is but in a field.
  function typingKey(event) {
    const key = event.key;
    if (key === 'Backspace' || key === 'Delete') {
      erase(key === 'Backspace');
    } else if (key === ' ' && event.target === grid) {
      if (!state.solved) {
        pendingI = false;
        write(current.cell, '');
        step(1);
        changed();
      }
    } else {
      const letter = letterOf(key);
      if (letter === null) {
        return false;
      }
      type(letter);
    }
    return true;
  }

  document.addEventListener('keydown', event => {
    if (event.ctrlKey || event.metaKey || event.altKey || event.isComposing) {
      return;
    }
    const used = event.target === grid ? gridKey(event) : typingKey(event);
    if (used) {
      event.preventDefault();
    }
  });

  // A point of the page in the board's pixels.
  function boardPoint(event) {
    const r = grid.getBoundingClientRect();
    return [(event.clientX - r.left) * boardWidth / r.width,
      (event.clientY - r.top) * boardHeight / r.height];
  }
  const inside = (rect, [x, y]) => x >= rect[0] && x < rect[2] && y >= rect[1] && y < rect[3];

  grid.addEventListener('click', event => {
    const point = boardPoint(event);
    const cell = cells.findIndex(c => inside(c.rect, point));
    if (cell >= 0) {
      selectCell(cell);
      return;
    }
    for (const c of data.clueCells) {
      const band = c.bands.find(b => inside(b.rect, point));
      if (band) {
        selectEntry(band.entry);
        return;
      }
    }
    const box = data.word.find(b => inside(b.rect, point));
    if (box) {
      selectCell(box.cell);
    }
  });

  // Buttons keep the focus where it is (the grid), so typing goes on after a click.
  document.querySelectorAll('.toolbar button, .keyboard').forEach(element => {
    element.addEventListener('mousedown', event => event.preventDefault());
  });
  document.getElementById('check').addEventListener('click', check);
  document.getElementById('reveal-letter').addEventListener('click', () => {
    reveal([current.cell]);
    step(1);
    changed();
  });
  document.getElementById('reveal-answer').addEventListener('click', () => {
    reveal(entries[current.entry].cells);
    changed();
  });
  document.getElementById('restart').addEventListener('click', restart);

  // The on-screen keyboard: the letters, the puzzle's own ones, erasing and the next answer.
  function buildKeyboard() {
    const keyboard = document.getElementById('keyboard');
    const extra = data.letters.filter(letter => letter.length === 1 && !(letter >= 'A' &&
      letter <= 'Z'));
    const rowsOfKeys = [
      [...'QWERTYUIOP'],
      [...'ASDFGHJKL'],
      [{ label: '\u25C0', name: 'Previous answer', act: () => nextEntry(-1) }, ...'ZXCVBNM',
        ...extra,
        { label: '\u232B', name: 'Erase', act: () => erase(true) },
        { label: '\u25B6', name: 'Next answer', act: () => nextEntry(1) }],
    ];
    rowsOfKeys.forEach(keys => {
      const row = div('keys', keyboard);
      keys.forEach(key => {
        const button = document.createElement('button');
        button.type = 'button';
        if (typeof key === 'string') {
          button.textContent = key;
          button.addEventListener('click', () => type(key));
        } else {
          button.textContent = key.label;
          button.className = 'wide';
          button.setAttribute('aria-label', key.name);
          button.addEventListener('click', key.act);
        }
        row.appendChild(button);
      });
    });
  }

  // ---- the clock ----

  setInterval(() => {
    if (state.solved || document.visibilityState !== 'visible') {
      return;
    }
    state.seconds += 1;
    showTime();
    if (state.seconds % 5 === 0) {
      saveProgress();
    }
  }, 1000);
  document.addEventListener('visibilitychange', saveProgress);
  window.addEventListener('pagehide', saveProgress);

  // ---- start ----

  loadProgress();
  buildKeyboard();
  showTime();
  if (state.solved) {
    marks.fill('ok');
    say(solvedNotice(), true);
  }
  selectEntry(0);
})();
