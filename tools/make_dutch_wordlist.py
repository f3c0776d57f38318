#!/usr/bin/env python3
"""Make the Dutch answer list (data/nelvo-nl.cwl) and its scores (data/nelvo-nl.scores).

    python3 tools/make_dutch_wordlist.py [--count 100000]

Reads two Debian packages of the OpenTaal word list (apt-get install wdutch hunspell-nl):
- wdutch: /usr/share/dict/dutch, every word form (plurals, verb forms, compounds);
- hunspell-nl: /usr/share/hunspell/nl.dic, the base forms with their flags, which mark
  abbreviations (KEEPCASE, Kc), words not to suggest (NS: mostly vulgar) and forbidden
  spellings (Fw), and which writes the letter IJ as the one character U+0133.

An answer is a word of 2 to 15 letters, IJ counting as one, written in the letters a-z only and
in lower case (so no proper names, no abbreviations with capitals, dots or digits, no words with
accents, hyphens or apostrophes), that no rule below leaves out:
- abbreviations: base forms flagged Kc, words without a vowel (cm, tv), and the short names of
  months and weekdays;
- vulgar words: base forms flagged NS or Fw and every word holding one of the VULGAR stems.

No source of how often Dutch words are used is packaged in Debian, so the score (1 to 100) is
made from the list itself, by word form and length: the commonest short words of Dutch
(FUNCTION_WORDS) score 90, other two-letter words 35; a longer base form scores 45 and more the
more compounds of the list are built from it ("boek" in "boekhandel", "kookboek": how
productive a word is goes with how familiar it is), less 2 a letter above 10 letters; an
inflected form scores 10 below its base form, and below what the form would score as a base;
a base form of up to 4 letters that takes no ending (no affix flag) scores 30: mostly a prefix,
a short form or a Latin word ("tri", "ito").

No open Dutch source of clues exists, so every answer has an empty clue: every line of the list
is ",answer", which the program reads as an answer without a clue (Windows-1252, CR LF, lines by
length in letters and then answer, as the program writes the file). The same input gives the
same bytes.
"""

import argparse
import math
import os
import re
import sys

DIC = "/usr/share/hunspell/nl.dic"
WORDS = "/usr/share/dict/dutch"

MIN_LETTERS, MAX_LETTERS = 2, 15
# Answers of up to this many letters are all kept; longer ones best score first up to --count.
ALWAYS_KEPT_LETTERS = 6

# Stems of vulgar or abusive words; a word holding one is left out, unless it is listed in
# NOT_VULGAR (a word that holds the letters by chance).
VULGAR = ("kut", "neuk", "lul", "klootzak", "hoer", "slet", "flikker", "nikker", "mongool",
          "spleetoog", "tyf", "godver", "godsklere", "kankerlijer", "teringlijer", "pijpbeurt",
          "sodemieter", "piemel", "hufter", "fuck", "shit", "bitch", "kontlik", "zeikwijf",
          "rotwijf", "kutwijf")
NOT_VULGAR = {"hoera", "hoeraatje", "hoeraatjes", "kutter", "lulletje"}
# Words that look like words but are abbreviations: months and weekdays.
SHORT_NAMES = {"jan", "feb", "mrt", "apr", "jun", "jul", "aug", "sep", "sept", "okt", "nov",
               "dec", "vr", "za", "di", "wo"}
# The commonest short words of Dutch text: articles, pronouns, prepositions, conjunctions and
# the forms of "zijn" and "hebben". Short words are part of no compound, so these get their
# score from this list.
FUNCTION_WORDS = {"de", "het", "een", "en", "in", "is", "ik", "op", "of", "te", "je", "we",
                  "ze", "zo", "nu", "na", "al", "om", "aan", "bij", "dat", "die", "van", "met",
                  "niet", "er", "maar", "dan", "ook", "als", "nog", "wel", "uit", "tot", "was",
                  "zijn", "hij", "zij", "wij", "jij", "mij", "u", "uw", "ons", "hun", "wat",
                  "wie", "waar", "hoe", "ja", "nee", "heb", "had", "hebt", "heeft", "ben", "bent",
                  "door", "over", "naar", "onder", "ver", "toe", "af", "mee", "echt", "dag",
                  "jaar", "tijd", "man", "vrouw", "kind", "huis", "weg", "ei", "oog", "oor"}
VOWELS = re.compile("[aeiouy]")


def letters(word):
    """The number of letters of a word, "ij" counting as one."""
    return len(word) - word.count("ij")


