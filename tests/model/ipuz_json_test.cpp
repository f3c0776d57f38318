// ipuz as other programs write it: JSON forms, HTML in texts, types, contradictions, encodings
// and sizes, each with the grid it gives or the error it is refused with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model_test_util.h"
#include "nelvo_ipuz.h"
#include "nelvo_ipuz_html.h"
#include "vek_error.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

// Replaces only the first place `from` occurs. If it does not occur, the test fails with `from` in
// the message and the text comes back unchanged, so a case whose edit no longer matches the
// generated file is reported instead of quietly testing the plain file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Three cells in a row: a clue cell and the entry "OK" to its right. `clue` is the clue
// object's members after "location" and "cells"; `extra` more members of the file.
std::string Ipuz(const std::string& clue = R"("clue": "Fine")", const std::string& extra = "") {
  // `extra` goes straight after the comma that ends "kind", so it must start with a space and end
  // with its own comma. `clue` follows the "cells" member and its comma, so it must not end with
  // one. With the defaults the clue object reads {"location": [0, 0], "cells": [[1, 0], [2, 0]],
  // "clue": "Fine"}.
  return R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword/arrowword#1"],)" +
         extra + R"( "dimensions": {"width": 3, "height": 1},
    "puzzle": [["#", 0, 0]], "solution": [["#", "O", "K"]],
    "clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]], )" +
         clue + "}]}}";
}

// What Read hands back: the clue text and solution of the first entry of cell (0, 0), the clue
// cell of the grid Ipuz writes, next to the content the read returns.
struct TRead {
  std::string Description;
  std::string Solution;
  TIpuzContent Content;
};

// Reads into a fresh TestPuzzle, so nothing from an earlier case is left over. Errors from
// ReadIpuz reach the caller, which turns them into a failure.
TRead Read(const std::string& text) {
  TestPuzzle t;
  TRead read;
  read.Content = ReadIpuz(t.Puzzle, text);
  const TCrossWord* entry = t.Puzzle.Cells(0, 0)->GetCrossWord(0);
  read.Description = ToUtf8(entry->Description);
  read.Solution = ToUtf8(entry->Solution);
  return read;
}

// Gives the message of an EVekError, or "(accepted)" if the read goes through; other exceptions
// are not caught. Callers search the result for an expected phrase, so an accepted file fails
// those searches.
std::string RefusalOf(const std::string& text) {
  TestPuzzle t;
  try {
    ReadIpuz(t.Puzzle, text);
  } catch (const EVekError& e) {
    return e.what();
  }
  return "(accepted)";
}

