// A grid and its word list copied for a job that works on data of its own (on a worker thread,
// while the owner keeps its puzzle), and written back into the owner's puzzle when the job is
// done: the grid, the words' use counts and the list's order.
//
//   TWorkCopy copy(puzzle);    // on the owner's thread
//   Work(copy.Grid());         // anywhere
//   copy.WriteBack(puzzle);    // on the owner's thread again
#pragma once

#include <memory>
#include <utility>
#include <vector>

class TCrossWord;
class TPuzzle;

class TWorkCopy {
 public:
  // The words keep their order, use counts and scores: a filler's choices follow all three.
  explicit TWorkCopy(const TPuzzle& puzzle);
  ~TWorkCopy();
  TWorkCopy(const TWorkCopy&) = delete;
  TWorkCopy& operator=(const TWorkCopy&) = delete;

  TPuzzle& Grid() const { return *FGrid; }

  // Writes the copy's grid into `puzzle`, the puzzle it was made from and unchanged since, and
  // gives each word of its list the use count and the place of its copy.
  void WriteBack(TPuzzle& puzzle) const;

 private:
  std::unique_ptr<TPuzzle> FGrid;
  // Each word of the copy's list and the word of the owner's list it was made from.
  std::vector<std::pair<TCrossWord*, TCrossWord*>> FWordOrigins;
};
