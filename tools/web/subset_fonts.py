#!/usr/bin/env python3
"""Cuts the browser build's fonts down to the characters the game's texts use.

    subset_fonts.py SOURCE_ROOT OUT_DIR

The page downloads its fonts before the first frame, and the full DejaVu faces are 1.5 MB of glyphs
the game never draws. Every character of the content's text files (the localization table, scenes,
templates), of the sources' texts (language names are written in the code) and printable ASCII is kept; the Chinese, Japanese and Korean fallback keeps only the
characters of those languages' columns and of the content. Writes DejaVuSans.ttf, DejaVuSans-Bold.ttf and
wqy-microhei.ttf into OUT_DIR (pyftsubset, Debian's fonttools).
"""
import csv
import pathlib
import subprocess
import sys

FONTS = pathlib.Path('/usr/share/fonts/truetype')
LATIN = [FONTS / 'dejavu/DejaVuSans.ttf', FONTS / 'dejavu/DejaVuSans-Bold.ttf']
CJK = FONTS / 'wqy/wqy-microhei.ttc'
CJK_COLUMNS = ('ZHT', 'ZHS', 'KO', 'JA')
# Kept whether or not a text file has them: the ellipsis of shortened text and the replacement character.
EXTRA = '…\ufffd'


def content_text(root: pathlib.Path) -> str:
    chars = set(chr(c) for c in range(0x20, 0x7f)) | set(EXTRA)
    files = [p for p in (root / 'data').rglob('*') if p.suffix in ('.json', '.csv', '.txt')]
    files += [p for d in ('engine', 'game', 'app') for p in (root / d).rglob('*') if p.suffix in ('.cpp', '.h')]
    for path in files:
        try:
            chars |= set(path.read_text(encoding='utf-8'))
        except UnicodeDecodeError as error:
            sys.exit(f'subset_fonts: {path}: not UTF-8 ({error})')
    return ''.join(sorted(c for c in chars if c.isprintable() or c == ' '))


def cjk_text(root: pathlib.Path) -> str:
    table = root / 'data/localization/export_Localization.csv'
    chars = set(content_text(root))
    with table.open(encoding='utf-8', newline='') as f:
        rows = csv.DictReader(f)
        missing = [c for c in CJK_COLUMNS if c not in (rows.fieldnames or [])]
        if missing:
            sys.exit(f'subset_fonts: {table}: no column {", ".join(missing)}')
        for row in rows:
            for column in CJK_COLUMNS:
                chars |= set(row[column] or '')
    return ''.join(sorted(c for c in chars if c.isprintable() or c == ' '))


def subset(font: pathlib.Path, text: str, out: pathlib.Path, extra=()):
    glyphs = out.with_suffix('.chars')
    glyphs.write_text(text, encoding='utf-8')
    subprocess.run(['pyftsubset', str(font), f'--text-file={glyphs}', f'--output-file={out}',
                    '--layout-features=*', '--no-hinting', '--desubroutinize', '--drop-tables+=FFTM', *extra], check=True)
    glyphs.unlink()


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: subset_fonts.py SOURCE_ROOT OUT_DIR')
    root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = content_text(root)
    for font in LATIN:
        subset(font, text, out / font.name)
    subset(CJK, cjk_text(root), out / 'wqy-microhei.ttf', ['--font-number=0'])


if __name__ == '__main__':
    main()
