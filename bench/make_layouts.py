#!/usr/bin/env python3
"""Writes the benchmark layouts (bench/data/*.plo) from the pictures below.

'#' is a clue cell, '.' a letter cell. The clue entries are derived the way the program derives
them; the script refuses a picture in which some letter cell lies in no slot, and writes the
layout without entries (loading a layout derives them anew). Run it again after changing a
picture: python3 bench/make_layouts.py
"""
import os
import sys

LAYOUTS = {
    "arrow_08x07": [
        "#.#.#.#.",
        "........",
        "#...#...",
        "...#....",
        "#.....#.",
        "..#.....",
        "#....#..",
    ],
    "arrow_12x10": [
        "#.#.#.#.#.#.",
        "....#...#...",
        "#......#....",
        "..#..#......",
        "#...#..#...#",
        "...#....##..",
        "##....##....",
        "..#..#....#.",
        "#....#......",
        "..#.....#...",
    ],
    "arrow_17x12": [
        "#.#.#.#.#.#.#.#.#",
        "....#...#.....#..",
        "#..#.....#...#...",
        "..#...#...##.....",
        "#......#....#..##",
        "....###..#...#...",
        "##.....#......#..",
        "......#....##...#",
        "#..#.#..#.#......",
        "..##.....#..#..#.",
        "#...#..#...#.....",
        "......#....#.....",
    ],
}


class Grid:
    def __init__(self, rows):
        self.rows = rows
        self.w = len(rows[0])
        self.h = len(rows)
        if any(len(r) != self.w for r in rows):
            raise ValueError("rows of unequal length")

    def legal(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def stop(self, x, y):
        return not self.legal(x, y) or self.rows[y][x] == "#"

    def count(self, x, y, dx, dy):
        n = 0
        while not self.stop(x, y):
            n += 1
            x += dx
            y += dy
        return n

    def slots(self):
        """(x, y, first cell, step, length) of every clue entry, as the program derives them."""
        result = []
        for y in range(self.h):
            for x in range(self.w):
                if self.rows[y][x] != "#":
                    continue
                r = self.count(x + 1, y, 1, 0)
                if r >= 2:
                    result.append(((x + 1, y), (1, 0), r))
                elif self.stop(x + 1, y - 1):
                    r = self.count(x + 1, y, 0, 1)
                    if r >= 2:
                        result.append(((x + 1, y), (0, 1), r))
                r = self.count(x, y + 1, 0, 1)
                if r >= 2:
                    result.append(((x, y + 1), (0, 1), r))
                elif not self.legal(x - 1, y + 1):
                    r = self.count(x, y + 1, 1, 0)
                    if r >= 2:
                        result.append(((x, y + 1), (1, 0), r))
        return result

    def uncovered(self):
        covered = set()
        for (fx, fy), (dx, dy), n in self.slots():
            for i in range(n):
                covered.add((fx + i * dx, fy + i * dy))
        return [(x, y) for y in range(self.h) for x in range(self.w)
                if self.rows[y][x] != "#" and (x, y) not in covered]


def json_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def layout_text(grid):
    """The document in the program's own layout: TAB indentation, CR LF, a byte-order mark."""
    lines = ["{",
             '\t"FieldWidth" : %d,' % grid.w,
             '\t"FieldHeight" : %d,' % grid.h,
             '\t"LineColor" : 0,',
             '\t"Rect" : {',
             '\t\t"Left" : 0,',
             '\t\t"Right" : 0,',
             '\t\t"Top" : 0,',
             '\t\t"Bottom" : 0',
             "\t},",
             '\t"Field" : [']
    for y, row in enumerate(grid.rows):
        lines.append("\t\t[")
        for x, c in enumerate(row):
            lines.append("\t\t\t{")
            lines.append('\t\t\t\t"CellChar" : %s,' % json_string(""))
            lines.append('\t\t\t\t"CellType" : %d' % (1 if c == "#" else 0))
            lines.append("\t\t\t}" + ("," if x + 1 < grid.w else ""))
        lines.append("\t\t]" + ("," if y + 1 < grid.h else ""))
    lines.append("\t]")
    lines.append("}")
    return "\ufeff" + "\r\n".join(lines) + "\r\n"


def main():
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
    os.makedirs(out_dir, exist_ok=True)
    for name, rows in LAYOUTS.items():
        grid = Grid(rows)
        missing = grid.uncovered()
        if missing:
            sys.exit("%s: letter cells in no slot: %s" % (name, missing))
        lengths = sorted(n for _, _, n in grid.slots())
        print("%s: %d x %d, %d slots, lengths %s" % (name, grid.w, grid.h, len(lengths), lengths))
        with open(os.path.join(out_dir, name + ".plo"), "w", encoding="utf-8", newline="") as f:
            f.write(layout_text(grid))


if __name__ == "__main__":
    main()
