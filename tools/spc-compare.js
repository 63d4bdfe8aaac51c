#!/usr/bin/env node
// Compares what trelvo-convert writes for Galactic SPC files with what the independent reader
// spc-parser (npm) reads from them. A test-time tool, not run by CI; spc-parser stays outside the
// project:
//
//   mkdir -p /tmp/spcpeer && (cd /tmp/spcpeer && npm init -y && npm install spc-parser)
//   NODE_PATH=/tmp/spcpeer/node_modules node tools/spc-compare.js --make /tmp/spc-cases
//   NODE_PATH=/tmp/spcpeer/node_modules node tools/spc-compare.js build/trelvo-convert \
//       /tmp/spc-cases/*.spc ../shared/samples-beyond/spc/*.spc
//
// "--make DIR" writes one synthetic file for each kind of SPC file the reader takes. Otherwise
// each file is converted in a scratch copy and every subfile's X and Y values are compared
// with spc-parser's, to the digits Trelvo writes (7 significant digits for Singles).
//
// Known differences: spc-parser takes a subfile exponent of 0 for the file's exponent, where
// Trelvo scales by the subfile's own (the real m_evenz.spc shows the subfile's is right); and
// spc-parser lists the points of a spectrum whose X values fall in reverse order.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

// ---- synthetic files -------------------------------------------------------------------------

function header512(flags, exp, npts, first, last, nsub) {
  const b = Buffer.alloc(512);
  b.writeUInt8(flags, 0);
  b.writeUInt8(0x4b, 1);
  b.writeInt8(exp, 3);
  b.writeInt32LE(npts, 4);
  b.writeDoubleLE(first, 8);
  b.writeDoubleLE(last, 16);
  b.writeInt32LE(nsub, 24);
  b.writeUInt32LE((2003 << 20) | (2 << 16) | (7 << 11) | (9 << 6) | 5, 32);
  return b;
}

function subheader(exp, z, npts) {
  const b = Buffer.alloc(32);
  b.writeInt8(exp, 1);
  b.writeFloatLE(z, 4);
  b.writeFloatLE(z + 0.5, 8);
  b.writeInt32LE(npts, 16);
  return b;
}

function floats(values) {
  const b = Buffer.alloc(4 * values.length);
  values.forEach((v, i) => b.writeFloatLE(v, 4 * i));
  return b;
}

// Y values stored as integers of the given width, scaled by 2^exp / 2^(8 x width).
function integers(values, exp, width, highWordFirst = false) {
  const b = Buffer.alloc(width * values.length);
  values.forEach((v, i) => {
    const stored = Math.round(v * 2 ** (8 * width - exp));
    if (width === 2) b.writeInt16LE(stored, 2 * i);
    else if (!highWordFirst) b.writeInt32LE(stored, 4 * i);
    else {
      const w = Buffer.alloc(4);
      w.writeInt32LE(stored, 0);
      b.writeUInt16LE(w.readUInt16LE(2), 4 * i);
      b.writeUInt16LE(w.readUInt16LE(0), 4 * i + 2);
    }
  });
  return b;
}

function spectrum(n, seed) {
  return Array.from({ length: n }, (_, k) => Math.sin(0.7 * k + seed) * 1000 + seed);
}

function labCalc(flags, exp, npts, first, last, subfiles) {
  const b = Buffer.alloc(224);
  b.writeUInt8(flags, 0);
  b.writeUInt8(0x4d, 1);
  b.writeInt16LE(exp, 2);
  b.writeFloatLE(npts, 4);
  b.writeFloatLE(first, 8);
  b.writeFloatLE(last, 12);
  b.writeUInt16LE(1995, 18);
  b.writeUInt8(11, 20);
  b.writeUInt8(23, 21);
  b.writeUInt8(14, 22);
  b.writeUInt8(2, 23);
  const width = flags & 1 ? 2 : 4;
  const parts = [b];
  subfiles.forEach((y, i) => {
    parts.push(subheader(0, i, 0), integers(y, exp, width, width === 4));
  });
  return Buffer.concat(parts);
}

