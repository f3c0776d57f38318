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
// A letter given away by a reveal has a colour of its own in every state.
TColor CellTxtColors(const TCell& cell);
// The background of a cell of a clue entry the smart fill could not fill: its own colour, a
// deeper one for the clue cell.
TColor CellTintColor(const TCell& cell);
// The background of a cell of a design mistake (nelvo_design_check.h): a colour of its own, a
// deeper one for the clue cell.
TColor CellFaultColor(const TCell& cell);
