#!/usr/bin/env python3
"""Puts together the browser build's site: only what is served, ready for any static host.

    site.py SOURCE_ROOT BUILD_DIR SITE_DIR [--developer]

From the build folder (build/web) it takes the game (velmora.js, .wasm, .data), the font package
for Chinese, Japanese and Korean and the sounds' package (velmora-audio.js, .data), and names each after its content (velmora.3f2a9c1b0d.wasm), so a
host can keep them for a year and a new version never mixes with an old one. Beside them: index.html
(told the names, their decoded sizes and the version), the web manifest, the icons the art tool draws,
and the service worker that keeps this version's files for offline play. Every file but the PNGs
gets a brotli (.br) and a gzip (.gz) copy next to it; tools/web/serve.py (or any host set up the same
way, docs/web.md) sends those to browsers that take them.

--developer: the page also takes ?args=... from its address (tests and development only).
Prints the size of each file, raw / gzip / brotli.
"""
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

GAME = ['velmora.js', 'velmora.wasm', 'velmora.data', 'fonts-cjk.js', 'fonts-cjk.data', 'velmora-audio.js',
        'velmora-audio.data']
# Needed before the first frame for a language without the CJK font.
FIRST_FRAME = ['index.html', 'velmora.js', 'velmora.wasm', 'velmora.data']


def fail(text):
    sys.exit(f'site: {text}')


def versioned(name: str, data: bytes) -> str:
    stem, ext = name.rsplit('.', 1)
    return f'{stem}.{hashlib.sha256(data).hexdigest()[:10]}.{ext}'


def compress(path: pathlib.Path):
    data = path.read_bytes()
    with open(f'{path}.gz', 'wb') as out:
        out.write(gzip.compress(data, compresslevel=9, mtime=0))
    subprocess.run(['brotli', '--force', '--quality=11', f'--output={path}.br', str(path)], check=True)


def main():
    argv = [a for a in sys.argv[1:] if a != '--developer']
    developer = '--developer' in sys.argv[1:]
    if len(argv) != 3:
        fail('usage: site.py SOURCE_ROOT BUILD_DIR SITE_DIR [--developer]')
    source, build, site = (pathlib.Path(a) for a in argv)
    web = source / 'app/web'
    missing = [n for n in GAME if not (build / n).is_file()]
    if missing:
        fail(f'{build}: missing {", ".join(missing)} (build it first: scripts/web)')
    art = build / 'tools/art/velmora_art.js'
    if not art.is_file():
        fail(f'{art}: missing (the art tool draws the icons; scripts/web builds it)')

    if site.exists():
        shutil.rmtree(site)
    site.mkdir(parents=True)
    files = {}
    for name in GAME:
        data = (build / name).read_bytes()
        target = versioned(name, data)
        (site / target).write_bytes(data)
        files[name] = {'url': target, 'size': len(data)}
    version = hashlib.sha256(''.join(files[n]['url'] for n in GAME).encode()).hexdigest()[:10]

    subprocess.run(['node', '--no-experimental-fetch', str(art), '--icons', str(site / 'icons')], check=True,
                   stdout=subprocess.DEVNULL)
    icons = sorted(f'icons/{p.name}' for p in (site / 'icons').glob('*.png'))
    shutil.copy(web / 'manifest.webmanifest', site / 'manifest.webmanifest')

    page = (web / 'index.html').read_text(encoding='utf-8')
    marker = '/*@SITE@*/null'
    if marker not in page:
        fail(f'{web / "index.html"}: no {marker} to fill in')
    described = {'version': version, 'developer': developer, 'files': files}
    (site / 'index.html').write_text(page.replace(marker, json.dumps(described, sort_keys=True)), encoding='utf-8')

    kept = ['./', 'manifest.webmanifest'] + icons + [files[n]['url'] for n in GAME]
    worker = (web / 'sw.js').read_text(encoding='utf-8')
    for key, value in (('@VERSION@', version), ('@FILES@', json.dumps(kept))):
        if key not in worker:
            fail(f'{web / "sw.js"}: no {key} to fill in')
        worker = worker.replace(key, value)
    (site / 'sw.js').write_text(worker, encoding='utf-8')

    served = sorted(p for p in site.rglob('*') if p.is_file())
    for path in served:
        if path.suffix != '.png':
            compress(path)

    report = {}
    for path in served:
        name = str(path.relative_to(site))
        sizes = {'raw': path.stat().st_size}
        for ext, key in (('.gz', 'gzip'), ('.br', 'brotli')):
            packed = pathlib.Path(f'{path}{ext}')
            sizes[key] = packed.stat().st_size if packed.exists() else sizes['raw']
        report[name] = sizes
    (site.parent / f'{site.name}-sizes.json').write_text(json.dumps(report, indent=1, sort_keys=True))
    print(f'{"file":34} {"raw":>10} {"gzip":>10} {"brotli":>10}')
    for name, sizes in report.items():
        print(f'{name:34} {sizes["raw"]:10d} {sizes["gzip"]:10d} {sizes["brotli"]:10d}')
    first = [n if n == 'index.html' else files[n]['url'] for n in FIRST_FRAME]
    total = {k: sum(report[n][k] for n in first) for k in ('raw', 'gzip', 'brotli')}
    print(f'Before the first frame: {total["raw"] / 1e6:.2f} MB raw, {total["gzip"] / 1e6:.2f} MB gzip, '
          f'{total["brotli"] / 1e6:.2f} MB brotli ({site}{", developer" if developer else ""})')


if __name__ == '__main__':
    main()