function makeCases(dir) {
  fs.mkdirSync(dir, { recursive: true });
  const n = 9;
  const write = (name, parts) => fs.writeFileSync(path.join(dir, name), Buffer.concat(parts));
  // single spectra
  write('s_labels32.spc', [header512(32, 16, n, 400, 4000, 1), subheader(16, 0, 0),
    integers(spectrum(n, 1), 16, 4)]);
  write('s_y16.spc', [header512(1, 12, n, 10, 50, 1), subheader(12, 0, 0),
    integers(spectrum(n, 2).map((v) => v / 2), 12, 2)]);
  const xs = spectrum(n, 3).map((v, k) => k * 1.25 + 0.5);
  write('s_xy16.spc', [header512(129, 12, n, 0, 0, 1), floats(xs), subheader(12, 0, 0),
    integers(spectrum(n, 3).map((v) => v / 2), 12, 2)]);
  // one spectrum as a subfile of its own X values (flags 64 and 128 without 4): Singles,
  // 32-bit and, with axis labels, 16-bit Y values
  const ownX = Array.from({ length: 7 }, (_, k) => 42 + k * k);
  write('s_xyxy_float.spc', [header512(0xc0, -128, 0, 42, 78, 1), subheader(-128, 0, 7),
    floats(ownX), floats(spectrum(7, 6))]);
  write('s_xyxy32.spc', [header512(0xc0, 14, 0, 42, 78, 1), subheader(14, 0, 7),
    floats(ownX), integers(spectrum(7, 7), 14, 4)]);
  write('s_xyxy16.spc', [header512(0xe1, 15, 0, 42, 78, 1), subheader(15, 0, 7),
    floats(ownX), integers(spectrum(7, 8).map((v) => v / 4), 15, 2)]);
  // multifiles: even X with Z in order, random and uneven; one X array; an X array each
  for (const [name, flags] of [['m_yy.spc', 4], ['m_yy_random.spc', 12],
    ['m_yy_uneven.spc', 20], ['m_yy16.spc', 5]]) {
    const parts = [header512(flags, 0, n, 1000, 200, 3)];
    for (let i = 0; i < 3; ++i) {
      const e = 13 + i;
      parts.push(subheader(e, i * 1.5, 0),
        flags & 1 ? integers(spectrum(n, i).map((v) => v / 8), e, 2)
          : integers(spectrum(n, i), e, 4));
    }
    write(name, parts);
  }
  {
    const parts = [header512(4, -128, n, 5, 13, 2)];
    for (let i = 0; i < 2; ++i) parts.push(subheader(-128, i, 0), floats(spectrum(n, i)));
    write('m_yy_float.spc', parts);
  }
  {
    const parts = [header512(132, -128, n, 0, 0, 3), floats(xs)];
    for (let i = 0; i < 3; ++i) parts.push(subheader(-128, 10 * i, 0), floats(spectrum(n, i)));
    write('m_xyy.spc', parts);
  }
  for (const withDirectory of [false, true]) {
    const parts = [];
    let at = 512;
    const entries = [];
    for (let i = 0; i < 3; ++i) {
      const m = 4 + 3 * i;
      const x = Array.from({ length: m }, (_, k) => 100 * i + k * k);
      const sub = Buffer.concat([subheader(-128, i + 0.25, m), floats(x),
        floats(spectrum(m, i))]);
      entries.push([at, sub.length, i + 0.25]);
      at += sub.length;
      parts.push(sub);
    }
    const dir = Buffer.alloc(12 * entries.length);
    entries.forEach(([pos, size, z], i) => {
      dir.writeInt32LE(pos, 12 * i);
      dir.writeInt32LE(size, 12 * i + 4);
      dir.writeFloatLE(z, 12 * i + 8);
    });
    const head = header512(196, -128, withDirectory ? at : 0, 0, 0, 3);
    write(withDirectory ? 'm_xyxy_directory.spc' : 'm_xyxy.spc',
      withDirectory ? [head, ...parts, dir] : [head, ...parts]);
  }
  // the old LabCalc format, one spectrum and three, 32 and 16 bits
  fs.writeFileSync(path.join(dir, 'o_labcalc.spc'), labCalc(0, 14, n, 300, 700,
    [spectrum(n, 4)]));
  fs.writeFileSync(path.join(dir, 'o_labcalc_multi.spc'), labCalc(4, 14, n, 300, 700,
    [spectrum(n, 1), spectrum(n, 2), spectrum(n, 3)]));
  fs.writeFileSync(path.join(dir, 'o_labcalc16.spc'), labCalc(1, 12, n, 2.5, 4.5,
    [spectrum(n, 5).map((v) => v / 2)]));
}

