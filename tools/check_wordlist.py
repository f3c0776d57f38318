#!/usr/bin/env python3
"""Check a word list (.cwl) and its scores file against the rules of the default list and print
their statistics.

    python3 tools/check_wordlist.py [data/nelvo.cwl] [--sample 40] [--seed N] [--min-score S]

The scores file is the one beside the list (data/nelvo.scores): one ANSWER;SCORE line for every
answer of the list and no other, 0 to 100, by length and then answer, UTF-8 with LF.

Besides the form, it looks for the slips that give an answer away or read wrong: a clue sharing a
stem of four letters or more with its answer (SHARPERS, "Cardsharps"), the answer respelt
(FAQUIR, "Fakir"), its compound parts reversed (HEARTBROKEN, "Brokenhearted"), one base behind
two endings (LAXNESS, "Laxity"), plurals no editor prints ("Leafs", "Polices"), vulgar stems
anywhere in a word (MOTHERFUCKERS) and the pairs tools/refused_clues.txt refuses.
make_wordlist.py runs the same checks and writes no list that fails them.

Exit status 1 when a rule is broken.
"""

import argparse
import os
import random
import re
import sys

MAX_CLUE_CHARS, MAX_CLUE_WORDS = 20, 3
MIN_WORDS = 30000
MIN_LEN, MAX_LEN = 2, 15
# A fill takes the best answers first: at least this many must score GOOD_SCORE or more.
GOOD_SCORE, MIN_GOOD = 50, 30000
SCORE_BANDS = ((0, 19), (20, 39), (40, 59), (60, 79), (80, 100))
MIN_OF_LENGTH = {2: 100, 3: 500}
MIN_FIT_SHARE = 0.95
VAGUE = {"Entity", "Device", "Unit", "Object", "Thing", "Artifact", "Abstraction"}
# Stems no puzzle prints, wherever they stand in an answer or a clue word (MOTHERFUCKERS).
VULGAR_STEMS = ("fuck", "shit", "cunt", "wanker", "dickhead", "asshole", "arsehole", "bitch",
                "whore", "nigger", "faggot", "cocksucker", "bollock", "bugger")
# The hand list of pairs an editor refuses and no rule catches (WordNet's odd senses).
REFUSED_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "refused_clues.txt")


def load_refused(path=REFUSED_PATH):
    """The refused (answer, clue) pairs and the answers refused with any clue (clue None)."""
    refused = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                answer, _, clue = line.partition(",")
                refused.add((answer.strip().lower(), clue.strip() or None))
    return refused


def refused_pair(answer, clue, refused):
    return (answer, clue) in refused or (answer, None) in refused


def vulgar(text):
    """The vulgar stem the text holds, or None."""
    return next((stem for stem in VULGAR_STEMS if stem in text.lower()), None)


# ---------------------------------------------------------------- clues that give the answer away

def letters_only(word):
    return re.sub(r"[^a-z]", "", word.lower())


def edit_distance_at_most_one(a, b):
    if abs(len(a) - len(b)) > 1:
        return False
    if len(a) > len(b):
        a, b = b, a
    i = 0
    while i < len(a) and a[i] == b[i]:
        i += 1
    return a[i + (len(a) == len(b)):] == b[i + 1:]


PREFIXES = sorted("un in im il ir dis de re non inter intra over under mis pre anti counter out sub "
                  "super trans fore".split(), key=len, reverse=True)
SUFFIXES = sorted("ise ize ised ized ising izing isation ization ation ness ment able ible ly ing "
                  "ed er est ity ism ist al ial ous ful less ive s es ic ical ence ance ish".split(),
                  key=len, reverse=True)


def root(word):
    """The word without one common prefix and up to two suffixes (never below four letters)."""
    for p in PREFIXES:
        if word.startswith(p) and len(word) - len(p) >= 4:
            word = word[len(p):]
            break
    return suffix_root(word)


def edit_distance(a, b):
    row = list(range(len(b) + 1))
    for i, ca in enumerate(a, 1):
        prev, row[0] = row[0], i
        for j, cb in enumerate(b, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (ca != cb))
    return row[-1]


def spelling_variant(answer, clue):
    """Whether a one-word clue is the answer spelled another way (LOADSTAR, "Lodestar";
    KABOB, "Kebab"): one or two edits in the vowels or a doubled letter, the consonants kept
    (REBUT stays "Refute")."""
    word = letters_only(clue)
    return (" " not in clue.strip() and len(answer) >= 5
            and consonants(answer) == consonants(word) and edit_distance(answer, word) <= 2)


