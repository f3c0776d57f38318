// The puzzle model in one include: cells, clue entries, word lists and the grid.
#pragma once

#include "nelvo_cell.h"
#include "nelvo_crossword.h"
#include "nelvo_crosswordlist.h"
#include "nelvo_cwl_file.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_types.h"
