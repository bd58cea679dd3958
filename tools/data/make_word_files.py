#!/usr/bin/env python3
"""Writes each game's shipped text file, src/games/<game>/content/<name>.txt (UTF-8, one line a
line, as people edit it), into content/files/<name>.txt as the program ships it: in the
Windows-1253 code page with CR LF line endings, under the folder the command line names, laid
out like the work tree (by default the work tree itself).

The word search reads one word a line, capital letters without accents, 2 to 9 letters (a row
of the board has room for nine), and only the first ten lines; words are placed in file order,
so the longest come first: a long word placed last may find no free row or column."""
import argparse
import glob
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
FILES = os.path.join('content', 'files')


def write(root, source):
    path = os.path.join(FILES, os.path.basename(source))
    with open(source, encoding='utf-8') as f:
        lines = f.read().splitlines()
    with open(os.path.join(root, path), 'w', encoding='cp1253', newline='\r\n') as f:
        for line in lines:
            f.write(line + '\n')
    print(path)


if __name__ == '__main__':
    parser = argparse.ArgumentParser(description="Writes the games' shipped text files.")
    parser.add_argument('folder', nargs='?', default=ROOT,
                        help='write into this folder, laid out like the work tree (default: the work tree)')
    root = os.path.abspath(parser.parse_args().folder)
    os.makedirs(os.path.join(root, FILES), exist_ok=True)
    for source in sorted(glob.glob(os.path.join(ROOT, 'src', 'games', '*', 'content', '*.txt'))):
        write(root, source)
