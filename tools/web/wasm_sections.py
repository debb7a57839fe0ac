#!/usr/bin/env python3
"""Prints the size of each section of a WebAssembly file (code, data, names...), raw and brotli.

    wasm_sections.py FILE.wasm
"""
import subprocess
import sys

NAMES = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory', 6: 'global', 7: 'export',
         8: 'start', 9: 'element', 10: 'code', 11: 'data', 12: 'data count', 13: 'tag'}


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7f) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: wasm_sections.py FILE.wasm')
    data = open(sys.argv[1], 'rb').read()
    if data[:4] != b'\0asm':
        sys.exit(f'wasm_sections: {sys.argv[1]}: not a WebAssembly file')
    at = 8
    print(f'{"section":24} {"bytes":>10} {"brotli":>10}')
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        name = NAMES.get(kind, str(kind))
        if kind == 0:
            length, start = leb(data, body)
            name = 'custom ' + data[start:start + length].decode(errors='replace')
        packed = len(subprocess.run(['brotli', '-c', '-q', '11'], input=data[body:body + size], capture_output=True,
                                    check=True).stdout)
        print(f'{name:24} {size:10d} {packed:10d}')
        at = body + size


if __name__ == '__main__':
    main()
