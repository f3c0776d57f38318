// The fixed colours of a cell by type and play state. Only a selected letter cell tells the
// current cell apart; a current cell in any other state keeps that state's colours.
#pragma once

#include "nelvo_cell.h"
#include "nelvo_types.h"

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clMoneyGreen = 0xC0DCC0;

TColor CellBgColors(const TCell& cell);
TColor CellTxtColors(const TCell& cell);
// The background of a cell of a clue entry the smart fill could not fill: its own colour, a
// deeper one for the clue cell.
TColor CellTintColor(const TCell& cell);