def consonants(word):
    return re.sub(r"(.)\1", r"\1", re.sub("[aeiouy]", "", word))


def british(word):
    """The word with British and American spellings made one (MOULT, MOLT; SULPHATE, SULFATE)."""
    return (word.replace("ou", "o").replace("ae", "e").replace("oe", "e").replace("ise", "ize")
            .replace("ph", "f"))


def shares_stem(answer, clue, expansion=False):
    """Whether the clue gives the answer away: the answer, a part of it or a variant of it.

    An expansion is what a symbol stands for; it may begin with the symbol (Neon for NE)."""
    for word in re.split(r"[ \-]+", clue.lower()):
        w = letters_only(word)
        if not w:
            continue
        if w == answer:
            return True
        if len(answer) <= 2:
            # Symbols are clued by what they stand for, which may begin with them (Ohio);
            # a word barely longer than the answer is a spelling of it (Axe, Upon).
            if not expansion and len(w) <= 4 and (w.startswith(answer) or w.endswith(answer)):
                return True
            continue
        if answer in w or (len(w) >= 3 and (answer.startswith(w) or answer.endswith(w))):
            return True
        common = os.path.commonprefix([w, answer])
        shorter = min(len(w), len(answer))
        if len(common) >= 5 or (shorter >= 4 and len(common) >= shorter - 1):
            return True
        if 4 <= shorter and edit_distance_at_most_one(w, answer):  # SPATIAL / spacial
            return True
        # Spelling variants: FIBER / fibre, CREDO / creed.
        if 4 <= shorter <= 6 and len(common) >= 3 and edit_distance(w, answer) <= 2:
            return True
        # Forms of one short root: ERRING / error.
        if shorter >= 5 and shorter <= 6 and len(common) >= 3 and edit_distance(w, answer) <= 3:
            return True
        # Same word behind a different prefix: INBOARD / outboard.
        suffix = len(os.path.commonprefix([w[::-1], answer[::-1]]))
        if suffix >= 4 and min(len(w), len(answer)) - suffix <= 3:
            return True
        if len(w) >= 4 and len(os.path.commonprefix([root(w), root(answer)])) >= 4:
            return True
        spelled = british(w) != w or british(answer) != answer
        if spelled and len(w) >= 4 and len(answer) >= 4 and len(
                os.path.commonprefix([british(root(w)), british(root(answer))])) >= 4:
            return True
    return False




def suffix_root(word):
    """The word without up to two common endings (never below four letters)."""
    for _ in range(2):
        for s in SUFFIXES:
            if word.endswith(s) and len(word) - len(s) >= 4:
                word = word[:-len(s)]
                break
    return word


def holds_stem(word, stem):
    """Whether the word holds the stem of four letters or more as a part of its own: after two
    letters or more (EMBATTLED holds BATTLE; FEAST does not hold EAST), or at its start when the
    stem has five letters or more (OUTLAST and OUTLIVE share no stem OUTL)."""
    if len(stem) < 4:
        return False
    at = word.find(stem)
    while at >= 0:
        if (at == 0 and len(stem) >= 5) or at >= 2:
            return True
        at = word.find(stem, at + 1)
    return False


def shared_part(word, answer):
    """Whether two different words end in the same part of four letters or more once its own
    ending is cut (TIGHTFISTED and CLOSEFISTED: FIST; not INFORMATION and EDUCATION)."""
    tail = os.path.commonprefix([word[::-1], answer[::-1]])[::-1]
    if tail in (word, answer):
        return False
    part = next((tail[:-len(e)] for e in ENDINGS if tail.endswith(e)), tail)
    return len(part) >= 4


# Endings that a shared part must have beyond (DECISION and CONCLUSION share only -SION).
ENDINGS = sorted(set(SUFFIXES) | set("ion sion tion iate ate ator or ology logy man ent ant ure ory ary ery age ify "
                                     "ious eous".split()), key=len, reverse=True)


def shares_long_stem(answer, clue):
    """Whether a clue word and the answer share a stem of four letters or more: one holds the
    other's stem (SHARPERS, "Cardsharps"; EMBATTLED, "Prepared for battle")."""
    answer_root = suffix_root(answer)
    for word in re.split(r"[ \-]+", clue.lower()):
        w = letters_only(word)
        if len(w) >= 4 and (holds_stem(answer, suffix_root(w)) or holds_stem(w, answer_root)):
            return True
        # One compound part in both: CLOSEFISTED, "Tightfisted" (an ending alone is no part).
        if shared_part(w, answer):
            return True
        # One letter apart once the endings are cut: GREY, "Grayish".
        if (len(w) >= 4 and len(answer_root) >= 4 and w[0] == answer[0]
                and edit_distance_at_most_one(suffix_root(w), answer_root)):
            return True
    return False


