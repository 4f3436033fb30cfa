#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Puts the SPDX licence line at the top of every source file of ours that
lacks it, or, with --check, lists those files and fails."""

import pathlib
import subprocess
import sys

LICENCE = 'SPDX-License-Identifier: GPL-3.0-or-later'
COMMENT = {'.cpp': '// ', '.h': '// ', '.sh': '# ', '.py': '# ', '.cmake': '# ', '.txt': '# '}


def sources(root):
    listed = subprocess.run(['git', '-C', str(root), 'ls-files'], capture_output=True, text=True, check=True)
    for name in listed.stdout.splitlines():
        path = root / name
        if path.suffix in COMMENT and (path.suffix != '.txt' or path.name == 'CMakeLists.txt'):
            yield path


def with_licence(text, prefix):
    line = prefix + LICENCE + '\n'
    lines = text.splitlines(keepends=True)
    # After a script's interpreter line; before everything else.
    at = 1 if lines and lines[0].startswith('#!') else 0
    return ''.join(lines[:at]) + line + ''.join(lines[at:])


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    check = '--check' in sys.argv[1:]
    missing = []
    for path in sources(root):
        text = path.read_text(encoding='utf-8')
        if LICENCE in '\n'.join(text.splitlines()[:3]):
            continue
        missing.append(path.relative_to(root))
        if not check:
            path.write_text(with_licence(text, COMMENT[path.suffix]), encoding='utf-8')
    if check and missing:
        print('without the SPDX licence line:', *missing, sep='\n  ')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
