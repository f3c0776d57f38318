// The puzzle as one web page that plays it in a browser: a single HTML file with its style, its
// script and the drawing of the grid inside it, that asks the network for nothing. The grid is
// drawn by the same Draw as the window and the sheets (clue cells, arrows and clue texts, the
// solution word's numbered boxes) into an SVG whose texts are glyph outlines, so it looks the
// same without the clue font; the script lays its letter cells over the drawing at the cells'
// places in the layout (web_puzzle_data.h). The page's template, style and script are the files
// of qt/web/, built in as resources.
//
// Needs a QGuiApplication (fonts).
#pragma once

#include <QByteArray>

#include "nelvo_puzzle.h"
#include "puzzle_export.h"

// The page for `puzzle`: headed with the options' title, author and line, the copyright at its
// foot; grey clue cells and the solution word's boxes as the options say (the other options do
// not apply). Raises EVekError for a grid that cannot be played (WebPuzzleData).
QByteArray WebPage(const TPuzzle& puzzle, const TSheetOptions& options);