def respelt(word):
    """The word with the spellings of one sound made one: k, c, ck, q and qu; ph and f; y and i;
    doubled letters single (FAQUIR and FAKIR, CALIF and KHALIF)."""
    word = word.replace("qu", "k").replace("ck", "k").replace("kh", "k").replace("q", "k")
    word = word.replace("c", "k").replace("ph", "f").replace("y", "i")
    return re.sub(r"(.)\1", r"\1", word)


def is_respelling(answer, clue):
    """Whether a clue word is the answer spelled another way."""
    if len(answer) < 4:
        return False
    return any(len(w) >= 4 and respelt(w) == respelt(answer)
               for w in map(letters_only, re.split(r"[ \-]+", clue)))


def reverses_compound(answer, clue):
    """Whether a clue word is the answer's two parts the other way round (HEARTBROKEN,
    "Brokenhearted"; HOUSEBOAT, "Boathouse")."""
    for word in re.split(r"[ \-]+", clue.lower()):
        w = letters_only(word)
        for i in range(3, len(answer) - 2):
            first, second = answer[:i], answer[i:]
            if w.startswith(second) and first in w[len(second):]:
                return True
    return False


DERIVING = sorted("ness ity ty ism ist ly ment ation ion ence ance al ic ous ive ful less ish er "
                  "or ed ing s es y".split(), key=len, reverse=True)


def base(word):
    """The word without its endings, as short as three letters (LAXNESS and LAXITY: LAX)."""
    for _ in range(3):
        for s in DERIVING:
            if word.endswith(s) and len(word) - len(s) >= 3:
                word = word[:-len(s)]
                break
        else:
            break
    return word


def shares_base(answer, clue):
    """Whether a one-word clue and the answer are one base behind two endings (LAXNESS, "Laxity";
    RAPIDITY, "Rapidness")."""
    w = letters_only(clue)
    if " " in clue.strip() or w == answer or len(w) < 5 or len(answer) < 5:
        return False
    common = base(w)
    return common == base(answer) and w != common and answer != common


# Nouns whose plural is not the regular one: "Leafs", "Mans" are no clues.
IRREGULAR_NOUNS = ("leaf", "thief", "knife", "wife", "life", "loaf", "half", "shelf", "wolf",
                   "calf", "sheaf", "self", "man", "woman", "child", "foot", "tooth", "goose",
                   "louse", "ox", "phenomenon", "criterion")
# Nouns of a substance or a mass that take no plural in a clue: "Polices", "Informations".
MASS_NOUNS = ("police", "cattle", "information", "advice", "furniture", "equipment", "luggage",
              "baggage", "clothing", "machinery", "jewelry", "jewellery", "poetry", "scenery",
              "homework", "research", "knowledge", "evidence", "traffic", "weather", "music",
              "software", "hardware", "wildlife", "livestock", "footwear", "underwear",
              "headgear", "rice", "wheat", "garbage", "rubbish", "trash", "luck", "health",
              "wealth", "blood", "milk", "mud", "dust", "gravel", "money", "clergy",
              "laughter", "lightning", "thunder", "mankind", "poultry",
              "merchandise", "news", "vocabulary", "weaponry", "cutlery", "crockery",
              "stationery", "silverware", "tableware", "hosiery", "millinery", "lingerie")
WRONG_PLURALS = {w + "s" for w in IRREGULAR_NOUNS} | {w + "es" for w in IRREGULAR_NOUNS} | {
    w + "s" for w in MASS_NOUNS} | {w + "es" for w in MASS_NOUNS}


def wrong_plural(clue):
    """The first clue word that is a plural no editor prints, or None."""
    return next((w for w in re.split(r"[ \-]+", clue) if w.lower() in WRONG_PLURALS), None)


def gives_away(answer, clue, expansion=False):
    """Whether the clue gives the answer away, in any of the ways the checks know."""
    if shares_stem(answer, clue, expansion):
        return True
    if len(answer) <= 3:
        return False
    return (shares_long_stem(answer, clue) or is_respelling(answer, clue)
            or reverses_compound(answer, clue) or shares_base(answer, clue)
            or spelling_variant(answer, clue))


def clue_slips(answer, clue):
    """What is wrong with one pair, as texts (none when it is fine)."""
    slips = []
    if gives_away(answer, clue, expansion=len(answer) <= 2):  # Neon for NE
        slips.append("clue gives the answer away")
    plural = wrong_plural(clue)
    if plural:
        slips.append(f"no such plural: {plural!r}")
    return slips