TEST(IpuzJson, AcceptedFormsGiveTheirGrid) {
  // Duplicate keys and duplicate clue lists both resolve to the last one, even with a "Down" list
  // between them, and a last "Clues" list that is empty leaves the entry with no clue and no
  // solution. In clues, <br> gives a space, tags go, &#233; and &#x20AC; become é and €, while
  // &bogus; and "a<b" stay as written. IJ written as "ij", "Ij" or either ligature becomes the two
  // letters IJ.
  const struct {
    const char* why;
    std::string text;
    const char* description;
    const char* solution;
  } cases[] = {
      {"plain", Ipuz(), "Fine", "OK"},
      {"numbers in every JSON form", Ipuz(R"("clue": "Fine", "number": 1e+5)",
                                          R"( "org.example:n": [1E-3, -0.5e2, 1.7e308, 5e-324],)"),
       "Fine", "OK"},
      {"whole numbers written with a fraction or exponent",
       R"({"kind": "http://ipuz.org/crossword/arrowword", "dimensions": {"width": 3.0,
          "height": 1e0}, "puzzle": [["#", 0, 0]], "solution": [["#", "O", "K"]],
          "clues": {"Clues": [{"location": [0.0, 0], "cells": [[1e0, 0], [2, 0.0]]}]}})",
       "", "OK"},
      {"the last of duplicate keys", Ipuz(R"("clue": "First", "clue": "Last")"), "Last", "OK"},
      {"the last of duplicate clue lists",
       Replaced(Ipuz(R"("clue": "Last")"), R"("clues": {"Clues": [)",
                R"("clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]],
                 "clue": "First"}], "Down": [], "Clues": [)"),
       "Last", "OK"},
      {"an empty list named last",
       Replaced(Ipuz(), R"(}]}})", R"(}], "Clues": []}})"), "", ""},
      {"HTML decoded",
       Ipuz(R"("clue": "Tom &amp; Jerry<br>in <i>cartoons</i> &#233;&#x20AC; &lt;3 &bogus; a<b")"),
       "Tom & Jerry in cartoons \xC3\xA9\xE2\x82\xAC <3 &bogus; a<b", "OK"},
      {"a byte-order mark", "\xEF\xBB\xBF" + Ipuz(), "Fine", "OK"},
      {"an answer that agrees", Ipuz(R"("clue": "Fine", "answer": "OK")"), "Fine", "OK"},
      {"IJ as \"ij\"", Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", "ij", "K"])"), "Fine",
       "IJK"},
      {"IJ as \"Ij\"", Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", "Ij", "K"])"), "Fine",
       "IJK"},
      {"IJ as the ligature", Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", "\u0132", "K"])"),
       "Fine", "IJK"},
      {"ij as the small ligature",
       Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", "\u0133", "K"])"), "Fine", "IJK"},
      {"a solution word in order", Ipuz(R"("clue": "Fine")", R"( "org.nelvo:solutionword": [[2, 0], [1, 0]],)"),
       "Fine", "OK"},
      {"an answer where the solution is empty",
       Replaced(Ipuz(R"("clue": "Fine", "answer": "OK")"), R"(["#", "O", "K"])",
                R"(["#", 0, null])"),
       "Fine", "OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // SCOPED_TRACE puts each case's `why` on its failures, and catching EVekError inside the loop
    // lets the remaining cases run after one refusal.
    try {
      const TRead read = Read(c.text);
      EXPECT_EQ(read.Description, c.description);
      EXPECT_EQ(read.Solution, c.solution);
    } catch (const EVekError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST(IpuzJson, RefusedFilesNameTheirFault) {
  // 1000 × 1000 asks for a million cells from a file of a few hundred bytes. The nesting case
  // opens 65 lists where the message names 64 as the limit. The UTF-16 case is six bytes starting
  // with the little-endian byte-order mark FF FE. Lengths are given explicitly where a string
  // holds a zero byte, since a plain literal would end there.
  const struct {
    const char* why;
    std::string text;
    const char* named;
  } cases[] = {
      {"a clue that is a number", Ipuz(R"("clue": 7)"), "its \"clue\" is a number, not a text"},
      {"a clue that is null", Ipuz(R"("clue": null)"), "its \"clue\" is null"},
      {"a clue that is an object", Ipuz(R"("clue": {"text": "x"})"), "is an object"},
      {"an answer that is a list", Ipuz(R"("clue": "Fine", "answer": ["O", "K"])"),
       "clue \"Fine\" cannot be placed: its \"answer\" is a list"},
      {"an answer the solution contradicts", Ipuz(R"("clue": "Fine", "answer": "OX")"),
       "its answer \"OX\" has \"X\" where the solution has \"K\" (cell [2, 0])"},
      {"a title that is no text", Ipuz(R"("clue": "x")", R"( "title": 5,)"),
       "\"title\" is not a text"},
      {"Latin-1 text", Replaced(Ipuz(R"("clue": "Caf\u00e9")"), "\\u00e9", "\xE9"),
       "not UTF-8: byte 0xE9 at offset"},
      {"UTF-16 text", std::string("\xFF\xFE{\0\"\0", 6), "UTF-16"},
      {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + Ipuz(), "two byte-order marks"},
      {"a missing colon", Replaced(Ipuz(), "\"clue\": \"Fine\"", "\"clue\" \"Fine\""),
       "not valid JSON at position"},
      {"a raw control byte in a string", Replaced(Ipuz(), "Fine", std::string("Fi\0ne", 5)),
       "not valid JSON"},
      {"a raw line end in a string", Replaced(Ipuz(), "Fine", "Fi\nne"), "not valid JSON"},
      {"a lone surrogate", Replaced(Ipuz(), "Fine", "\\ud800"), "not valid JSON"},
      {"trailing text", Ipuz() + " {}", "not valid JSON"},
      {"a control character as letter", Replaced(Ipuz(), R"("O", "K")", R"("\u0001", "K")"),
       "solution of ipuz cell [1, 0] is a control character"},
      {"dimensions the file cannot back",
       Replaced(Ipuz(), R"("width": 3, "height": 1)", R"("width": 1000, "height": 1000)"),
       "1000 × 1000 are more cells than the file"},
      {"more rows than the dimensions",
       Replaced(Ipuz(), R"("puzzle": [["#", 0, 0]])", R"("puzzle": [["#", 0, 0], [0, 0, 0]])"),
       "\"puzzle\" has more rows than the 1"},
      {"a longer row than the dimensions",
       Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", "O", "K", "X"])"),
       "\"solution\" row 0 has more cells than the 3"},
      {"no puzzle", Replaced(Ipuz(), R"("puzzle": [["#", 0, 0]],)", ""), "has no \"puzzle\""},
      {"a row that is no list", Replaced(Ipuz(), R"([["#", 0, 0]])", R"(["#", 0, 0])"),
       "\"puzzle\" row 0 is not a list of cells"},
      {"a location that is text", Replaced(Ipuz(), "\"location\": [0, 0]", "\"location\": \"A1\""),
       "no \"location\" of the form [column, row]"},
      {"a cell with a fraction", Replaced(Ipuz(), "[[1, 0], [2, 0]]", "[[1.5, 0], [2, 0]]"),
       "no \"cells[0]\" of the form [column, row]"},
      {"clues that are a list", Replaced(Ipuz(), R"("clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]], "clue": "Fine"}]})", R"("clues": ["Sanction"])"),
       "\"clues\" is a list, not an object of clue lists"},
      {"clues that are a number", Replaced(Ipuz(), R"("clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]], "clue": "Fine"}]})", R"("clues": 5)"),
       "\"clues\" is a number, not an object"},
      {"a clue list that is a text",
       Replaced(Ipuz(), R"("clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]], "clue": "Fine"}]})", R"("clues": {"Clues": "Sanction"})"),
       "clue list \"Clues\" is a text, not a list of clues"},
      {"a block mark that is no text", Ipuz(R"("clue": "Fine")", R"( "block": 0,)"),
       "\"block\" is a number, not a text"},
      {"a puzzle cell that is true", Replaced(Ipuz(), R"([["#", 0, 0]])", R"([["#", true, 0]])"),
       "\"puzzle\" cell [1, 0] is true or false, not a number or a text"},
      {"a solution cell that is a list",
       Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", ["O"], "K"])"),
       "\"solution\" cell [1, 0] is a list"},
      {"a saved value that is an object",
       Ipuz(R"("clue": "Fine")", R"( "saved": [["#", {"value": {"a": 1}}, 0]],)"),
       "\"saved\" cell [1, 0] is an object"},
      {"a block in the solution of a letter cell",
       Replaced(Ipuz(), R"(["#", "O", "K"])", R"(["#", "#", "K"])"),
       "solution of ipuz cell [1, 0] is \"#\", the mark of a block"},
      {"a solution word cell on a block",
       Ipuz(R"("clue": "Fine")", R"( "org.nelvo:solutionword": [[1, 0], [0, 0]],)"),
       "solution word's cell [0, 0] is not a letter cell of the grid"},
      {"a solution word cell outside the grid",
       Ipuz(R"("clue": "Fine")", R"( "org.nelvo:solutionword": [[3, 0]],)"),
       "solution word's cell [3, 0] is outside the grid"},
      {"a solution word cell named twice",
       Ipuz(R"("clue": "Fine")", R"( "org.nelvo:solutionword": [[1, 0], [2, 0], [1, 0]],)"),
       "solution word's cell [1, 0] is named twice"},
      {"a solution word that is no list of pairs",
       Ipuz(R"("clue": "Fine")", R"( "org.nelvo:solutionword": [[1]],)"),
       "\"org.nelvo:solutionword\" is not a list of [column, row] pairs"},
      {"a circled block",
       Replaced(Ipuz(), R"([["#", 0, 0]])",
                R"([[{"cell": "#", "style": {"shapebg": "circle"}}, 0, 0]])"),
       "solution word's cell [0, 0] is not a letter cell"},
      {"lists nested deeper than a file needs",
       Ipuz(R"("clue": "Fine")", " \"x\": " + std::string(65, '[') + std::string(65, ']') + ","),
       "The ipuz file nests lists and objects more than 64 deep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // RefusalOf runs a second time only to print the message when the phrase is missing. A case
    // passes when the message contains `named` anywhere.
    EXPECT_NE(RefusalOf(c.text).find(c.named), std::string::npos) << RefusalOf(c.text);
  }
}

// Every named entity of HTML is decoded; a name HTML does not have, or one without its ";",
// stays as it is written.
TEST(IpuzJson, HtmlEntitiesAreDecoded) {
  // Html is what an ipuz clue holds, Text what decoding must give. Names are case sensitive:
  // &Eacute; decodes, &EACUTE; does not, and &eacute without ";" stays. &amp;lt; decodes once, to
  // &lt;, not to <.
  const struct {
    const char16_t* Html;
    const char16_t* Text;
  } cases[] = {
      {u"&eacute;t&eacute;", u"\u00e9t\u00e9"},
      {u"na&iuml;ve &euml;", u"na\u00efve \u00eb"},
      {u"&ldquo;quoted&rdquo; it&rsquo;s", u"\u201cquoted\u201d it\u2019s"},
      {u"&AElig;&szlig;&euro;&hearts;", u"\u00c6\u00df\u20ac\u2665"},
      {u"&Afr;", u"\U0001D504"},                   // outside the 16-bit plane
      {u"&NotEqualTilde;", u"\u2242\u0338"},      // two characters
      {u"&CounterClockwiseContourIntegral;", u"\u2233"},  // the longest name
      {u"&amp;lt; &AMP;", u"&lt; &"},
      {u"&eacute &Eacute; &EACUTE;", u"&eacute \u00c9 &EACUTE;"},
      {u"&bogus; & ;", u"&bogus; & ;"},
  };
  for (const auto& c : cases) {
    // Comparing as UTF-8 makes a failure print readable text, with the HTML input added.
    EXPECT_EQ(ToUtf8(IpuzHtmlToText(c.Html)), ToUtf8(c.Text)) << ToUtf8(c.Html);
  }
  // Read and written again, the text is not escaped twice.
  TestPuzzle t;
  ReadIpuz(t.Puzzle, Ipuz(R"("clue": "Caf&eacute; &amp; th&eacute;")"));
  // Reading decodes &eacute; to é and &amp; to &. Writing then escapes the & once more but puts é
  // out as raw UTF-8, so the output holds "&amp;" and not "&amp;amp;".
  EXPECT_NE(IpuzText(t.Puzzle).find("\"clue\": \"Caf\xC3\xA9 &amp; th\xC3\xA9\""), std::string::npos);
}

// Big files cost time and memory in proportion to their size, and error lines stay short.
TEST(IpuzJson, BigInputsAreRefusedEarlyAndBriefly) {
  // A kind 1 << 20 = 1,048,576 bytes long must be refused in under 200 characters, so the message
  // cannot quote it whole; a failure prints only its first 300 characters.
  const std::string longKind(1 << 20, 'k');
  const std::string oneLongKind = Replaced(Ipuz(), "http://ipuz.org/crossword/arrowword#1", longKind);
  EXPECT_LT(RefusalOf(oneLongKind).size(), 200u) << RefusalOf(oneLongKind).substr(0, 300);
  // Ten thousand sudoku kinds followed by "x": the refusal must stay under 200 characters, however
  // many kinds the list names.
  std::string manyKinds = "{\"kind\": [";
  for (int i = 0; i < 10000; ++i) {
    manyKinds += "\"http://ipuz.org/sudoku#1\", ";
  }
  manyKinds += "\"x\"]}";
  EXPECT_LT(RefusalOf(manyKinds).size(), 200u);
  // The long clue is followed by a duplicate "clue": 1. The last of duplicate keys wins, so the
  // refusal is about a number, not about the long text.
  const std::string longClue(1 << 20, 'c');
  const std::string refused = RefusalOf(Ipuz("\"clue\": \"" + longClue + "\", \"clue\": 1, \"x\": 2"));
  EXPECT_NE(refused.find("is a number"), std::string::npos) << refused.substr(0, 300);
  // The clue's string is never closed, so the JSON error sits after a mebibyte of text, yet the
  // message must stay under 250 characters.
  const std::string badJson = RefusalOf(Ipuz("\"clue\": \"" + longClue));
  EXPECT_LT(badJson.size(), 250u) << badJson.substr(0, 300);

  std::string tooBig = Ipuz();
  // Padding with spaces after the closing brace keeps the JSON valid, so only the size refuses it.
  // 64u << 20 is 67,108,864 bytes, and the file is one byte more.
  tooBig.resize((64u << 20) + 1, ' ');
  EXPECT_NE(RefusalOf(tooBig).find("files over 64 MB are not read"), std::string::npos);
}

TEST(IpuzJson, InfoAndProgressAreRead) {
  const TRead read = Read(Ipuz(R"("clue": "Fine")",
                               R"( "title": "A &amp; B", "author": "Me", "copyright": "2026",
                                  "notes": "Have <b>fun</b>", "saved": [["#", "O", ""]],)"));
  // Saved letters are handed on as written, for the caller to judge, but for IJ spelled apart.
  const TRead odd = Read(Ipuz(R"("clue": "Fine")", R"( "saved": [["#", "ij", "AB"]],)"));
  // In the saved row the block's "#" gives an empty string, "ij" becomes IJ, and "AB" stays though
  // it is two letters.
  EXPECT_EQ(odd.Content.Saved[0], (std::vector<std::u16string>{u"", u"IJ", u"AB"}));
  // A "#" saved in a letter cell is kept as written, while the same mark in the block cell gave an
  // empty string above.
  EXPECT_EQ(Read(Ipuz(R"("clue": "Fine")", R"( "saved": [["#", "#", 0]],)")).Content.Saved[0][1],
            u"#");
  EXPECT_EQ(ToUtf8(read.Content.Info.Title), "A &amp; B");  // texts beside clues are no HTML
  EXPECT_EQ(ToUtf8(read.Content.Info.Author), "Me");
  EXPECT_EQ(ToUtf8(read.Content.Info.Copyright), "2026");
  EXPECT_EQ(ToUtf8(read.Content.Info.Notes), "Have <b>fun</b>");
  // One saved row for the one grid row; the empty saved string in the last cell stays empty.
  ASSERT_EQ(read.Content.Saved.size(), 1u);
  EXPECT_EQ(read.Content.Saved[0], (std::vector<std::u16string>{u"", u"O", u""}));
  // Without "saved", Saved holds no rows at all, not a row of empty strings.
  EXPECT_TRUE(Read(Ipuz()).Content.Saved.empty());
}

// The writer leaves out, with a warning, what its own reader would refuse: an answer longer
// than its entry, and an I and a J typed into two cells (the letter rule reads "IJ" as one).
TEST(IpuzJson, WhatTheReaderRefusesIsNotWritten) {
  const struct {
    const char* why;
    const char16_t* first;
    const char16_t* second;
    const char16_t* answer;
  } cases[] = {
      {"a longer answer", u"O", u"K", u"OKAY"},
      {"I and J apart", u"I", u"J", u"IJ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TestPuzzle t;
    // Starts from the three-cell grid of Ipuz, then types letters over both entry cells and
    // replaces the entry's answer.
    ReadIpuz(t.Puzzle, Ipuz());
    t.Puzzle.Cells(1, 0)->SetCellChar(c.first);
    t.Puzzle.Cells(2, 0)->SetCellChar(c.second);
    t.Puzzle.Cells(0, 0)->GetCrossWord(0)->Solution = c.answer;
    std::vector<std::u16string> warnings;
    // The empty second argument is the info; the third collects warnings so the export goes on.
    const std::string text =
        IpuzText(t.Puzzle, {}, [&](const std::u16string& w) { warnings.push_back(w); });
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(ToUtf8(warnings[0]), "the answer \"" + ToUtf8(c.answer) +
                                       "\" of the clue entry of cell [0, 0] does not spell the "
                                       "letters of its 2 cells and is left out of the ipuz file");
    // The file written without the answer must read back with no error.
    EXPECT_EQ(RefusalOf(text), "(accepted)");
  }
}

// What ipuz holds comes back: clues with HTML's characters, the info, lone surrogates as
// U+FFFD, which is valid UTF-8 in the ipuz and in the layout file.
TEST(IpuzJson, RoundTripsThroughALayoutKeepWhatIpuzHolds) {
  TestPuzzle t;
  ReadIpuz(t.Puzzle, Ipuz());
  // The description holds each character HTML escapes, a double quote that JSON escapes, and a
  // lone high surrogate, 0xD800, that has no UTF-8 form.
  t.Puzzle.Cells(0, 0)->GetCrossWord(0)->Description = u"Tom & <Jerry> \"x\" \xD800";
  const TIpuzInfo info{u"T & T", u"A <b>", u"(c) 2026", u"Notes\non lines"};
  const std::string first = IpuzText(t.Puzzle, info);
  // In the clue, & < > become &amp; &lt; &gt;, the quote is escaped as \", and the surrogate is
  // written as EF BF BD, the UTF-8 form of U+FFFD.
  EXPECT_NE(first.find(R"("clue": "Tom &amp; &lt;Jerry&gt; \"x\" )" "\xEF\xBF\xBD\""),
            std::string::npos)
      << first;
  EXPECT_TRUE(IsValidUtf8(first));
  // The title is written without HTML escaping.
  EXPECT_NE(first.find(R"("title": "T & T")"), std::string::npos);

  TestPuzzle layout;
  // The ipuz info goes into the returned content, not into the puzzle. The layout round trip below
  // carries only the grid, so the info is passed back in by hand.
  const TIpuzContent content = ReadIpuz(layout.Puzzle, first);
  std::unique_ptr<TJsonValue> document(layout.Puzzle.AsJson());
  EXPECT_TRUE(IsValidUtf8(Utf16ToUtf8(document->AsString())));
  TestPuzzle again;
  again.Puzzle.SetAsJson(document.get());
  // Ipuz to layout, layout to layout and out again must give the first ipuz text byte for byte.
  EXPECT_EQ(IpuzText(again.Puzzle, content.Info), first);
  EXPECT_EQ(ToUtf8(content.Info.Notes), "Notes\non lines");
}

// A hand-edited layout may hold an entry that runs past the grid: it is left out, with a warning.
TEST(IpuzJson, EntriesPastTheGridAreLeftOut) {
  TestPuzzle t;
  ReadIpuz(t.Puzzle, Ipuz());
  // An entry length of two billion against a row of three cells: the export drops the entry,
  // leaves the clue list empty, and warns once.
  t.Puzzle.Cells(0, 0)->GetCrossWord(0)->NumCells = 2000000000;
  std::vector<std::u16string> warnings;
  const std::string text =
      IpuzText(t.Puzzle, {}, [&](const std::u16string& w) { warnings.push_back(w); });
  EXPECT_NE(text.find("\"clues\": {\"Clues\": []}"), std::string::npos) << text;
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(ToUtf8(warnings[0]),
            "the clue entry of cell [0, 0] runs past the grid and is left out of the ipuz file");
}

}  // namespace