def is_vulgar(word):
    if word in NOT_VULGAR:
        return False
    return any(stem in word for stem in VULGAR)


def read_base_forms(path):
    """{base form: set of flags} of the hunspell dictionary, ij spelt as two letters; the
    entries left out (abbreviations, vulgar and forbidden words) as a set of their own."""
    base, refused = {}, set()
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")[1:]
    for line in lines:
        word, _, flagtext = line.partition("/")
        word = word.replace("\u0133", "ij")
        flags = {flagtext[i:i + 2] for i in range(0, len(flagtext), 2)}
        if not re.fullmatch("[a-z]+", word):
            continue
        if flags & {"Kc", "NS", "Fw"}:
            refused.add(word)
        else:
            base.setdefault(word, set()).update(flags)
    return base, refused


def read_forms(path):
    with open(path, encoding="utf-8") as f:
        return {w for w in f.read().split("\n") if re.fullmatch("[a-z]+", w)}


def acceptable(word, refused):
    return (MIN_LETTERS <= letters(word) <= MAX_LETTERS and word not in refused
            and word not in SHORT_NAMES and VOWELS.search(word) and not is_vulgar(word))


def compound_counts(base):
    """How many base forms of the list are a compound of two others, per part."""
    counts = dict.fromkeys(base, 0)
    for word in base:
        for cut in range(3, len(word) - 2):
            head, tail = word[:cut], word[cut:]
            # Dutch joins parts with a linking s or en/e: "kooks" is no word, "kook" is.
            for first in (head, head[:-1] if head.endswith("s") else None):
                if first in base and tail in base:
                    counts[first] += 1
                    counts[tail] += 1
                    break
    return counts


def base_score(word, compounds, flags):
    n = letters(word)
    if word in FUNCTION_WORDS:
        return 90
    if len(word) == 2:
        return 35  # the other words of two letters a-z: notes, interjections, Latin
    if n <= 4 and not flags:
        return 30  # a short word that takes no ending: mostly a prefix, a short form or Latin
    score = 45 + min(40, round(9 * math.log2(1 + compounds)))
    if n >= 11:
        score -= 2 * (n - 10)
    return max(1, min(100, score))


def base_form_of(word, base):
    """The base form an inflected word most likely comes from: the longest base form it starts
    with that lacks at most four letters at the end (boeken -> boek, liep -> none)."""
    for cut in range(len(word) - 1, max(len(word) - 5, 1), -1):
        if word[:cut] in base:
            return word[:cut]
    return None


def build(count, dic, words):
    base, refused = read_base_forms(dic)
    forms = read_forms(words)
    compounds = compound_counts(base)
    scores = {}
    for word in base:
        if acceptable(word, refused):
            scores[word] = base_score(word, compounds[word], base[word])
    for word in sorted(forms - set(base)):
        if not acceptable(word, refused):
            continue
        stem = base_form_of(word, base)
        stem_score = base_score(stem, compounds[stem], base[stem]) if stem else 40
        scores[word] = max(1, min(stem_score, base_score(word, 0, {"inflected"})) - 10)
    kept = {w: s for w, s in scores.items() if letters(w) <= ALWAYS_KEPT_LETTERS}
    longer = sorted((w for w in scores if w not in kept), key=lambda w: (-scores[w], w))
    for word in longer[:max(0, count - len(kept))]:
        kept[word] = scores[word]
    return kept


def list_order(answers):
    return sorted(answers, key=lambda w: (letters(w), w.upper()))


def encode_list(scores):
    return "".join(f",{w}\r\n" for w in list_order(scores)).encode("cp1252")


def encode_scores(scores):
    return "".join(f"{w.upper()};{scores[w]}\n" for w in list_order(scores)).encode("utf-8")


def write_atomic(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "nelvo-nl.cwl"))
    parser.add_argument("--dic", default=DIC, help="the hunspell dictionary of hunspell-nl")
    parser.add_argument("--words", default=WORDS, help="the word list of wdutch")
    parser.add_argument("--count", type=int, default=100000,
                        help="answers to keep in all (every answer of up to 6 letters is kept)")
    args = parser.parse_args()
    for path in (args.dic, args.words):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: apt-get install wdutch hunspell-nl")
    scores = build(args.count, args.dic, args.words)
    write_atomic(os.path.splitext(args.out)[0] + ".scores", encode_scores(scores))
    write_atomic(args.out, encode_list(scores))
    print(f"wrote {args.out}: {len(scores)} answers", file=sys.stderr)


if __name__ == "__main__":
    main()
