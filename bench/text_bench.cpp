// Breaking a clue into lines: a hostile layout may hold a clue of 200,000 words. The line
// breaking looks at each word once; the way it was done before (join two words, erase the
// second from the list, look again) is kept here to show the difference.
#include <benchmark/benchmark.h>

#include <string>

#include "canvas.h"
#include "text_fit.h"
#include "text_in_rect.h"
#include "vek_utils.h"

namespace {

// Measures as a fixed-pitch font: 5 pixels a character, 10 high.
class TFixedPitchCanvas : public TCanvas {
 public:
  int PixelsPerInch() const override { return 96; }
  void Rectangle(int, int, int, int) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Polygon(const std::vector<TPoint>&) override {}
  void TextOut(int, int, const std::u16string&) override {}
  void TextRect(TRect, int, int, const std::u16string&) override {}
  TSize TextExtent(const std::u16string& text) override {
    return {static_cast<int>(text.size()) * 5, 10};
  }
};

std::u16string ClueOfWords(int64_t words) {
  std::u16string text;
  for (int64_t i = 0; i < words; ++i) {
    text += u"word ";
  }
  return text;
}

TStringList SplitTextByErasing(TCanvas& cv, const std::u16string& txt, TRect r) {
  TStringList words = SplitString(txt, u" ");
  size_t i = 0;
  while (i + 1 < words.size()) {
    std::u16string candidate = words[i] + u" " + words[i + 1];
    if (cv.TextWidth(candidate) < (r.Right - r.Left) - 1) {
      words[i] = std::move(candidate);
      words.erase(words.begin() + static_cast<long>(i) + 1);
    } else {
      ++i;
    }
  }
  return words;
}

constexpr TRect kBand{0, 0, 80, 40};

template <TStringList (*Split)(TCanvas&, const std::u16string&, TRect)>
void BM_Split(benchmark::State& state) {
  const std::u16string clue = ClueOfWords(state.range(0));
  TFixedPitchCanvas cv;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Split(cv, clue, kBand));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Split<SplitText>)
    ->Name("SplitText")
    ->Arg(10000)->Arg(20000)->Arg(40000)->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_Split<SplitTextByErasing>)
    ->Name("SplitTextByErasing")
    ->Arg(10000)->Arg(20000)->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// What the grid draws: only what the band can show is broken and drawn.
void BM_DrawTextFitted(benchmark::State& state) {
  const std::u16string clue = ClueOfWords(state.range(0));
  TFixedPitchCanvas cv;
  for (auto _ : state) {
    DrawTextFitted(cv, clue, kBand);
  }
}
BENCHMARK(BM_DrawTextFitted)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
