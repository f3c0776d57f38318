// A canvas that draws nothing and logs every call with its exact arguments and the pen, brush
// and font in force, so a drawing can be checked number by number.
//
// Text is measured with a fixed rule: every 16-bit character is CharWidth pixels wide (by
// default half the font's pixel height, at least 1) and every text, the empty one included, is
// as high as the font's pixel height.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "canvas.h"
#include "vek_utils.h"

struct TCanvasCall {
  std::string Op;
  std::vector<int> Args;
  std::u16string Text;
  TPen Pen;
  TBrush Brush;
  TFont Font;

  // "Op(a,b,c)" or "Op(a,b,text)"; TextRect's clip rectangle comes before x and y.
  std::string Str() const {
    std::string s = Op + "(";
    for (size_t i = 0; i < Args.size(); ++i) {
      s += (i ? "," : "") + std::to_string(Args[i]);
    }
    if (Op == "TextOut" || Op == "TextRect") {
      s += "," + Utf16ToUtf8(Text);
    }
    return s + ")";
  }
};

class TRecordingCanvas : public TCanvas {
 public:
  explicit TRecordingCanvas(int pixelsPerInch = 96) : FPixelsPerInch(pixelsPerInch) {}

  int CharWidth = 0;  // 0: half the font's pixel height
  int Measurements = 0;  // TextExtent calls
  std::vector<TCanvasCall> Calls;

  int PixelsPerInch() const override { return FPixelsPerInch; }

  void SetPenColor(TColor c) override {
    Log("PenColor", {int(c)});
    TCanvas::SetPenColor(c);
  }
  void SetPenWidth(int w) override {
    Log("PenWidth", {w});
    TCanvas::SetPenWidth(w);
  }
  void SetPenStyle(TPenStyle s) override {
    Log("PenStyle", {s});
    TCanvas::SetPenStyle(s);
  }
  void SetPenMode(TPenMode m) override {
    Log("PenMode", {m});
    TCanvas::SetPenMode(m);
  }
  void SetBrushColor(TColor c) override {
    Log("BrushColor", {int(c)});
    TCanvas::SetBrushColor(c);
  }
  void SetBrushStyle(TBrushStyle s) override {
    Log("BrushStyle", {s});
    TCanvas::SetBrushStyle(s);
  }
  void SetFontSize(int size) override {
    Log("FontSize", {size});
    TCanvas::SetFontSize(size);
  }
  void SetFontHeight(int h) override {
    Log("FontHeight", {h});
    TCanvas::SetFontHeight(h);
  }
  void SetFontColor(TColor c) override {
    Log("FontColor", {int(c)});
    TCanvas::SetFontColor(c);
  }
  void SetFontBold(bool b) override {
    Log("FontBold", {b});
    TCanvas::SetFontBold(b);
  }
  void SetFont(const TFont& f) override {
    Log("Font", {f.Height, int(f.Color), f.Bold});
    TCanvas::SetFont(f);
  }

  void Rectangle(int x1, int y1, int x2, int y2) override { Log("Rectangle", {x1, y1, x2, y2}); }
  void MoveTo(int x, int y) override { Log("MoveTo", {x, y}); }
  void LineTo(int x, int y) override { Log("LineTo", {x, y}); }
  void Polygon(const std::vector<TPoint>& points) override {
    std::vector<int> args;
    for (const TPoint& p : points) {
      args.push_back(p.X);
      args.push_back(p.Y);
    }
    Log("Polygon", args);
  }
  void TextOut(int x, int y, const std::u16string& text) override { Log("TextOut", {x, y}, text); }
  void TextRect(TRect clip, int x, int y, const std::u16string& text) override {
    Log("TextRect", {clip.Left, clip.Top, clip.Right, clip.Bottom, x, y}, text);
  }
  TSize TextExtent(const std::u16string& text) override {
    ++Measurements;
    const int h = std::abs(Font().Height);
    const int w = CharWidth > 0 ? CharWidth : std::max(1, h / 2);
    return {static_cast<int>(text.size()) * w, h};
  }

  // The logged calls whose operation is one of `ops`, as strings.
  std::vector<std::string> Strs(const std::vector<std::string>& ops) const {
    std::vector<std::string> out;
    for (const TCanvasCall& c : Calls) {
      for (const std::string& op : ops) {
        if (c.Op == op) {
          out.push_back(c.Str());
        }
      }
    }
    return out;
  }
  // The logged calls of one operation.
  std::vector<TCanvasCall> Of(const std::string& op) const {
    std::vector<TCanvasCall> out;
    for (const TCanvasCall& c : Calls) {
      if (c.Op == op) {
        out.push_back(c);
      }
    }
    return out;
  }

 private:
  void Log(const char* op, std::vector<int> args, std::u16string text = {}) {
    Calls.push_back({op, std::move(args), std::move(text), Pen(), Brush(), Font()});
  }

  int FPixelsPerInch;
};
