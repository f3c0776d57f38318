/*
 * Tests TCrossWordList. It sorts words by length, use count and description, and inserts or
 * replaces words by index. It matches words against masks whose cells may hold several letters,
 * finds words by description and solution, and counts words per length. WordList owns its words
 * through FreeAll. Lists returned by MatchWords and words taken out by RemoveSolution are not
 * freed by the list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model_test_util.h"

namespace {

// An owning word list released with FreeAll, as the puzzle's list is.
struct WordList {
  TCrossWordList* List = new TCrossWordList;
  ~WordList() { List->FreeAll(); }
  // Returns the new word so tests can compare pointers later.
  TCrossWord* Add(const std::u16string& description, const std::u16string& solution,
                  int usedcount = 0) {
    TCrossWord* cw = NewWord(description, solution, usedcount);
    List->Add(cw);
    return cw;
  }
};

std::vector<std::u16string> Solutions(const TCrossWordList& list) {
  std::vector<std::u16string> result;
  for (int i = 0; i < list.Count(); ++i) {
    result.push_back(list.GetCrossWord(i)->Solution);
  }
  return result;
}

std::vector<std::u16string> Descriptions(const TCrossWordList& list) {
  std::vector<std::u16string> result;
  for (int i = 0; i < list.Count(); ++i) {
    result.push_back(list.GetCrossWord(i)->Description);
  }
  return result;
}

}  // namespace

TEST(CrossWordList, CompareOrdersByLengthUseCountThenDescription) {
  // NumCells is set directly, so the length compared is the cell count.
  auto word = [](const std::u16string& description, int numCells, int usedcount) {
    TCrossWord cw;
    cw.Description = description;
    cw.NumCells = numCells;
    cw.usedcount = usedcount;
    return cw;
  };
  const struct {
    const char* Name;
    TCrossWord A, B;
    int Sign;
  } cases[] = {
      {"shorter first", word(u"b", 3, 5), word(u"a", 4, 0), -1},
      {"less used first", word(u"b", 4, 0), word(u"a", 4, 2), -1},
      {"upper case before lower case", word(u"Z", 4, 0), word(u"a", 4, 0), -1},
      {"prefix first", word(u"Plan", 4, 0), word(u"Planet", 4, 0), -1},
      {"equal", word(u"x", 4, 0), word(u"x", 4, 0), 0},
      {"longer last", word(u"a", 12, 0), word(u"z", 2, 0), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    int r = CompareCrossWords(&c.A, &c.B);
    // Only signs are compared, in both directions, so the order must be antisymmetric.
    EXPECT_EQ((r > 0) - (r < 0), c.Sign);
    int back = CompareCrossWords(&c.B, &c.A);
    EXPECT_EQ((back > 0) - (back < 0), -c.Sign);
  }
  TCrossWord a = word(u"a", 4, 0);
  TCrossWord b = word(u"b", 4, 0);
  EXPECT_EQ(CompareCrossWords(&a, &b), -1);  // descriptions give exactly -1, 0 or +1
  EXPECT_EQ(CompareCrossWords(&b, &a), 1);
}

TEST(CrossWordList, SortKeepsTheOrderOfTies) {
  WordList w;
  TCrossWord* first = w.Add(u"same", u"ABCD");
  w.Add(u"other", u"XY");
  TCrossWord* second = w.Add(u"same", u"EFGH");
  // The sort is stable. XY is shorter and comes first, and the two "same" words keep their
  // insertion order.
  w.List->SortCrossWords();
  EXPECT_EQ(Solutions(*w.List), (std::vector<std::u16string>{u"XY", u"ABCD", u"EFGH"}));
  EXPECT_EQ(w.List->GetCrossWord(1), first);
  EXPECT_EQ(w.List->GetCrossWord(2), second);
}

TEST(CrossWordList, SetCrossWordInsertsAppendsOrReplaces) {
  WordList w;
  w.Add(u"b", u"BB");
  // Index -1 inserts at the front, and an index past the end appends.
  w.List->SetCrossWord(-1, NewWord(u"a", u"AA"));
  w.List->SetCrossWord(5, NewWord(u"c", u"CC"));
  EXPECT_EQ(Solutions(*w.List), (std::vector<std::u16string>{u"AA", u"BB", u"CC"}));
  w.List->SetCrossWord(1, NewWord(u"x", u"XX"));  // frees BB
  TCrossWord* same = w.List->GetCrossWord(1);
  w.List->SetCrossWord(1, same);  // no change, nothing freed
  EXPECT_EQ(Solutions(*w.List), (std::vector<std::u16string>{u"AA", u"XX", u"CC"}));
  // Indexes outside the list read as null.
  EXPECT_EQ(w.List->GetCrossWord(-1), nullptr);
  EXPECT_EQ(w.List->GetCrossWord(3), nullptr);
}

TEST(CrossWordList, DoesMatchFollowsTheLetterRule) {
  const struct {
    TLongStringArray Mask;
    std::u16string Solution;
    bool Match;
  } cases[] = {
      {{u"", u"", u"", u""}, u"MARS", true},
      {{u"", u"", u"", u""}, u"", true},  // free positions need no letter
      {{u"M", u"", u"R", u"S"}, u"MARS", true},
      {{u"M", u"", u"R", u"S"}, u"MORS", true},
      {{u"M", u"", u"R", u"S"}, u"MARE", false},
      {{u"m", u"", u"", u""}, u"MARS", false},  // case-sensitive
      {{u"B", u"I", u""}, u"BIJL", false},
      {{u"B", u"IJ", u"L"}, u"BIJL", true},
      {{u"B", u"IJ", u""}, u"BIL", false},
      {{u"", u"", u"L"}, u"BIJL", true},
      {{u"", u"", u"", u"L"}, u"BIJL", false},  // no fourth letter
      {{u"A", u"B"}, u"ABCDEF", true},          // the rest is not looked at
  };
  // Each mask entry holds the letters of one cell, and IJ fills a single cell, so BIJL has three
  // cells. Empty entries accept any letter, and cells past the mask are not checked.
  for (const auto& c : cases) {
    EXPECT_EQ(TCrossWordList::DoesMatch(c.Mask, c.Solution), c.Match)
        << testing::PrintToString(c.Solution) << " mask " << testing::PrintToString(c.Mask);
  }
}

TEST(CrossWordList, MatchWordsListsUnusedFittingWordsOfTheLengthByDescription) {
  WordList w;
  w.Add(u"short", u"ABCD");
  w.Add(u"b", u"MARES");
  w.Add(u"a", u"MORSE");
  w.Add(u"Z", u"MASTS");
  TCrossWord* used = w.Add(u"0 used", u"MANOR", 1);
  w.Add(u"c", u"OTHER");
  w.Add(u"long", u"ABCDEF");
  // Sorting puts the five-letter words in description order Z, a, b, c. MatchWords keeps that
  // order and leaves out the used MANOR.
  w.List->SortCrossWords();

  std::unique_ptr<TCrossWordList> all(w.List->MatchWords({u"", u"", u"", u"", u""}));
  EXPECT_EQ(Descriptions(*all), (std::vector<std::u16string>{u"Z", u"a", u"b", u"c"}));
  std::unique_ptr<TCrossWordList> fits(w.List->MatchWords({u"M", u"", u"", u"", u""}));
  // With M in the first cell, MASTS, MORSE and MARES remain in description order.
  EXPECT_EQ(Solutions(*fits), (std::vector<std::u16string>{u"MASTS", u"MORSE", u"MARES"}));
  std::unique_ptr<TCrossWordList> none(w.List->MatchWords({u"Q", u"", u"", u"", u""}));
  EXPECT_EQ(none->Count(), 0);

  // A view releases nothing: the words are still in the owning list.
  all.reset();
  // Dropping a MatchWords result leaves all seven words in the owning list.
  EXPECT_EQ(w.List->Count(), 7);

  // MatchWord ignores use counts and raises the count of what it returns.
  TCrossWord* found = w.List->MatchWord({u"", u"", u"", u"O", u"R"});
  EXPECT_EQ(found, used);
  EXPECT_EQ(used->usedcount, 2);
  EXPECT_EQ(w.List->MatchWord({u"X", u"", u"", u"", u""}), nullptr);
  EXPECT_EQ(w.List->MatchWord({u"", u"", u""}), nullptr);  // no word of length 3
}

TEST(CrossWordList, FindDescriptionGivesSortedSolutionsUniqueIgnoringCase) {
  WordList w;
  w.Add(u"Planet", u"VENUS");
  w.Add(u"Planet", u"MARS");
  w.Add(u"planet", u"EARTH");
  w.Add(u"Planet", u"mars");
  w.Add(u"Planet", u"aarde");
  w.Add(u"Planet", u"MARS");
  // Descriptions are matched with case. Solutions are made unique and sorted ignoring case, so
  // MARS and mars give one entry and aarde comes before MARS.
  EXPECT_EQ(w.List->FindDescription(u"Planet"), (TStringList{u"aarde", u"MARS", u"VENUS"}));
  EXPECT_EQ(w.List->FindDescription(u"planet"), (TStringList{u"EARTH"}));
  EXPECT_TRUE(w.List->FindDescription(u"Moon").empty());
}

TEST(CrossWordList, LookupsBySolution) {
  WordList w;
  w.Add(u"first", u"MARS");
  w.Add(u"Planet", u"VENUS");
  TCrossWord* last = w.Add(u"second", u"MARS");
  // Solution lookup ignores case and returns the last match.
  EXPECT_EQ(w.List->GetCrossWordOnSolution(u"mars"), last);
  EXPECT_EQ(w.List->GetCrossWordOnSolution(u"PLUTO"), nullptr);

  TCrossWord probe;
  probe.Description = u"Planet";
  probe.Solution = u"VENUS";
  // InList compares both description and solution exactly, case included.
  EXPECT_TRUE(w.List->InList(&probe));
  probe.Description = u"planet";
  EXPECT_FALSE(w.List->InList(&probe));
  probe.Description = u"Planet";
  probe.Solution = u"venus";
  EXPECT_FALSE(w.List->InList(&probe));
}

TEST(CrossWordList, RemoveSolutionTakesOutExactMatchesAndFreesNothing) {
  WordList w;
  TCrossWord* a = w.Add(u"first", u"MARS");
  w.Add(u"Planet", u"VENUS");
  TCrossWord* b = w.Add(u"second", u"MARS");
  w.Add(u"x", u"ZEUS");
  // RemoveSolution matches with case, so "mars" removes nothing and "MARS" removes both words.
  w.List->RemoveSolution(u"mars");
  EXPECT_EQ(w.List->Count(), 4);
  w.List->RemoveSolution(u"MARS");
  EXPECT_EQ(Solutions(*w.List), (std::vector<std::u16string>{u"VENUS", u"ZEUS"}));
  // Still alive: the caller owns what was taken out.
  EXPECT_EQ(a->Description, u"first");
  // The removed words belong to the caller, so the test deletes them.
  delete a;
  delete b;
}

TEST(CrossWordList, ClearUsedCountResetsEveryWord) {
  WordList w;
  w.Add(u"a", u"AB", 3);
  w.Add(u"b", u"CD", 1);
  w.List->ClearUsedCount();
  EXPECT_EQ(w.List->GetCrossWord(0)->usedcount, 0);
  EXPECT_EQ(w.List->GetCrossWord(1)->usedcount, 0);
}

TEST(CrossWordList, HistogramCountsWordsPerLength) {
  {
    WordList w;
    // An empty list gives no lines.
    EXPECT_TRUE(w.List->Histogram().empty());
  }
  {
    WordList w;
    w.Add(u"a", u"ABC");
    w.Add(u"b", u"IJSBEER");  // 6 letters
    w.Add(u"c", u"DEF");
    w.Add(u"d", u"");  // length 0 is not listed
    w.Add(u"e", u"ABCDEFGHKLMN");
    w.List->SortCrossWords();
    // Each line holds the length, padded to 8 characters, then the count, in ascending length. IJ
    // counts as one letter, so IJSBEER has length 6, and length 0 gets no line.
    EXPECT_EQ(w.List->Histogram(), (TStringList{u"3       2", u"6       1", u"12      1"}));
  }
  {
    WordList w;
    // The length comes from NumCells. 123456789 fills the whole field, so the count 1 follows it
    // without a space.
    w.Add(u"a", u"AB")->NumCells = 123456789;
    EXPECT_EQ(w.List->Histogram(), (TStringList{u"1234567891"}));
  }
}