// ---- comparison ------------------------------------------------------------------------------

function readOdf(file) {
  return fs.readFileSync(file, 'latin1').split('\r\n').filter((l) => l.length > 0)
    .map((l) => [Number(l.slice(0, 19)), Number(l.slice(19))]);
}

function close(a, b) {
  if (a === b) return true;
  return Math.abs(a - b) <= 1e-6 * Math.max(Math.abs(a), Math.abs(b)) + 1e-30;
}

function compare(convert, file, parse) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'spc-compare-'));
  const name = path.basename(file);
  fs.copyFileSync(file, path.join(work, name));
  try {
    execFileSync(convert, [name], { cwd: work, stdio: 'pipe' });
  } catch (e) {
    return [`${name}: trelvo-convert failed: ${String(e.stderr).trim()}`];
  }
  const spectra = parse(fs.readFileSync(file)).spectra;
  const base = name.slice(0, -4);
  const problems = [];
  spectra.forEach((sp, i) => {
    const odf = path.join(work, spectra.length > 1 ? `${base}_${i + 1}.odf` : `${base}.odf`);
    if (!fs.existsSync(odf)) {
      problems.push(`${name}: subfile ${i + 1}: no ${path.basename(odf)}`);
      return;
    }
    let rows = readOdf(odf);
    const x = Array.from(sp.variables.x.data);
    const y = Array.from(sp.variables.y.data);
    if (rows.length > 1 && rows[0][0] > rows[rows.length - 1][0]) rows = rows.reverse();
    if (rows.length !== x.length) {
      problems.push(`${name}: subfile ${i + 1}: ${rows.length} points, spc-parser ${x.length}`);
      return;
    }
    const bad = rows.findIndex(([tx, ty], k) => !close(tx, x[k]) || !close(ty, y[k]));
    if (bad >= 0) {
      problems.push(`${name}: subfile ${i + 1}, point ${bad + 1}: Trelvo ${rows[bad]}, ` +
        `spc-parser ${x[bad]},${y[bad]}`);
    }
  });
  const extra = path.join(work, `${base}_${spectra.length + 1}.odf`);
  if (spectra.length > 1 && fs.existsSync(extra)) problems.push(`${name}: more subfiles`);
  fs.rmSync(work, { recursive: true, force: true });
  return problems.length ? problems : [`${name}: ${spectra.length} spectra agree`];
}

const args = process.argv.slice(2);
if (args[0] === '--make') {
  makeCases(args[1]);
} else if (args.length >= 2) {
  const { parse } = require('spc-parser');
  let failed = false;
  for (const file of args.slice(1)) {
    for (const line of compare(path.resolve(args[0]), file, parse)) {
      if (!line.endsWith('agree')) failed = true;
      console.log(line);
    }
  }
  process.exit(failed ? 1 : 0);
} else {
  console.error('usage: spc-compare.js --make DIR | spc-compare.js TRELVO_CONVERT FILE.spc...');
  process.exit(2);
}
