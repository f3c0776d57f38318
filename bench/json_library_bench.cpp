// The JSON libraries Debian packages, on ipuz files: the time to read a file into the library's
// document and the heap memory that takes, against the file's size. It chose the library of the
// ipuz reader (figures in bench/README.md).
//
// - Grid/side:N — an arrow-word ipuz of N × N cells as other programs write it: "puzzle" and
//   "solution" one cell per value, a clue per fifth cell.
// - Ignored/mb:M — a small puzzle plus M MB of empty arrays in a member no reader knows: the
//   worst case for a document (one value per three bytes).
//
// nlohmann_dom: nlohmann::json::parse; nlohmann_kept: the same parser dropping the members the
// ipuz reader does not use (as nelvo_ipuz_json does); simdjson_dom: simdjson's dom::parser.
// Memory is counted by this program's own operator new (counted_new.cpp).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>

#include "counted_new.h"

namespace {

std::string Grid(int side) {
  std::string text = R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword/arrowword#1"],)";
  text += R"("dimensions": {"width": )" + std::to_string(side) + R"(, "height": )" +
          std::to_string(side) + "},\n";
  std::string puzzle = "\"puzzle\": [";
  std::string solution = "\"solution\": [";
  std::string clues = "\"clues\": {\"Clues\": [";
  for (int y = 0; y < side; ++y) {
    puzzle += y == 0 ? "[" : ",\n[";
    solution += y == 0 ? "[" : ",\n[";
    for (int x = 0; x < side; ++x) {
      const bool block = (x + 3 * y) % 5 == 0;
      puzzle += std::string(x == 0 ? "" : ", ") + (block ? "\"#\"" : "0");
      solution += std::string(x == 0 ? "" : ", ") + (block ? "\"#\"" : "\"E\"");
      if (block && x + 2 < side) {
        clues += std::string(clues.back() == '[' ? "" : ",\n") + R"({"clue": "Clue at )" +
                 std::to_string(x) + R"(", "location": [)" + std::to_string(x) + ", " +
                 std::to_string(y) + R"(], "cells": [[)" + std::to_string(x + 1) + ", " +
                 std::to_string(y) + "], [" + std::to_string(x + 2) + ", " + std::to_string(y) +
                 R"(]], "answer": "EE"})";
      }
    }
    puzzle += "]";
    solution += "]";
  }
  return text + puzzle + "],\n" + solution + "],\n" + clues + "]}}\n";
}

std::string Ignored(int mb) {
  std::string text = R"({"kind": ["http://ipuz.org/crossword/arrowword#1"], "org.example:x": [)";
  const size_t size = static_cast<size_t>(mb) << 20;
  text.reserve(size + 64);
  while (text.size() < size) {
    text += "[],";
  }
  return text + "[]], \"dimensions\": {\"width\": 1, \"height\": 1}}";
}

bool KeptByReader(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
  static const char* const kKept[] = {"kind",  "dimensions", "puzzle", "solution", "saved",
                                      "clues", "block",      "empty",  "title",    "author"};
  if (depth == 1 && event == nlohmann::json::parse_event_t::key) {
    for (const char* name : kKept) {
      if (parsed == name) {
        return true;
      }
    }
    return false;
  }
  return true;
}

template <typename Parse>
void Measure(benchmark::State& state, const std::string& text, Parse parse) {
  long long peak = 0;
  for (auto _ : state) {
    const long long before = StartPeak();
    parse(text);
    peak = gPeakBytes.load() - before;
  }
  state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
  state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void NlohmannDom(benchmark::State& state, const std::string& text) {
  Measure(state, text, [](const std::string& t) {
    benchmark::DoNotOptimize(nlohmann::json::parse(t));
  });
}

void NlohmannKept(benchmark::State& state, const std::string& text) {
  Measure(state, text, [](const std::string& t) {
    benchmark::DoNotOptimize(nlohmann::json::parse(t, KeptByReader));
  });
}

void SimdjsonDom(benchmark::State& state, const std::string& text) {
  Measure(state, text, [](const std::string& t) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(t).get(root) != simdjson::SUCCESS) {
      std::abort();
    }
    benchmark::DoNotOptimize(root);
  });
}

void BM_Grid(benchmark::State& state, void (*run)(benchmark::State&, const std::string&)) {
  run(state, Grid(static_cast<int>(state.range(0))));
}

void BM_Ignored(benchmark::State& state, void (*run)(benchmark::State&, const std::string&)) {
  run(state, Ignored(static_cast<int>(state.range(0))));
}

}  // namespace

BENCHMARK_CAPTURE(BM_Grid, nlohmann_dom, NlohmannDom)->ArgName("side")->Arg(100)->Arg(999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Grid, nlohmann_kept, NlohmannKept)->ArgName("side")->Arg(100)->Arg(999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Grid, simdjson_dom, SimdjsonDom)->ArgName("side")->Arg(100)->Arg(999)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ignored, nlohmann_dom, NlohmannDom)->ArgName("mb")->Arg(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ignored, nlohmann_kept, NlohmannKept)->ArgName("mb")->Arg(16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Ignored, simdjson_dom, SimdjsonDom)->ArgName("mb")->Arg(16)
    ->Unit(benchmark::kMillisecond);
