// Prints invoice HTML files to PDF with one warm headless Chromium, the way browser-based billing
// programs do, and writes the time of each print as JSON on stdout. pdf_bench runs it.
//
//   node print_invoices.mjs --chromium /usr/bin/chromium --modules DIR [--warmup 3] [--keep DIR]
//        invoice-10.html:40 invoice-60.html:30 ...
//
// --modules is the folder holding node_modules/playwright-core (kept out of the source tree);
// each FILE:COUNT prints FILE COUNT times after the warm-up prints; --keep writes the last PDF of
// each file there, to check what was printed. The page first opens the file itself, so that the
// fonts it names relative to itself load (an about:blank page may not read file:// fonts), as an
// app whose page comes from its own resources.
import { createRequire } from 'node:module';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';

function parseArgs(argv) {
  const opts = { chromium: '', modules: '', warmup: 3, keep: '', jobs: [] };
  for (let i = 0; i < argv.length; ++i) {
    const a = argv[i];
    const value = () => {
      if (i + 1 >= argv.length) throw new Error(`${a} needs a value`);
      return argv[++i];
    };
    if (a === '--chromium') opts.chromium = value();
    else if (a === '--modules') opts.modules = value();
    else if (a === '--warmup') opts.warmup = Number(value());
    else if (a === '--keep') opts.keep = value();
    else {
      const cut = a.lastIndexOf(':');
      const count = cut > 0 ? Number(a.slice(cut + 1)) : NaN;
      if (!Number.isInteger(count) || count < 1) throw new Error(`expected FILE:COUNT, got ${a}`);
      opts.jobs.push({ file: a.slice(0, cut), count });
    }
  }
  if (!opts.chromium || !opts.modules || opts.jobs.length === 0)
    throw new Error('usage: print_invoices.mjs --chromium PATH --modules DIR [--warmup N] [--keep DIR] FILE:COUNT...');
  if (!Number.isInteger(opts.warmup) || opts.warmup < 0) throw new Error('--warmup takes a whole number');
  return opts;
}

async function main() {
  const opts = parseArgs(process.argv.slice(2));
  // Resolved from the given folder, so the source tree never holds node_modules.
  const require = createRequire(path.join(path.resolve(opts.modules), 'package.json'));
  const { chromium } = require('playwright-core');
  const playwrightVersion = require('playwright-core/package.json').version;

  const browser = await chromium.launch({ executablePath: opts.chromium, headless: true });
  try {
    const page = await browser.newPage();
    const print = async (html) => {
      await page.setContent(html);
      return page.pdf({ format: 'A4', printBackground: true });
    };
    const results = [];
    for (const job of opts.jobs) {
      const html = readFileSync(job.file, 'utf8');
      await page.goto(pathToFileURL(path.resolve(job.file)).href);
      for (let i = 0; i < opts.warmup; ++i) await print(html);
      const ms = [];
      let pdf = null;
      for (let i = 0; i < job.count; ++i) {
        const start = performance.now();
        pdf = await print(html);
        ms.push(performance.now() - start);
      }
      if (opts.keep) writeFileSync(path.join(opts.keep, path.basename(job.file, '.html') + '.pdf'), pdf);
      results.push({ file: job.file, ms, pdfBytes: pdf.length });
    }
    process.stdout.write(JSON.stringify({ browser: browser.version(), playwright: playwrightVersion, results }) + '\n');
  } finally {
    await browser.close();
  }
}

main().catch((e) => {
  process.stderr.write(`print_invoices: ${e && e.stack ? e.stack : e}\n`);
  process.exit(1);
});
