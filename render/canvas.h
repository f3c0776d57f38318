// The 2-D drawing surface the grid is drawn on: a pen, a brush and a font as state, and the few
// drawing and measuring operations the grid needs. The window, the printer page and image export
// each supply one; tests record the calls.
//
// The state is kept here so every canvas converts font sizes the same way; a canvas implements
// only the drawing, the measuring and its resolution. Setters are virtual so that a canvas may
// observe them (the recording canvas logs them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "nelvo_types.h"

enum TPenStyle : uint8_t { psSolid, psClear };
enum TPenMode : uint8_t { pmCopy };
enum TBrushStyle : uint8_t { bsSolid, bsClear };

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TPen {
  TColor Color = 0;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = 0xFFFFFF;
  TBrushStyle Style = bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

// A font is held by its height in pixels, as the device sees it; its size in points is derived
// with the canvas's resolution. A negative height is the character height without the internal
// leading.
struct TFont {
  int Height = -12;
  TColor Color = 0;
  bool Bold = false;
  // The narrow face clue texts are set in, so that more of a word fits a cell's width.
  bool Condensed = false;
  friend bool operator==(const TFont&, const TFont&) = default;
};

// a × b / c rounded to the nearest integer, halves away from zero (c must not be 0).
int MulDivRound(int a, int b, int c);

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual int PixelsPerInch() const = 0;
  // Points ↔ pixels with this canvas's resolution: size = −height × 72 / ppi and
  // height = −size × ppi / 72, each rounded half away from zero.
  int HeightToSize(int height) const { return MulDivRound(-height, 72, PixelsPerInch()); }
  int SizeToHeight(int size) const { return MulDivRound(-size, PixelsPerInch(), 72); }

  const TPen& Pen() const { return FPen; }
  virtual void SetPenColor(TColor c) { FPen.Color = c; }
  virtual void SetPenWidth(int w) { FPen.Width = w; }
  virtual void SetPenStyle(TPenStyle s) { FPen.Style = s; }
  virtual void SetPenMode(TPenMode m) { FPen.Mode = m; }

  const TBrush& Brush() const { return FBrush; }
  virtual void SetBrushColor(TColor c) { FBrush.Color = c; }
  virtual void SetBrushStyle(TBrushStyle s) { FBrush.Style = s; }

  const TFont& Font() const { return FFont; }
  int FontSize() const { return HeightToSize(FFont.Height); }
  virtual void SetFontSize(int size) { FFont.Height = SizeToHeight(size); }
  virtual void SetFontHeight(int height) { FFont.Height = height; }
  virtual void SetFontColor(TColor c) { FFont.Color = c; }
  virtual void SetFontBold(bool b) { FFont.Bold = b; }
  virtual void SetFontCondensed(bool c) { FFont.Condensed = c; }
  // The whole font at once, as TFontRecall puts it back.
  virtual void SetFont(const TFont& f) { FFont = f; }

  // Fills (x1, y1)–(x2, y2) with the brush and outlines it with the pen.
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line with the pen from the current position to (x, y), which becomes the current position.
  virtual void LineTo(int x, int y) = 0;
  // A closed polygon filled with the brush and outlined with the pen.
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  // Text in the font colour with its top-left corner at (x, y); a solid brush paints behind it.
  virtual void TextOut(int x, int y, const std::u16string& text) = 0;
  // TextOut with nothing drawn outside `clip`.
  virtual void TextRect(TRect clip, int x, int y, const std::u16string& text) = 0;
  virtual TSize TextExtent(const std::u16string& text) = 0;
  int TextWidth(const std::u16string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::u16string& text) { return TextExtent(text).cy; }

 private:
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
};

// Saves a canvas's whole font and puts it back when it goes out of scope.
class TFontRecall {
 public:
  explicit TFontRecall(TCanvas& cv) : FCanvas(cv), FSaved(cv.Font()) {}
  ~TFontRecall() { FCanvas.SetFont(FSaved); }
  TFontRecall(const TFontRecall&) = delete;
  TFontRecall& operator=(const TFontRecall&) = delete;

 private:
  TCanvas& FCanvas;
  TFont FSaved;
};
