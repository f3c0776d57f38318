#!/usr/bin/env python3
"""Write the example arrow-word layouts (examples/*.plo) from the pictures below.

'#' is a clue cell, '.' a letter cell. The clue entries are derived from the shape the way the
program derives them, and the file is written exactly as the program's "Save Layout" writes an
unfilled layout. A picture is refused unless every letter cell lies in one or two slots (at most
one across and one down), every clue cell starts at least one slot and every slot is 2 to 15
cells long.

    python3 tools/make_examples.py [--out examples]
"""

import argparse
import os
import sys

# Direction codes of a clue entry: 0 right, 1 down, 2 right then down, 3 down then right.
RIGHT, DOWN, RIGHT_DOWN, DOWN_RIGHT = 0, 1, 2, 3
MIN_SLOT, MAX_SLOT = 2, 15

LAYOUTS = {
    "arrow-08x07": [
        "#.#.#.#.",
        "..#.....",
        "#...#...",
        "..##...#",
        "#...#...",
        "...#....",
        "#...#...",
    ],
    "arrow-12x10": [
        "#.#.#.#.#.#.",
        "..#.....#.#.",
        "#......#...#",
        "..#..#......",
        "##....##..#.",
        "...#.....#..",
        "#...#...#..#",
        "...#..#..#..",
        "##..#....#..",
        "...#..#.....",
    ],
    "arrow-17x12": [
        "#.#.#.#.#.#.#.#.#",
        "....#...#.....#..",
        "#..#.....#...#...",
        "..#...#...##.....",
        "#......#....#..##",
        "....###..#...#...",
        "##.....#......#..",
        "......#....##...#",
        "#....#..#.#......",
        "..##.....#..#..#.",
        "#...#..#...#.....",
        "......#....#.....",
    ],
    "arrow-20x15": [
        "#.#.#.#.#.#.#.#.#.#.",
        "....#.........#.....",
        "#.......#..#.....#.#",
        "...#...##...##..#...",
        "##.#..#...#....#....",
        "..#..#...#...#...##.",
        "#...##....#..##....#",
        "...#....#..#..#.#...",
        "##....#....##..#....",
        "...#...#.#.....#..##",
        "#.....#...#..#...#..",
        "..#.#...#....##.....",
        "##...##.##.#....#...",
        "....#..#....#...#...",
        "#...#........#......",
    ],
}


class Grid:
    def __init__(self, name, rows):
        self.name, self.rows = name, rows
        self.w, self.h = len(rows[0]), len(rows)
        if any(len(r) != self.w for r in rows) or any(set(r) - {"#", "."} for r in rows):
            raise ValueError(f"{name}: rows of unequal length or unknown cells")

    def legal(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def is_clue(self, x, y):
        return self.legal(x, y) and self.rows[y][x] == "#"

    def stop(self, x, y):
        return not self.legal(x, y) or self.rows[y][x] == "#"

    def run(self, x, y, dx, dy):
        n = 0
        while not self.stop(x, y):
            n, x, y = n + 1, x + dx, y + dy
        return n

    def entries(self, x, y):
        """(direction, first cell, step, length) of the entries of the clue cell at (x, y)."""
        result = []
        r = self.run(x + 1, y, 1, 0)
        if r >= 2:
            result.append((RIGHT, (x + 1, y), (1, 0), r))
        elif self.stop(x + 1, y - 1):
            r = self.run(x + 1, y, 0, 1)
            if r >= 2:
                result.append((RIGHT_DOWN, (x + 1, y), (0, 1), r))
        r = self.run(x, y + 1, 0, 1)
        if r >= 2:
            result.append((DOWN, (x, y + 1), (0, 1), r))
        elif not self.legal(x - 1, y + 1):
            r = self.run(x, y + 1, 1, 0)
            if r >= 2:
                result.append((DOWN_RIGHT, (x, y + 1), (1, 0), r))
        return result

    def problems(self):
        found = []
        across, down = {}, {}
        for y in range(self.h):
            for x in range(self.w):
                if not self.is_clue(x, y):
                    continue
                entries = self.entries(x, y)
                if not entries:
                    found.append(f"clue cell ({x}, {y}) starts no slot")
                for _, (fx, fy), (dx, dy), n in entries:
                    if not MIN_SLOT <= n <= MAX_SLOT:
                        found.append(f"slot of {n} cells from ({x}, {y})")
                    cover = across if dx else down
                    for i in range(n):
                        cell = (fx + i * dx, fy + i * dy)
                        if cell in cover:
                            found.append(f"cell {cell} lies in two slots the same way")
                        cover[cell] = (x, y)
        for y in range(self.h):
            for x in range(self.w):
                if not self.is_clue(x, y) and (x, y) not in across and (x, y) not in down:
                    found.append(f"letter cell ({x}, {y}) lies in no slot")
        return found

    def slot_lengths(self):
        return sorted(e[3] for y in range(self.h) for x in range(self.w) if self.is_clue(x, y)
                      for e in self.entries(x, y))


def layout_text(grid):
    """The document as the program writes it: TAB indentation, " : ", CR LF, UTF-8 with a BOM."""
    lines = ["{",
             f'\t"FieldWidth" : {grid.w},',
             f'\t"FieldHeight" : {grid.h},',
             '\t"LineColor" : 0,',
             '\t"Rect" : {',
             '\t\t"Left" : 0,',
             '\t\t"Right" : 0,',
             '\t\t"Top" : 0,',
             '\t\t"Bottom" : 0',
             "\t},",
             '\t"Field" : [']
    for y in range(grid.h):
        lines.append("\t\t[")
        for x in range(grid.w):
            lines.append("\t\t\t{")
            lines.append('\t\t\t\t"CellChar" : "",')
            entries = grid.entries(x, y) if grid.is_clue(x, y) else []
            lines.append('\t\t\t\t"CellType" : %d' % grid.is_clue(x, y) + ("," if entries else ""))
            if entries:
                lines.append('\t\t\t\t"Crosswords" : [')
                for i, (direction, _, _, n) in enumerate(entries):
                    lines += ["\t\t\t\t\t{",
                              '\t\t\t\t\t\t"Description" : "",',
                              f'\t\t\t\t\t\t"Direction" : {direction},',
                              f'\t\t\t\t\t\t"NumCells" : {n},',
                              '\t\t\t\t\t\t"UsedCount" : 0,',
                              '\t\t\t\t\t\t"Solution" : ""',
                              "\t\t\t\t\t}" + ("," if i + 1 < len(entries) else "")]
                lines.append("\t\t\t\t]")
            lines.append("\t\t\t}" + ("," if x + 1 < grid.w else ""))
        lines.append("\t\t]" + ("," if y + 1 < grid.h else ""))
    lines += ["\t]", "}"]
    return ("\ufeff" + "".join(line + "\r\n" for line in lines)).encode("utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "examples"))
    args = parser.parse_args()
    grids = [Grid(name, rows) for name, rows in LAYOUTS.items()]
    failed = False
    for grid in grids:
        for p in grid.problems():
            print(f"{grid.name}: {p}", file=sys.stderr)
            failed = True
    if failed:
        return 1
    os.makedirs(args.out, exist_ok=True)
    for grid in grids:
        lengths = grid.slot_lengths()
        cells = sum(row.count(".") for row in grid.rows)
        print(f"{grid.name}: {grid.w} x {grid.h}, {cells} letter cells, {len(lengths)} slots, "
              f"longest {lengths[-1]}")
        with open(os.path.join(args.out, grid.name + ".plo"), "wb") as f:
            f.write(layout_text(grid))
    return 0


if __name__ == "__main__":
    sys.exit(main())
