// The grid as pictures: a PNG or SVG image drawn as the window draws it, and a PDF page laid
// out as printing does. Each borrows the puzzle's layout and puts it back afterwards, so the
// window may export without laying out again.
//
// Needs a QGuiApplication (fonts).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "nelvo_puzzle.h"

// A white image of `size` with the grid drawn as the window would.
QImage RenderPuzzleImage(TPuzzle& puzzle, QSize size);
QByteArray PuzzlePng(TPuzzle& puzzle, QSize size);
QByteArray PuzzleSvg(TPuzzle& puzzle, QSize size);
// One landscape A4 page at 300 pixels per inch, the grid inside 5 % margins; titled "Puzzle".
QByteArray PuzzlePdf(TPuzzle& puzzle);
