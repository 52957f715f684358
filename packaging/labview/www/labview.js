// The lab view: the running firing from status.json and the firing records
// from records/, read-only. Every name and text from the furnace or a record
// goes into the page as text (textContent), never as markup; every file read
// is bounded in size and parsed with limits, so a huge or broken record only
// shows as such.
'use strict';

(function () {
  const STATUS_URL = 'status.json';
  const RECORDS_URL = 'records/';
  const POLL_MS = 5000;
  const MAX_STATUS_BYTES = 256 * 1024;
  const MAX_RECORD_BYTES = 4 * 1024 * 1024;
  const MAX_ROWS = 100000;
  const MAX_FIELD = 256;
  const MAX_CHART_POINTS = 800;
  const PAGE_SIZE = 20;
  const NAME_PATTERN = /^firing-[0-9]{1,12}\.csv$/;

  const TEXTS = {
    de: {
      title: 'Laboransicht', live: 'Laufender Brennvorgang', program: 'Programm', step: 'Schritt',
      set: 'Soll', actual: 'Ist', left: 'Restzeit', end: 'Ende', lastResult: 'Letztes Ergebnis',
      records: 'Brennprotokolle', more: 'Weitere', footer: 'Nur lesen. Für das eigene Netz des Labors.',
      running: 'Der Ofen brennt.', idle: 'Kein Brennvorgang.', offline: 'Keine Verbindung zum Ofen.',
      stepOf: 'Schritt {0} von {1}', serial: 'Seriennummer {0}', none: 'Keine Brennprotokolle.',
      loading: 'Wird geladen …', download: 'CSV herunterladen', errors: 'Fehler', noErrors: 'Keine Fehler',
      unreadable: 'Nicht lesbar', tooLarge: 'Zu groß zum Anzeigen', damaged: 'Unvollständig gelesen',
      result: 'Ergebnis', start: 'Beginn', duration: 'Dauer', minutes: '{0} min', chartSet: 'Soll', chartActual: 'Ist',
      steps: { predrying: 'Vortrocknen', heating: 'Aufheizen', cooling: 'Abkühlen', holding: 'Halten', 'final cooling': 'Abkühlen' },
      results: { completed: 'Abgeschlossen', failed: 'Fehlgeschlagen', stopped: 'Abgebrochen', 'no result': 'Ohne Ergebnis',
        'link lost': 'Verbindung verloren', interrupted: 'Unterbrochen', '': 'Läuft' }
    },
    en: {
      title: 'Lab view', live: 'Running firing', program: 'Program', step: 'Step',
      set: 'Set', actual: 'Actual', left: 'Time left', end: 'End', lastResult: 'Last result',
      records: 'Firing records', more: 'More', footer: 'Read-only. For the lab\'s own network.',
      running: 'The furnace is firing.', idle: 'No firing.', offline: 'No connection to the furnace.',
      stepOf: 'Step {0} of {1}', serial: 'Serial number {0}', none: 'No firing records.',
      loading: 'Loading …', download: 'Download CSV', errors: 'Errors', noErrors: 'No errors',
      unreadable: 'Unreadable', tooLarge: 'Too large to show', damaged: 'Read in part',
      result: 'Result', start: 'Start', duration: 'Duration', minutes: '{0} min', chartSet: 'Set', chartActual: 'Actual',
      steps: { predrying: 'Pre-drying', heating: 'Heating', cooling: 'Cooling', holding: 'Holding', 'final cooling': 'Cooling' },
      results: { completed: 'Completed', failed: 'Failed', stopped: 'Stopped', 'no result': 'No result',
        'link lost': 'Link lost', interrupted: 'Interrupted', '': 'Running' }
    }
  };

  const params = new URLSearchParams(location.search);
  let chosenLanguage = params.get('lang') === 'en' || params.get('lang') === 'de' ? params.get('lang') : null;
  let language = chosenLanguage || 'de';
  let status = null;
  let recordNames = [];
  let shown = 0;
  let runningReadAt = 0;
  const RUNNING_RECORD_MS = 30000;
  const records = new Map(); // name -> parsed record, or {error}
  const $ = (id) => document.getElementById(id);
  const t = (key) => TEXTS[language][key];
  const format = (text, ...values) => text.replace(/\{(\d)\}/g, (m, i) => String(values[Number(i)]));
  const el = (tag, className, text) => {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined && text !== null) e.textContent = String(text);
    return e;
  };
  const clip = (value) => String(value === undefined || value === null ? '' : value).slice(0, MAX_FIELD);
  const isNum = (v) => typeof v === 'number' && isFinite(v);
  const temperature = (v) => (isNum(v) ? Math.round(v) + ' °C' : '–');

  // ---- Reading, bounded
  async function fetchText(url, limit) {
    const response = await fetch(url, { cache: 'no-store', credentials: 'omit' });
    if (!response.ok) throw new Error('HTTP ' + response.status);
    const length = Number(response.headers.get('Content-Length'));
    if (isFinite(length) && length > limit) throw new RangeError('too large');
    const text = await response.text();
    if (text.length > limit) throw new RangeError('too large');
    return text;
  }

  // One CSV line after another (RFC 4180 quoting), at most MAX_ROWS rows and
  // MAX_FIELD characters a field; a quote never closed ends the text.
  function parseCsv(text) {
    const rows = [];
    let row = [], field = '', quoted = false, i = 0;
    const n = text.length;
    const push = () => { row.push(field.length > MAX_FIELD ? field.slice(0, MAX_FIELD) : field); field = ''; };
    while (i < n && rows.length < MAX_ROWS) {
      const c = text[i];
      if (quoted) {
        if (c === '"') {
          if (text[i + 1] === '"') { field += '"'; i += 2; continue; }
          quoted = false; i++; continue;
        }
        if (field.length <= MAX_FIELD) field += c;
        i++; continue;
      }
      if (c === '"' && field === '') { quoted = true; i++; continue; }
      if (c === ',') { push(); i++; continue; }
      if (c === '\r') { i++; continue; }
      if (c === '\n') { push(); rows.push(row); row = []; i++; continue; }
      if (field.length <= MAX_FIELD) field += c;
      i++;
    }
    // A last row without its line break was cut short: left out, like the panel does.
    return rows;
  }

  // The record's documented header and rows; keys and row kinds it does not
  // know are skipped (later versions add some).
  function parseRecord(text) {
    const rows = parseCsv(text);
    if (!rows.length || rows[0][0] !== 'furnacepanel firing record' || !/^[0-9]{1,4}$/.test(rows[0][1] || ''))
      throw new Error('no record');
    const r = { version: Number(rows[0][1]), program: '', material: '', unit: 'C', segments: [], start: '', end: '',
      duration: null, result: '', serial: '', samples: [], errors: [], events: [], damaged: false };
    // From version 2 on, a field a spreadsheet would run as a formula (and one
    // that begins with ') carries one ' in front: taken off here, as the panel does.
    if (r.version >= 2)
      for (const row of rows)
        for (let c = 0; c < row.length; c++)
          if (row[c].charAt(0) === "'") row[c] = row[c].slice(1);
    let i = 1;
    for (; i < rows.length; i++) {
      // The end, duration and result lines are padded to a fixed width (so that
      // a full card can still take them in place).
      const key = rows[i][0];
      const value = key === 'end' || key === 'duration_s' || key === 'result' || key === 'notice'
        ? String(rows[i][1] || '').trim() : rows[i][1];
      if (key === 'kind') { i++; break; }
      if (key === 'program') r.program = clip(value);
      else if (key === 'material') r.material = clip(value);
      else if (key === 'unit') r.unit = clip(value);
      else if (key === 'start') r.start = clip(value);
      else if (key === 'end') r.end = clip(value);
      else if (key === 'duration_s' && /^[0-9]+$/.test(value || '')) r.duration = Number(value);
      else if (key === 'result') r.result = clip(value);
      else if (key === 'segment' && r.segments.length < 100) r.segments.push(rows[i].slice(1, 5).map(Number));
      else if (/^serial/.test(key || '')) r.serial = clip(value);
    }
    for (; i < rows.length; i++) {
      const row = rows[i];
      const s = Number(row[1]);
      if (!isFinite(s)) continue;
      if (row[0] === 'sample') {
        const actual = row[2] === '' ? NaN : Number(row[2]);
        const set = row[3] === '' ? NaN : Number(row[3]);
        r.samples.push([s, actual, set]);
      } else if (row[0] === 'error') {
        if (r.errors.length < 500) r.errors.push([s, clip(row[4])]);
      } else if (row[0] === 'step' || row[0] === 'door') {
        if (r.events.length < 2000) r.events.push([s, row[0], clip(row[4])]);
      }
    }
    if (rows.length >= MAX_ROWS) r.damaged = true;
    return r;
  }

  // ---- The chart: set (dashed) against actual, as inline SVG
  function chart(samples, className) {
    const NS = 'http://www.w3.org/2000/svg';
    const W = 640, H = 260, L = 44, R = 8, T = 10, B = 24;
    const svg = document.createElementNS(NS, 'svg');
    svg.setAttribute('viewBox', `0 0 ${W} ${H}`);
    svg.setAttribute('class', className || 'curve');
    svg.setAttribute('role', 'img');
    const good = samples.filter((p) => isNum(p[0]) && (isNum(p[1]) || isNum(p[2])));
    let step = Math.max(1, Math.ceil(good.length / MAX_CHART_POINTS));
    const points = good.filter((p, i) => i % step === 0 || i === good.length - 1);
    const maxS = Math.max(60, ...points.map((p) => p[0]));
    const temps = points.flatMap((p) => [p[1], p[2]]).filter(isNum);
    const maxT = Math.max(100, Math.ceil(Math.max(0, ...temps) / 100) * 100);
    const x = (s) => (L + (s / maxS) * (W - L - R)).toFixed(1);
    const y = (v) => (T + (1 - v / maxT) * (H - T - B)).toFixed(1);
    // The scale, for whoever reads the curve back (x = L + s / maxS · (W − L − R)).
    svg.setAttribute('data-max-s', String(maxS));
    svg.setAttribute('data-max-t', String(maxT));
    const line = (x1, y1, x2, y2) => {
      const l = document.createElementNS(NS, 'line');
      l.setAttribute('class', 'axis');
      [['x1', x1], ['y1', y1], ['x2', x2], ['y2', y2]].forEach(([k, v]) => l.setAttribute(k, v));
      svg.appendChild(l);
    };
    const label = (text, px, py, anchor) => {
      const e = document.createElementNS(NS, 'text');
      e.setAttribute('x', px); e.setAttribute('y', py);
      if (anchor) e.setAttribute('text-anchor', anchor);
      e.textContent = text;
      svg.appendChild(e);
    };
    line(L, T, L, H - B); line(L, H - B, W - R, H - B);
    for (let v = 0; v <= maxT; v += maxT / 4) { line(L, y(v), W - R, y(v)); label(Math.round(v) + '°', L - 4, Number(y(v)) + 4, 'end'); }
    label(Math.round(maxS / 60) + ' min', W - R, H - 6, 'end');
    for (const [index, series] of [[2, 'set'], [1, 'actual']]) {
      const pl = document.createElementNS(NS, 'polyline');
      pl.setAttribute('class', series);
      pl.setAttribute('data-series', series);
      pl.setAttribute('points', points.filter((p) => isNum(p[index])).map((p) => x(p[0]) + ',' + y(p[index])).join(' '));
      const title = document.createElementNS(NS, 'title');
      title.textContent = series === 'set' ? t('chartSet') : t('chartActual');
      pl.appendChild(title);
      svg.appendChild(pl);
    }
    return svg;
  }

  // Which line is which: set dashed, actual solid.
  function legend() {
    const p = el('p', 'legend');
    p.appendChild(el('span', 'legend-set', t('chartSet')));
    p.appendChild(el('span', 'legend-actual', t('chartActual')));
    return p;
  }

  // ---- The running firing
  function showLive() {
    const s = status;
    const f = s && s.firing && typeof s.firing === 'object' ? s.firing : null;
    $('live-state').textContent = !s ? t('offline') : f && f.running ? t('running') : t('idle');
    $('serial').textContent = s && s.serial ? format(t('serial'), clip(s.serial)) : '';
    const set = (id, text) => { $(id).textContent = text === '' || text === null || text === undefined ? '–' : String(text); };
    if (!f) { ['live-program', 'live-step', 'live-set', 'live-actual', 'live-left', 'live-end', 'live-result'].forEach((id) => set(id, '')); $('live-chart').replaceChildren(); return; }
    set('live-program', clip(f.program));
    const stepName = t('steps')[f.step] || '';
    const n = isNum(f.segment) ? f.segment : 0, of = isNum(f.segments) ? f.segments : 0;
    set('live-step', f.running ? [stepName, n > 0 && of > 0 ? format(t('stepOf'), n, of) : ''].filter(Boolean).join(' · ') : '');
    set('live-set', f.running ? temperature(f.set_C) : '');
    set('live-actual', temperature(f.actual_C));
    set('live-left', f.running && isNum(f.remaining_min) ? format(t('minutes'), f.remaining_min) : '');
    set('live-end', f.running ? clip(f.end) : '');
    set('live-result', f.last_result
      ? (t('results')[f.last_result] || clip(f.last_result)) + (f.last_program ? ' · ' + clip(f.last_program) : '') : '');
    const samples = Array.isArray(f.samples) ? f.samples.slice(0, 5000).filter(Array.isArray) : [];
    $('live-chart').replaceChildren(...(f.running && samples.length ? [chart(samples, 'live'), legend()] : []));
  }

  // ---- The records
  function resultClass(result) { return 'result-' + String(result || 'open').replace(/[^a-z]+/g, '-'); }

  function renderRecord(li, name) {
    const r = records.get(name);
    const head = li.querySelector('.record-head');
    head.replaceChildren();
    head.appendChild(el('span', 'file', name));
    if (!r) { head.appendChild(el('span', 'loading', t('loading'))); return; }
    if (r.error) { head.appendChild(el('span', 'problem', r.error === 'large' ? t('tooLarge') : t('unreadable'))); }
    else {
      head.appendChild(el('span', 'program', r.program));
      head.appendChild(el('span', 'start', r.start));
      head.appendChild(el('span', 'result ' + resultClass(r.result), t('results')[r.result] || r.result));
      if (r.errors.length) head.appendChild(el('span', 'errors', t('errors') + ': ' + r.errors.length));
    }
    const body = li.querySelector('.record-body');
    if (!body) return;
    body.replaceChildren();
    if (r.error !== 'large' && !r.error) {
      const facts = el('dl', 'facts');
      const fact = (k, v) => { facts.appendChild(el('dt', null, k)); facts.appendChild(el('dd', null, v)); };
      fact(t('program'), r.program);
      fact(t('start'), r.start);
      fact(t('end'), r.end || '–');
      if (r.duration !== null) fact(t('duration'), format(t('minutes'), Math.round(r.duration / 60)));
      fact(t('result'), t('results')[r.result] || r.result);
      if (r.damaged) fact('!', t('damaged'));
      body.appendChild(facts);
      const chartBox = el('div', 'chart');
      chartBox.appendChild(chart(r.samples, 'record'));
      chartBox.appendChild(legend());
      body.appendChild(chartBox);
      body.appendChild(el('h3', null, t('errors')));
      if (r.errors.length) {
        const ul = el('ul', 'error-list');
        r.errors.forEach(([s, code]) => ul.appendChild(el('li', null, Math.floor(s / 60) + ' min: ' + code)));
        body.appendChild(ul);
      } else body.appendChild(el('p', null, t('noErrors')));
    }
    const a = el('a', 'download', t('download'));
    a.href = RECORDS_URL + encodeURIComponent(name);
    a.setAttribute('download', name);
    body.appendChild(a);
  }

  async function loadRecord(name) {
    if (records.has(name)) return;
    try {
      records.set(name, parseRecord(await fetchText(RECORDS_URL + encodeURIComponent(name), MAX_RECORD_BYTES)));
    } catch (e) {
      records.set(name, { error: e instanceof RangeError ? 'large' : 'unreadable' });
    }
  }

  function toggle(li, name, open) {
    let body = li.querySelector('.record-body');
    if (body && !open) { body.remove(); return; }
    if (!body) { body = el('div', 'record-body'); li.appendChild(body); }
    renderRecord(li, name);
  }

  async function showRecords() {
    const list = $('record-list');
    const wanted = recordNames.slice(0, shown);
    // One item per record, newest first; items of records gone are removed.
    const items = new Map([...list.children].map((li) => [li.dataset.file, li]));
    for (const [name, li] of items) if (!wanted.includes(name)) li.remove();
    let previous = null;
    for (const name of wanted) {
      let li = items.get(name);
      if (!li) {
        li = el('li', 'record');
        li.dataset.file = name;
        const head = el('button', 'record-head');
        head.type = 'button';
        head.addEventListener('click', () => toggle(li, name, !li.querySelector('.record-body')));
        li.appendChild(head);
      }
      if (previous ? previous.nextSibling !== li : list.firstChild !== li) list.insertBefore(li, previous ? previous.nextSibling : list.firstChild);
      previous = li;
      renderRecord(li, name);
    }
    $('records-state').textContent = recordNames.length ? '' : t('none');
    $('more').hidden = shown >= recordNames.length;
    // Their headers one after another, so that a slow card is not flooded.
    for (const name of wanted) {
      if (records.has(name)) continue;
      await loadRecord(name);
      const li = list.querySelector(`li[data-file="${name}"]`);
      if (li) renderRecord(li, name);
    }
    openFromAddress();
  }

  // #record=firing-000012.csv opens that record.
  function openFromAddress() {
    const m = /^#record=(firing-[0-9]{1,12}\.csv)$/.exec(location.hash);
    if (!m) return;
    const li = $('record-list').querySelector(`li[data-file="${m[1]}"]`);
    if (li && !li.querySelector('.record-body') && records.has(m[1])) toggle(li, m[1], true);
  }

  function applyLanguage() {
    document.documentElement.lang = language;
    document.title = t('title');
    document.querySelectorAll('[data-t]').forEach((e) => { e.textContent = t(e.dataset.t); });
    document.querySelectorAll('#languages button').forEach((b) => b.classList.toggle('active', b.dataset.lang === language));
    showLive();
    for (const li of $('record-list').children) renderRecord(li, li.dataset.file);
  }

  async function poll() {
    let next = null;
    try {
      const parsed = JSON.parse(await fetchText(STATUS_URL, MAX_STATUS_BYTES));
      next = parsed && typeof parsed === 'object' && !Array.isArray(parsed) ? parsed : null;
    } catch (e) {
      next = null;
    }
    status = next;
    if (!chosenLanguage && status && (status.language === 'en' || status.language === 'de') && status.language !== language) {
      language = status.language;
      applyLanguage();
    }
    showLive();
    const names = status && Array.isArray(status.records)
      ? status.records.filter((n) => typeof n === 'string' && NAME_PATTERN.test(n)).slice(0, 500) : recordNames;
    if (names.join() !== recordNames.join()) {
      // A record that changed (it was running) is read again.
      records.delete(names[0]);
      recordNames = names;
      shown = Math.max(shown, Math.min(PAGE_SIZE, names.length));
      await showRecords();
    } else if (status && status.firing && status.firing.running && recordNames.length
               && Date.now() - runningReadAt > RUNNING_RECORD_MS) {
      // The running firing's record grows (the panel writes it every 30 s).
      runningReadAt = Date.now();
      records.delete(recordNames[0]);
      await showRecords();
    }
    setTimeout(poll, POLL_MS);
  }

  document.querySelectorAll('#languages button').forEach((b) => b.addEventListener('click', () => {
    chosenLanguage = language = b.dataset.lang;
    applyLanguage();
  }));
  $('more').addEventListener('click', () => { shown = Math.min(recordNames.length, shown + PAGE_SIZE); showRecords(); });
  window.addEventListener('hashchange', openFromAddress);
  applyLanguage();
  poll();
})();
