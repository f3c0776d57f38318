// Answers placed without a clue. A word list may hold answers without clues (the Dutch list
// holds none), so a filled grid can still need clues written by hand before it is a puzzle: the
// window marks and counts them, and export refuses a grid that still has some.
#pragma once

class TCrossWord;
class TPuzzle;

// Whether the entry has its answer but no clue text.
bool MissesClue(const TCrossWord& entry);
// How many entries of the grid miss their clue.
int CountMissingClues(const TPuzzle& puzzle);