# ---------------------------------------------------------------- the files

def read_words(path):
    with open(path, "rb") as f:
        data = f.read()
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


def check(words, refused=frozenset()):
    problems = []
    for clue, answer, number in words:
        where = f"line {number}: {clue!r} / {answer!r}"
        if not re.fullmatch(r"[a-z]{2,15}", answer):
            problems.append(f"{where}: answer not 2 to 15 letters a-z")
        if "ij" in answer:
            problems.append(f"{where}: answer holds IJ")
        if clue[:1] != clue[:1].upper():
            problems.append(f"{where}: not sentence case")
        problems += [f"{where}: {slip}" for slip in clue_slips(answer, clue)]
        if clue in VAGUE:
            problems.append(f"{where}: bare technical parent")
        if vulgar(answer) or vulgar(clue):
            problems.append(f"{where}: vulgar word")
        if refused_pair(answer, clue, refused):
            problems.append(f"{where}: refused by {os.path.basename(REFUSED_PATH)}")
    order = [(len(a), c.encode("utf-16-be")) for c, a, _ in words]
    if order != sorted(order):
        problems.append("lines are not in list order (length, description)")
    return problems


def read_scores(path, answers):
    """The scores by answer, and the problems of the file."""
    problems, scores = [], {}
    if not os.path.exists(path):
        return scores, [f"no scores file {path}"]
    with open(path, "rb") as f:
        data = f.read()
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


def check_files(path, scores_path):
    """The lines, answers and scores of a list, and every rule they break."""
    words, problems = read_words(path)
    problems += check(words, load_refused())
    answers = {a for _, a, _ in words}
    scores, score_problems = read_scores(scores_path, answers)
    problems += score_problems
    if len(answers) < MIN_WORDS:
        problems.append(f"only {len(answers)} answers (at least {MIN_WORDS})")
    for n in range(MIN_LEN, MAX_LEN + 1):
        have = sum(len(a) == n for a in answers)
        if have < MIN_OF_LENGTH.get(n, 1):
            problems.append(f"only {have} answers of {n} letters (at least {MIN_OF_LENGTH.get(n, 1)})")
    good = sum(s >= GOOD_SCORE for s in scores.values())
    if good < MIN_GOOD:
        problems.append(f"only {good} answers score {GOOD_SCORE} or more (at least {MIN_GOOD})")
    if words and fit_share(words) < MIN_FIT_SHARE:
        problems.append(f"only {fit_share(words):.1%} of the clues fit a cell")
    return words, answers, scores, problems


def fit_share(words):
    fit = sum(len(c) <= MAX_CLUE_CHARS and len(c.split()) <= MAX_CLUE_WORDS for c, _, _ in words)
    return fit / len(words)


def print_statistics(words, answers, scores):
    print(f"words (lines): {len(words)}")
    print(f"different answers: {len(answers)}")
    print(f"clues within {MAX_CLUE_CHARS} characters and {MAX_CLUE_WORDS} words: "
          f"{fit_share(words) if words else 0.0:.1%}")
    print("length  words  answers")
    for n in sorted({len(a) for a in answers}):
        count = sum(len(a) == n for _, a, _ in words)
        print(f"{n:6}  {count:5}  {sum(len(a) == n for a in answers):7}")
    print("\nscore    answers")
    for low, high in SCORE_BANDS:
        print(f"{low:3}-{high:<3}  {sum(low <= s <= high for s in scores.values()):7}")
    print(f"scored {GOOD_SCORE} or more: {sum(s >= GOOD_SCORE for s in scores.values())}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("file", nargs="?", default=os.path.join(here, "..", "data", "nelvo.cwl"))
    parser.add_argument("--sample", type=int, default=40)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--min-score", type=int, default=0,
                        help="draw the sample among the lines whose answer scores this or more")
    args = parser.parse_args()

    words, answers, scores, problems = check_files(
        args.file, os.path.splitext(args.file)[0] + ".scores")
    print_statistics(words, answers, scores)
    if args.sample:
        pool = [w for w in words if scores.get(w[1], 0) >= args.min_score]
        print(f"\n{args.sample} random lines:")
        for clue, answer, _ in random.Random(args.seed).sample(pool, min(args.sample, len(pool))):
            print(f"  {clue:22} {answer.upper():16} {scores.get(answer, '-')}")
    for p in problems[:50]:
        print("PROBLEM:", p)
    if len(problems) > 50:
        print(f"... and {len(problems) - 50} more")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
