// The page server from the command line: a bad port, a port in use or no built page give one
// clear line and a failing status, not a stack trace or a server that only answers 404.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from '../serve.mjs';

const SERVE = fileURLToPath(new URL('../serve.mjs', import.meta.url));

function serve(args) {
  return spawnSync(process.execPath, [SERVE, ...args], { encoding: 'utf8', timeout: 10000 });
}

test('refusals name their fault', async () => {
  const page = mkdtempSync(join(tmpdir(), 'zg-serve-'));
  const empty = mkdtempSync(join(tmpdir(), 'zg-serve-empty-'));
  writeFileSync(join(page, 'zingaroo.html'), '<!doctype html>');
  const busy = await startServer({ root: page, port: 0 });
  try {
    const cases = [
      { args: ['--port', 'abc', page], status: 2, says: /--port needs a port number/ },
      { args: ['--port', '70000', page], status: 2, says: /--port needs a port number/ },
      { args: [page, '--port'], status: 2, says: /--port needs a port number/ },
      { args: ['--port', '0', empty], status: 1, says: /no built page in .*build-web\.sh/ },
      { args: ['--port', String(busy.address().port), page], status: 1, says: /the port is in use/ },
    ];
    for (const c of cases) {
      const run = serve(c.args);
      assert.equal(run.status, c.status, `${c.args.join(' ')}: ${run.stderr}`);
      assert.match(run.stderr, c.says, c.args.join(' '));
      assert.doesNotMatch(run.stderr, /\n\s+at /, 'no stack trace');
    }
  } finally {
    busy.close();
    rmSync(page, { recursive: true });
    rmSync(empty, { recursive: true });
  }
});
