#!/usr/bin/env python3
"""Check a word list (.cwl) and its scores file against the rules of the default list and print
their statistics.

    python3 tools/check_wordlist.py [data/nelvo.cwl] [--sample 40] [--seed N]

The scores file is the one beside the list (data/nelvo.scores): one ANSWER;SCORE line for every
answer of the list and no other, 0 to 100, by length and then answer, UTF-8 with LF.

Exit status 1 when a rule is broken.
"""

import argparse
import os
import random
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_wordlist import MAX_CLUE_CHARS, MAX_CLUE_WORDS, shares_stem  # noqa: E402

MIN_WORDS = 60000
SCORE_BANDS = ((0, 19), (20, 39), (40, 59), (60, 79), (80, 100))
MIN_OF_LENGTH = {2: 150, 3: 800}
MIN_FIT_SHARE = 0.95
VAGUE = {"Entity", "Device", "Unit", "Object", "Thing", "Artifact", "Abstraction"}


def read_words(path):
    data = open(path, "rb").read()
    problems = []
    if b"\n" in data.replace(b"\r\n", b""):
        problems.append("a line does not end with CR LF")
    words, description = [], ""
    for number, line in enumerate(data.decode("cp1252").split("\r\n")[:-1]):
        pieces = line.split(",")
        if len(pieces) != 2 or not pieces[1]:
            problems.append(f"line {number}: not 'description,solution': {line!r}")
            continue
        if pieces[0]:
            description = pieces[0]
        words.append((description, pieces[1], number))
    return words, problems


def check(words):
    problems = []
    for clue, answer, number in words:
        where = f"line {number}: {clue!r} / {answer!r}"
        if not re.fullmatch(r"[a-z]{2,15}", answer):
            problems.append(f"{where}: answer not 2 to 15 letters a-z")
        if "ij" in answer:
            problems.append(f"{where}: answer holds IJ")
        if clue[:1] != clue[:1].upper():
            problems.append(f"{where}: not sentence case")
        if shares_stem(answer, clue, expansion=len(answer) <= 2):  # Neon for NE
            problems.append(f"{where}: clue gives the answer away")
        if clue in VAGUE:
            problems.append(f"{where}: bare technical parent")
    order = [(len(a), c.encode("utf-16-be")) for c, a, _ in words]
    if order != sorted(order):
        problems.append("lines are not in list order (length, description)")
    return problems


def read_scores(path, answers):
    """The scores by answer, and the problems of the file."""
    problems, scores = [], {}
    if not os.path.exists(path):
        return scores, [f"no scores file {path}"]
    data = open(path, "rb").read()
    if b"\r" in data:
        problems.append("the scores file has CR characters")
    keys = []
    for number, line in enumerate(data.decode("utf-8").split("\n")[:-1], 1):
        m = re.fullmatch(r"([A-Z]+);(\d{1,3})", line)
        if not m or int(m.group(2)) > 100:
            problems.append(f"scores line {number}: not ANSWER;SCORE: {line!r}")
            continue
        answer = m.group(1).lower()
        if answer in scores:
            problems.append(f"scores line {number}: {answer!r} scored twice")
        scores[answer] = int(m.group(2))
        keys.append((len(answer), m.group(1)))
    if keys != sorted(keys):
        problems.append("the scores are not in order (length, answer)")
    missing = answers - scores.keys()
    extra = scores.keys() - answers
    if missing:
        problems.append(f"{len(missing)} answers without a score, e.g. {sorted(missing)[:5]}")
    if extra:
        problems.append(f"{len(extra)} scored words not in the list, e.g. {sorted(extra)[:5]}")
    return scores, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("file", nargs="?", default=os.path.join(here, "..", "data", "nelvo.cwl"))
    parser.add_argument("--sample", type=int, default=40)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()

    words, problems = read_words(args.file)
    problems += check(words)
    answers = {a for _, a, _ in words}
    fit = sum(len(c) <= MAX_CLUE_CHARS and len(c.split()) <= MAX_CLUE_WORDS for c, _, _ in words)
    share = fit / len(words) if words else 0.0

    print(f"words (lines): {len(words)}")
    print(f"different answers: {len(answers)}")
    print(f"clues within {MAX_CLUE_CHARS} characters and {MAX_CLUE_WORDS} words: {share:.1%}")
    print("length  words  answers")
    for n in sorted({len(a) for a in answers}):
        count = sum(len(a) == n for _, a, _ in words)
        print(f"{n:6}  {count:5}  {sum(len(a) == n for a in answers):7}")

    scores, score_problems = read_scores(os.path.splitext(args.file)[0] + ".scores", answers)
    problems += score_problems
    print("\nscore    answers")
    for low, high in SCORE_BANDS:
        print(f"{low:3}-{high:<3}  {sum(low <= s <= high for s in scores.values()):7}")

    if len(answers) < MIN_WORDS:
        problems.append(f"only {len(answers)} answers (at least {MIN_WORDS})")
    for n, least in MIN_OF_LENGTH.items():
        have = sum(len(a) == n for a in answers)
        if have < least:
            problems.append(f"only {have} answers of {n} letters (at least {least})")
    if share < MIN_FIT_SHARE:
        problems.append(f"only {share:.1%} of the clues fit a cell")

    if args.sample:
        print(f"\n{args.sample} random lines:")
        for clue, answer, _ in random.Random(args.seed).sample(words, min(args.sample, len(words))):
            print(f"  {clue:22} {answer.upper():16} {scores.get(answer, '-')}")
    for p in problems[:50]:
        print("PROBLEM:", p)
    if len(problems) > 50:
        print(f"... and {len(problems) - 50} more")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
