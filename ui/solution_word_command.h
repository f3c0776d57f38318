// Puzzle > Mark Solution Cell (Ctrl+M): in the edit and hand-fill states, marks the letter cell
// under the mouse pointer (or the current cell) as the solution word's next letter, or unmarks
// it; the grid numbers its cells in the order marked. An undoable step.
#pragma once

class TNelvoMain;

// Adds the command to the window's Puzzle menu (after its menus are made).
void AddSolutionWordCommand(TNelvoMain& window);
