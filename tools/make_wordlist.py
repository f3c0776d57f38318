#!/usr/bin/env python3
"""Build the default word list data/nelvo.cwl from WordNet and the SCOWL word levels.

Input (Debian packages): wordnet-base (/usr/share/wordnet/data.*, index.*),
wordnet-sense-index (/usr/share/wordnet/index.sense: usage counts per sense) and
scowl (/usr/share/dict/scowl: words graded by familiarity, 10 = most common).
The same input always gives the same bytes.

    python3 tools/make_wordlist.py [--out data/nelvo.cwl] [--count 100000]

Beside the word list it writes its scores file (data/nelvo.scores): one ANSWER;SCORE line per
answer, 0 to 100, higher is better, by length and then answer, as the program writes it.
"""

import argparse
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_wordlist import (MAX_CLUE_CHARS, MAX_CLUE_WORDS, MAX_LEN, MIN_LEN,  # noqa: E402
                            check_files, gives_away, letters_only, load_refused, print_statistics,
                            refused_pair, vulgar, wrong_plural)

WORDNET = "/usr/share/wordnet"
SCOWL = "/usr/share/dict/scowl"
LEVELS = (10, 20, 35, 40, 50, 55, 60, 70, 80, 95)
UNKNOWN_LEVEL = 100
RARE_CLUE_LEVEL = 70
# Answers less familiar than this SCOWL level are left out: no newspaper solver knows VARIX or
# ARPENT. Words of the level just below stay only when WordNet's tagged texts use them.
MAX_ANSWER_LEVEL = 70
MAX_SHORT_LEVEL = 60
# A clue whose fairness is below this leaves its answer out: a rare sense, a parent that fits a
# thousand words, a field's own sense.
MIN_FAIRNESS = 40
# A named person or place is kept only when other definitions name it this often (BACH, PARIS);
# BESSEL and ASHEVILLE are named by none.
FAMOUS_MENTIONS = 3
NOUN_PERSON_FILE = "18"  # WordNet's lexicographer file noun.person
# Lexicographer files of nouns that mostly name a mass: substance, state, feeling. Their
# plurals make odd clues ("Ices" for ICICLES).
MASS_NOUN_FILES = {"27", "26", "12"}
POS_OF_SS_TYPE = {"1": "n", "2": "v", "3": "a", "4": "r", "5": "a"}

# Parents too general to tell a solver anything.
VAGUE_PARENTS = {
    "entity", "physical entity", "abstraction", "abstract entity", "object", "physical object",
    "whole", "unit", "device", "artifact", "artefact", "instrumentality", "instrumentation",
    "thing", "matter", "act", "human action", "human activity", "event", "attribute", "state",
    "relation", "group", "grouping", "measure", "quantity", "amount", "psychological feature",
    "communication", "location", "organism", "being", "living thing", "cause", "causal agent",
    "process", "physical process", "property", "quality", "condition", "activity", "action",
    "change", "content", "cognition", "idea", "concept", "part", "portion", "region", "point",
    "kind", "sort", "type", "form", "system", "arrangement", "collection", "social group",
    "magnitude", "relationship", "statement", "message", "happening", "occurrence",
    "natural event", "feature", "component", "constituent", "element", "situation",
    "status", "trait", "aspect", "facet", "writing", "written communication", "signal",
    "symbol", "sign", "indication", "term", "word", "expression", "speech", "language unit",
    "linguistic unit", "definite quantity", "fundamental quantity", "social relation",
    "unit of measurement", "time unit", "system of measurement", "be", "have", "make", "do",
    "get", "change state", "turn", "cause", "act", "move", "take", "put", "give", "go",
    "interact", "transfer", "remove", "use", "create", "connect", "perceive", "think",
    "modify", "alter", "touch", "hold", "affect", "happen", "come about", "object", "point",
    "people", "abstract", "set", "shape", "structure", "construction", "material",
    "physical property", "expressive style", "style", "natural process", "basic cognitive process",
    "higher cognitive process", "agency", "bureau", "government agency", "federal agency",
    "administrative unit", "administrative body", "association", "committee", "organization",
    "organisation", "unit of measurement", "person", "individual", "someone", "somebody", "mortal",
    "agent", "excavation", "disciple", "placental", "placental mammal", "specialist", "expert",
    "worker", "adult", "substance",
    "secretion", "literature", "substitution", "organic compound", "compound", "chemical compound",
    "physical condition", "maker", "time period", "period", "period of time", "creator",
    "psychologist", "disorder", "upset",
    # Ranks of the living world: "Class" tells nothing of GNETOPSIDA.
    "class", "subclass", "superclass", "order", "suborder", "superorder", "family", "subfamily",
    "superfamily", "genus", "subgenus", "phylum", "subphylum", "division", "taxonomic group",
}

# Broad categories that fit only when the definition begins with them ("a building where ...");
# otherwise they name a loose kind (SHAKEDOWN, "initial adjustments ...", is no "Adjustment").
BROAD_PARENTS = {
    "building", "edifice", "adjustment", "accommodation", "fitting", "collection", "aggregation",
    "accumulation", "assemblage", "gathering", "place", "area", "tract", "work", "procedure",
    "operation", "activity", "effort", "consequence", "effect", "outcome", "result",
}

# Head nouns so broad that a kind named by them still fits hundreds of answers.
BROAD_HEADS = {"device", "devices", "agent", "agents", "apparatus",
               "equipment", "implement", "mechanism", "material", "substance", "compound",
               "person", "persons", "people", "thing", "things", "object", "act", "activity",
               "state", "condition", "quality", "process", "system", "structure", "printer",
               "printers", "phenomenon", "property", "science",
               "discipline", "practice", "feeling", "event", "action", "attribute", "trait"}
BROAD_HEAD_FAIRNESS = 55

# A definition that opens with the field it belongs to ("(Gnosticism) a divine power") names a
# sense that only readers of that field know.
FIELD_LABEL = re.compile(r"^\([A-Z][^)]*\)")

# A definition of a slang or informal sense.
INFORMAL = re.compile(r"\b(informal|slang|colloquial)\b", re.I)
# A definition of an archaic sense ("despite" for contempt, DARE "Make bold").
# Only the definition counts, not its examples ("an archaic mind" for ANTIQUATED); one that
# quotes one of its words ("`carven' is archaic") speaks of that word alone.
ARCHAIC = re.compile(r'^[^;"`]*\b(archaic|old use)\b', re.I)

# WordNet marks some senses by their register (a ";u" pointer to one of these synsets).
OBSCENE_USAGE = {("n", "07124340"), ("n", "06718862")}     # obscenity, ethnic slur
DISPARAGING_USAGE = {("n", "06717170")}                    # disparagement
SLANG_USAGE = {("n", "07157273")}                          # slang
ARCHAIC_USAGE = {("n", "07073447")}                        # archaism


def usages(syn):
    return {p[1] for p in syn.pointers if p[0] == ";u"}

# A word with such a sense stays out of a puzzle for the whole family.
UNWANTED_GLOSS = re.compile(
    r"\b(offensive|slur|obscene|vulgar|disparaging|derogatory|taboo|slang for the|"
    r"pornograph\w*|sexual\w*|genital\w*|erection|impotence)\b", re.I)

FUNCTION_WORDS = {
    # Common short words WordNet leaves out or clues badly; clued by a synonym.
    "am": "Ante meridiem", "an": "Indefinite article", "as": "While", "at": "In the place",
    "be": "Exist", "by": "Near", "do": "Perform", "go": "Leave", "he": "That man",
    "if": "Provided that", "in": "Within", "is": "Exists", "it": "That thing",
    "me": "Yours truly", "my": "Belonging to me", "no": "Negative", "of": "Belonging to",
    "oh": "Exclamation", "on": "Atop", "or": "Otherwise", "so": "Therefore",
    "to": "Toward", "up": "Not down", "us": "You and me", "we": "You and I",
    "ah": "Sigh of relief", "ha": "Laugh", "hi": "Hello", "ho": "Santa's laugh",
    "lo": "Behold", "ok": "All right", "ox": "Bullock", "pa": "Dad", "ma": "Mum",
    "ye": "You of old", "yo": "Hey", "ow": "Ouch", "uh": "Hesitation",
    "eh": "Pardon", "sh": "Be quiet", "um": "Hesitant sound", "ex": "Former partner",
    "ad": "Commercial", "mi": "Third note", "la": "Sixth note", "ti": "Seventh note",
    "fa": "Fourth note", "re": "About", "id": "Ego's partner", "nu": "Greek letter",
    "mu": "Greek letter", "pi": "Greek letter", "xi": "Greek letter", "em": "Printing unit",
    "en": "Half an em", "ay": "Yes", "aye": "Yes", "nay": "No", "oho": "Exclamation",
    "the": "Definite article", "and": "Plus", "but": "However", "for": "In favour of",
    "nor": "And not", "yet": "Still", "not": "In no way", "all": "Every one",
    "any": "Whichever", "our": "Belonging to us", "his": "Belonging to him",
    "her": "That woman", "its": "Belonging to it", "who": "Which person",
    "why": "For what reason", "how": "In what way", "off": "Away", "out": "Not in",
    "she": "That woman", "him": "That man", "own": "Possess", "too": "Also",
    "via": "By way of", "per": "For each", "yes": "Affirmative", "was": "Existed",
    "are": "Exist", "has": "Owns", "had": "Owned", "did": "Performed", "got": "Obtained",
    "let": "Allow", "may": "Might", "can": "Tin", "ago": "In the past", "now": "At present",
}

# Words whose WordNet clue names a sense a solver does not think of first.
OVERRIDES = {
    "pool": "Billiards", "tao": "The Way", "pantie": "Underwear", "fodder": "Cattle feed",
    "monk": "Friar", "assassinator": "Killer",
    # Short answers a fill uses most, clued by the sense a solver knows (DIE is no "Pass").
    "ace": "Expert", "act": "Deed", "age": "Era", "aim": "Goal", "ant": "Colony insect",
    "ark": "Noah's boat", "ash": "Fire residue", "ate": "Dined", "bat": "Cricket club",
    "bee": "Honey maker", "beg": "Plead", "bit": "Small piece", "boa": "Constrictor",
    "bow": "Archer's weapon", "bug": "Insect", "bye": "Farewell", "cab": "Taxi", "cod": "Food fish",
    "cot": "Camp bed", "cow": "Dairy animal", "cub": "Young bear", "cue": "Prompt",
    "cup": "Mug", "dab": "Small amount", "dew": "Morning moisture", "die": "Pass away",
    "dig": "Excavate", "dim": "Faint", "din": "Racket", "doe": "Female deer", "dot": "Speck",
    "dug": "Excavated", "eel": "Slippery fish", "elf": "Pixie", "emu": "Flightless bird",
    "end": "Finish", "eve": "Day before", "eye": "Organ of sight", "fan": "Admirer",
    "fig": "Sweet fruit", "fin": "Flipper", "fir": "Conifer", "fly": "Winged insect",
    "fog": "Mist", "fox": "Sly animal", "fry": "Cook in fat", "gap": "Opening", "gel": "Jelly",
    "gem": "Jewel", "gin": "Juniper spirit", "gum": "Chewy sweet", "guy": "Fellow",
    "hen": "Female fowl", "hip": "Trendy", "hop": "Skip", "hue": "Shade", "hug": "Embrace",
    "hum": "Drone", "hut": "Shack", "ice": "Frozen water", "imp": "Rascal", "ink": "Pen fluid",
    "irk": "Annoy", "ivy": "Climbing plant", "jam": "Preserve", "jar": "Glass container",
    "jaw": "Mandible", "jet": "Airliner", "jug": "Pitcher", "key": "Lock opener",
    "lad": "Boy", "lap": "Circuit", "lay": "Put down", "led": "Guided", "lid": "Cover",
    "lie": "Fib", "lip": "Mouth edge", "log": "Tree trunk", "lot": "Parcel", "mad": "Insane",
    "map": "Chart", "maw": "Gullet", "mix": "Blend", "mob": "Crowd", "mud": "Mire",
    "mug": "Tankard", "nag": "Pester", "nap": "Doze", "net": "Mesh", "nib": "Pen point",
    "nod": "Sign of assent", "nun": "Sister", "nut": "Kernel", "oaf": "Lout",
    "oak": "Acorn tree", "oar": "Paddle", "ode": "Poem", "oil": "Crude", "one": "Unity",
    "orb": "Sphere", "owe": "Be in debt", "owl": "Night bird", "pad": "Cushion",
    "pal": "Buddy", "pat": "Light tap", "pay": "Wages", "peg": "Tent pin", "pen": "Writing tool",
    "pet": "Tame animal", "pig": "Swine", "pin": "Fastener", "pit": "Hole", "ply": "Layer",
    "pod": "Seed case", "pop": "Burst", "pot": "Cooking vessel", "pub": "Tavern",
    "ram": "Male sheep", "rap": "Knock", "rib": "Chest bone", "rim": "Edge", "rip": "Tear",
    "rob": "Burgle", "rod": "Pole", "rub": "Massage", "rug": "Mat", "run": "Sprint",
    "sag": "Droop", "sap": "Tree juice", "sat": "Was seated", "saw": "Cutting tool",
    "shy": "Timid", "sir": "Knight's title", "ski": "Snow runner", "sky": "Heavens",
    "sow": "Plant", "sum": "Total", "tag": "Label", "tan": "Bronze", "tap": "Faucet",
    "ten": "Decade", "tip": "Gratuity", "top": "Summit", "tow": "Haul", "tug": "Yank",
    "two": "Couple", "van": "Delivery vehicle", "vat": "Tank", "wag": "Joker", "wax": "Polish",
    "web": "Spider's trap", "win": "Triumph", "woe": "Sorrow", "yak": "Tibetan ox", "yap": "Bark",
    "yew": "Conifer",
}

# Two- and three-letter answers a solver meets in every puzzle, besides the function words.
COMMON_SHORT = set("""
    ox ad ex id em en ace act age aid aim air ale ant ape arc ark arm art ash ask ate awe axe
    bad bag ban bar bat bay bed bee beg bet bid big bin bit boa bog bow box boy bra bud bug bun
    bus buy cab cap car cat cod cot cow cry cub cue cup cut dab dad dam day den dew die dig dim
    din dip doe dog dot dry due dug dye ear eat ebb eel egg ego elf elk elm emu end era eve ewe
    eye fan far fat fee fen few fig fin fir fit fix flu fly foe fog fox fry fun fur gap gas gel
    gem gin gnu god gum gun gut guy gym ham hat hay hen hip hit hog hop hot hub hue hug hum hut
    ice icy ill imp ink inn ion ire irk ivy jab jam jar jaw jet jig job jog joy jug key kid kin
    kit lab lad lag lap law lay lea led leg lid lie lip lit log lot low mad man map mar mat maw
    men met mix mob mop mud mug nag nap net new nib nil nip nod nun nut oaf oak oar oat odd ode
    oil old one opt orb ore owe owl pad pal pan pat paw pay pea peg pen pet pie pig pin pit ply
    pod pop pot pro pub pun pup put rag ram ran rap rat raw ray red rib rid rig rim rip rob rod
    roe rot row rub rug rum run rut rye sad sag sap sat saw say sea see set sew shy sin sip sir
    sit six ski sky sly sob sod son sow soy spa spy sty sue sum sun tab tag tan tap tar tax tea
    ten tie tin tip toe ton top tow toy try tub tug two urn use van vat vet vow wag war wax web
    wed wet wig win wit woe wok won woo yak yam yap yaw yen yew zip zoo
""".split())

# Second clues, in other senses a solver knows, for short answers a fill uses most: a list may
# give one answer several clues.
SHORT_VARIANTS = {
    "ace": ("Top card",), "age": ("Grow old",), "air": ("Tune",), "arm": ("Limb",),
    "art": ("Craft",), "bat": ("Flying mammal",), "bay": ("Inlet",), "bow": ("Curtsy",),
    "cue": ("Billiard stick",), "die": ("Gaming cube",), "ear": ("Listener",), "eel": ("Conger",),
    "end": ("Purpose",), "era": ("Epoch",), "fan": ("Supporter",), "gem": ("Treasure",),
    "ice": ("Freeze",), "ink": ("Squid's cloud",), "jam": ("Crush",), "key": ("Low island",),
    "lap": ("Lick up",), "net": ("Catch",), "oar": ("Rowing blade",), "ode": ("Lyric poem",),
    "one": ("Single",), "pen": ("Sty",), "pet": ("Favourite",), "pit": ("Fruit stone",),
    "ram": ("Butt",), "sea": ("Ocean",), "tan": ("Light brown",), "tap": ("Pat",), "tip": ("Hint",),
    "top": ("Spinning toy",), "urn": ("Vase",), "web": ("Internet",),
}

# Clues that name a kind of living thing by its scientific group: fair, but no solver's word.
TAXONOMY_CLUE = re.compile(r"\b(genus|family|order|class|phylum|subfamily|suborder)$", re.I)

# Clues that are not clues.
BAD_CLUE = re.compile(r"[^A-Za-z' .\-]|^(a|an|the|used|of|in|or|and|to|for|relating|being|having|"
                      r"characterized|capable|someone|something|one|any|especially|usually|"
                      r"often|sometimes|typically|formerly|chiefly|mainly|mostly|esp)\b", re.I)


def read_lines(path, encoding="latin-1"):
    with open(path, encoding=encoding) as f:
        return f.read().splitlines()


# ---------------------------------------------------------------- familiarity (SCOWL)

def load_levels():
    """Word -> lowest SCOWL level it appears at (lower-case words and capitalised names)."""
    words, upper, abbrev = {}, {}, {}
    kinds = (("words", words), ("upper", upper), ("proper-names", upper),
             ("abbreviations", abbrev))
    for variant in ("english", "american", "british"):
        for kind, table in kinds:
            for level in LEVELS:
                path = os.path.join(SCOWL, f"{variant}-{kind}.{level}")
                if not os.path.exists(path):
                    continue
                for w in read_lines(path):
                    if w.endswith("'s"):
                        continue
                    if level < table.get(w, UNKNOWN_LEVEL):
                        table[w] = level
    return words, upper, abbrev


# ---------------------------------------------------------------- WordNet

class Synset:
    __slots__ = ("key", "pos", "lemmas", "pointers", "gloss", "is_person", "lexfile")

    def __init__(self, key, pos, lemmas, pointers, gloss, lexfile):
        self.key, self.pos, self.lemmas, self.pointers, self.gloss = key, pos, lemmas, pointers, gloss
        self.lexfile = lexfile
        self.is_person = pos == "n" and lexfile == NOUN_PERSON_FILE


def parse_data(pos):
    synsets = {}
    for line in read_lines(os.path.join(WORDNET, "data." + {"n": "noun", "v": "verb",
                                                          "a": "adj", "r": "adv"}[pos])):
        if line.startswith("  "):
            continue
        head, _, gloss = line.partition(" | ")
        f = head.split()
        offset, ss_type = f[0], f[2]
        n = int(f[3], 16)
        lemmas = [re.sub(r"\(.*\)$", "", f[4 + 2 * i]) for i in range(n)]
        i = 4 + 2 * n
        pcount = int(f[i])
        pointers = []
        for k in range(pcount):
            sym, target, tpos, srctgt = f[i + 1 + 4 * k: i + 5 + 4 * k]
            pointers.append((sym, (tpos if tpos != "s" else "a", target), int(srctgt[:2], 16),
                             int(srctgt[2:], 16)))
        key = (pos, offset)
        synsets[key] = Synset(key, "a" if ss_type == "s" else pos, lemmas, pointers,
                              gloss.strip(), f[1])
    return synsets


def load_wordnet():
    synsets = {}
    for pos in "nvar":
        synsets.update(parse_data(pos))
    # Senses of each lower-case lemma, with their usage counts.
    senses = {}
    for line in read_lines(os.path.join(WORDNET, "index.sense")):
        key, offset, number, count = line.split()
        lemma, _, rest = key.partition("%")
        pos = POS_OF_SS_TYPE[rest[0]]
        senses.setdefault(lemma, []).append((int(count), pos, int(number), (pos, offset)))
    for lemma in senses:
        senses[lemma].sort(key=lambda s: (-s[0], "nvar".index(s[1]), s[2]))
    return synsets, senses


# ---------------------------------------------------------------- clue checks

def instance_of(syn):
    return any(p[0] == "@i" for p in syn.pointers)


def tidy(text):
    text = text.replace("_", " ").strip()
    return text[:1].upper() + text[1:] if text else text


# A clue cut short of its object ("Morbid fear of").
DANGLING_END = re.compile(r"\b(of|to|for|in|on|with|by|from|at|a|an|the|and|or|as)$", re.I)


# Words no puzzle prints ("Bare-ass" for PEELED).
VAGUE_ONLY = {"spec", "specification"}
VULGAR_CLUE = re.compile(r"\b(rape[ds]?|rapist\w*|ass|arse|shit\w*|fuck\w*|piss\w*|cock|dick|bitch\w*|tits?|crap\w*|fart\w*|"
                         r"bastard\w*|screw)\b", re.I)


# Slips in WordNet's words ("out or keeping" for out of keeping).
MISSPELT_CLUES = {"out or keeping"}


def fits_cell(clue, shortest=4):
    return (shortest <= len(clue) <= MAX_CLUE_CHARS and len(clue.split()) <= MAX_CLUE_WORDS
            and clue.lower() not in MISSPELT_CLUES and not BAD_CLUE.search(clue) and not DANGLING_END.search(clue)
            and not VULGAR_CLUE.search(clue) and not vulgar(clue))


# ---------------------------------------------------------------- clue making

WEAK = 10.0  # the cost of a clue that is likely a loose fit; an answer with no better one is left out


def opens_with(gloss, term):
    """Whether a definition begins with the term, after an article."""
    words = [w for w in re.findall(r"[a-z]+", gloss.lower())[:2] if w not in ("a", "an", "the")]
    head = letters_only(term)
    return bool(words) and words[0].startswith(head[:max(4, len(head) - 2)])


def names(gloss, term):
    """Whether a definition names the head word of a term, in some form (BOAT in "boats")."""
    head = letters_only(re.split(r"[ _\-]", term)[-1])
    if len(head) < 3:
        return False
    stem = head[:max(4, len(head) - 3)]
    return any(w.startswith(stem) for w in re.findall(r"[a-z]+", gloss.lower()))


# How fair a clue is, 0 to 100, by its kind: the answer's score is at most this.
ABBREVIATION_FAIRNESS = 70  # "Silver" for AG
ANTONYM_FAIRNESS = 85       # "Not cold" for HOT
DEFINITION_FAIRNESS = 70    # a short definition as it stands
NAME_FAIRNESS = 70          # "City in Italy", "German composer" (5 less)
FIELD_FAIRNESS = 40         # a sense only a field's readers know
SLANG_FAIRNESS = 45         # a slang or informal sense
ARCHAIC_FAIRNESS = 45       # an archaic sense
FORM_SENSE_FAIRNESS = 50    # a sense of a word a solver reads as a form of another (NEEDS)
TECHNICAL_KIND_FAIRNESS = 50  # a kind of the naturalists' tree in rare words ("Even-toed ungulate")
# Pointers that tie a sense to others: words under it, beside it, made from it, its parts.
LINKS = {"~", "~i", "+", "%m", "%p", "%s", "#m", "#p", "#s", "="}
DOMAINS = {";c", ";r", ";u"}  # a sense of a topic, a region or a register


def clue_fairness(level):
    """A clue in words a solver knows is fair; in rare words it is not (SCOWL level)."""
    return next((f for lv, f in ((35, 100), (40, 85), (50, 65), (55, 55), (60, 50))
                 if level <= lv), 30)


def sense_fairness(rank, count, total, senses):
    """How surely a solver reads the answer in this sense: its share of the word's use in
    WordNet's tagged texts; for a word they never use, only its first sense is a fair guess."""
    if senses == 1:
        return 100
    if total == 0:
        return 55 if rank == 0 else 35
    if rank == 0 or 2 * count >= total:
        return 100
    if 4 * count >= total:
        return 58
    return 50 if count else 35


def parent_fairness(parent, two_words):
    """A parent term leads to the answer only when few words share it: "Horse" fits a thousand
    words, STABLEMATE among them, and a bare "Instrument" or "Medicine" fits any of them."""
    kinds = sum(p[0] in ("~", "~i") for p in parent.pointers)
    if two_words:
        return 65 if kinds <= 12 else 50 if kinds <= 30 else 35
    return 52 if kinds <= 6 else 50 if kinds <= 12 else 35


class ClueMaker:
    def __init__(self, synsets, senses, words, upper):
        self.synsets, self.senses, self.words, self.upper = synsets, senses, words, upper
        # (answer, clue) -> the part of speech of the clue's sense ("name" for a named one) and
        # the rank of that sense among the answer's
        self.pos_of = {}
        self.weak = set()  # (answer, clue) of clues that are likely a loose fit
        self.refused = load_refused()
        self.bearers, self.first_names = {}, {}
        self.count_names()
        # How often the definitions name each capitalised word: how famous a name is.
        self.mentions = {}
        for syn in synsets.values():
            for name in set(re.findall(r"\b[A-Z][a-z]+\b", syn.gloss)):
                self.mentions[name] = self.mentions.get(name, 0) + 1

    def mass_noun(self, word):
        """Whether a noun's most used noun sense names a substance, a state or a feeling."""
        singular = word.lower()[:-1]  # the clue word is already in the plural
        for candidate in (singular, singular[:-1], singular[:-2] + "y"):
            nouns = [s for s in self.senses.get(candidate, []) if s[1] == "n"]
            if nouns:
                return self.synsets[nouns[0][3]].lexfile in MASS_NOUN_FILES
        return False

    def points_to_one(self, name):
        """Whether a person's name makes a solver think of this person: not a word of its own
        (DREW is the past of draw), not a first name of other people (PAUL, LEONARD) and not
        borne by several people (WILLIAMS, MOORE)."""
        if self.words.get(name.lower(), UNKNOWN_LEVEL) <= 50:
            return False
        return self.bearers.get(name, 0) <= 1 and self.first_names.get(name, 0) < 2

    def count_names(self):
        """How many people bear each name as a surname, and as a first name."""
        for syn in self.synsets.values():
            if not syn.is_person or not instance_of(syn):
                continue
            surnames = {l.split("_")[-1] for l in syn.lemmas}
            firsts = {l.split("_")[0] for l in syn.lemmas if "_" in l} - surnames
            for name in surnames:
                self.bearers[name] = self.bearers.get(name, 0) + 1
            for name in firsts:
                self.first_names[name] = self.first_names.get(name, 0) + 1

    def level(self, phrase):
        """Familiarity of a clue phrase: the level of its rarest word."""
        worst = 0
        for w in phrase.replace("_", " ").replace("-", " ").split():
            lv = self.words.get(w, self.words.get(w.lower(), self.upper.get(w, UNKNOWN_LEVEL)))
            worst = max(worst, lv)
        return worst

    def other_part_of_speech(self, clue, pos):
        """Whether a one-word clue reads as another part of speech than the answer: a noun
        clued by a word that is all but only an adjective (LAYMAN is no "Secular"), or the
        reverse. Words used both ways ("Official", "Female") stay."""
        if pos not in "na" or not re.fullmatch(r"[A-Za-z]+", clue):
            return False
        senses = self.senses.get(clue.lower(), [])
        own = [s[0] for s in senses if s[1] == pos]
        other = [s[0] for s in senses if s[1] == ("a" if pos == "n" else "n")]
        return sum(own) == 0 and len(other) >= max(2, 4 * len(own))

    def means_first(self, lemma, key):
        """Whether a solver reading the lemma thinks of this sense: its first, or one used at
        least a quarter as often as its most used one ("Pass" is no clue for DIE)."""
        return self.sense_strength(lemma, key) >= 0.25

    def sense_strength(self, lemma, key):
        """How often the lemma is used in this sense beside its most used one: 1 for its first
        sense, 0 for one nobody uses."""
        senses = self.senses.get(lemma.lower(), [])
        for rank, (count, _, _, sense_key) in enumerate(senses):
            if sense_key == key:
                return 1.0 if rank == 0 else count / senses[0][0] if senses[0][0] else 0.0
        return 1.0

    def first_lemma(self, key, skip_vague=True, gloss=None):
        """The first lemma of the synset that fits a cell and means this sense first; with a
        definition, the one it names comes first ("Look" for DEKKO, "a quick look")."""
        syn = self.synsets.get(key)
        if not syn:
            return None
        fallback = familiar_fallback = None
        lemmas = syn.lemmas
        if gloss:
            lemmas = sorted(lemmas, key=lambda l: not names(gloss, l))
        for lemma in lemmas:
            text = lemma.replace("_", " ")
            if skip_vague and text.lower() in VAGUE_PARENTS:
                return None
            common = self.words.get(text.lower(), UNKNOWN_LEVEL) <= 35
            if fits_cell(tidy(text), 3 if common else 4):
                familiar = self.level(text) <= 60
                if self.means_first(lemma, key):
                    # A rare other name of the sense tells a solver nothing (MINIVER is no
                    # "Passementerie"); a familiar one the definition names still points to it.
                    return familiar_fallback if familiar_fallback and not familiar else text
                fallback = fallback or text
                if familiar:
                    familiar_fallback = familiar_fallback or text
        return fallback

    def candidates(self, answer, syn, lemma_form):
        """(score, clue) pairs for one sense; lower scores are better."""
        out = []

        def add(score, text, fairness, expansion=False):
            clue = tidy(text)
            common = self.words.get(clue.lower(), UNKNOWN_LEVEL) <= 35  # "Day", not "24 hours"
            if (fits_cell(clue, 3 if expansion or common else 4)
                    and not refused_pair(answer, clue, self.refused)
                    and not gives_away(answer, clue, expansion) and not wrong_plural(clue)
                    and not self.other_part_of_speech(clue, syn.pos)):
                out.append((round(score, 3), clue, min(fairness, clue_fairness(self.level(clue)))))

        is_abbrev = (len(answer) <= 4 and lemma_form != lemma_form.lower()
                     and lemma_form != lemma_form.capitalize() or
                     (len(answer) <= 2 and lemma_form != lemma_form.lower()))
        others = [l for l in syn.lemmas if letters_only(l) != answer]
        if is_abbrev:
            # An abbreviation or symbol is clued by what it stands for.
            for l in others:
                if not re.search(r"\d", l) and len(letters_only(l)) > len(answer):
                    add(0.5 + self.level(l) / 200, l, ABBREVIATION_FAIRNESS, expansion=True)
                    break
        for l in others:
            if re.search(r"\d|\.", l):
                continue
            # Another name of a person (Carlos for SALIM) or a Latin name (Citrus maxima) tells
            # a solver nothing.
            if (syn.is_person or instance_of(syn)) and l[:1].isupper() and not is_abbrev:
                continue
            if re.fullmatch(r"[A-Z][a-z]+_[a-z]+", l) and lemma_form.islower():
                continue
            if l.replace("_", " ").lower() in VAGUE_PARENTS:
                continue
            if not self.means_first(l, syn.key):
                continue
            lv = self.level(l)
            multi = 0.3 if "_" in l or "-" in l else 0.0
            # A synonym read in a sense of its own other than its first is loose ("Wicked" for
            # SEVERE).
            strength = self.sense_strength(l, syn.key)
            fairness = 100 if strength >= 1.0 else 80 if strength >= 0.5 else 55
            add((1.0 if lv <= 50 else 3.0) + lv / 200 + multi, l, fairness)
        instance = [p for p in syn.pointers if p[0] == "@i"]
        parents = [p for p in syn.pointers if p[0] == "@"]
        if instance and syn.is_person and not self.points_to_one(lemma_form):
            return out
        if instance:
            self.add_instance_clues(add, syn, instance, lemma_form)
        for p in parents[:2]:
            text = self.first_lemma(p[1], gloss=syn.gloss)
            if text:
                # A parent the definition names is what the answer is ("a small rounded boat":
                # CORACLE, "Small boat"); one it does not name is often a loose fit ("Friend"
                # for ROOMMATE, "Develop" for SENESCE).
                # A parent of two words is specific enough to be right ("Skeletal muscle").
                named = " " in text or any(names(syn.gloss, l) for l in self.synsets[p[1]].lemmas)
                if " " not in text and text.lower() in BROAD_PARENTS and not opens_with(
                        syn.gloss, text):
                    continue
                fairness = parent_fairness(self.synsets[p[1]], two_words=" " in text)
                # Two words with a broad head fit hundreds of answers ("Holding device" for
                # VISE, "Chemical agent").
                if " " in text and text.split()[-1].lower() in BROAD_HEADS:
                    fairness = min(fairness, BROAD_HEAD_FAIRNESS)
                # A kind of the naturalists' tree in rare words tells a solver little
                # ("Even-toed ungulate" for LLAMA); "Flightless bird" is plain enough.
                if self.level(text) >= 50 and any(q[0] == "#m" for q in self.synsets[p[1]].pointers):
                    fairness = min(fairness, TECHNICAL_KIND_FAIRNESS)
                add((2.0 if named else WEAK) + self.level(text) / 200 + (0.3 if " " in text else 0.0),
                    text, fairness)
        if syn.pos == "a":
            for sym, target, src, _ in syn.pointers:
                if sym == "!" and (src == 0 or letters_only(syn.lemmas[src - 1]) == answer):
                    text = self.first_lemma(target, skip_vague=False)
                    # Antonyms are often the same word negated: TOPPED / topless, PREWAR /
                    # postwar.
                    if text and len(os.path.commonprefix([text.lower(), answer])) < 3 and len(
                            os.path.commonprefix([text.lower()[::-1], answer[::-1]])) < 3:
                        add(2.2 + self.level(text) / 200, "Not " + text, ANTONYM_FAIRNESS)
        # A named one's definition is its bare kind ("United States actor" for DREW).
        gloss = None if instance else self.short_gloss(syn.gloss)
        if gloss:
            add(3.5 + self.level(gloss) / 200, gloss, DEFINITION_FAIRNESS)
        return out

    def add_instance_clues(self, add, syn, instance, name):
        """A named person or place, clued by its kind and where it is or who it was: only a
        famous one, and never by its bare kind ("Town" for ASHEVILLE)."""
        if self.mentions.get(name, 0) < FAMOUS_MENTIONS:
            return
        kind = self.first_lemma(instance[0][1], skip_vague=False)
        # The Magi are no "Collection": a named thing of a vague kind gets no clue from it.
        if not kind or kind.lower() in BROAD_PARENTS:
            return
        kind = kind.split()[-1] if kind.lower() in ("national capital", "state capital") \
            else kind
        place = None
        for sym, target, _, _ in syn.pointers:
            if sym == "#p":
                place = self.first_lemma(target, skip_vague=False)
                break
        if not place:
            m = re.search(r"\b(?:in|of)\s+(?:[a-z]+\s+){0,2}([A-Z][a-z]+)", syn.gloss)
            if m and m.group(1) in self.upper:
                place = m.group(1)
        if place and not syn.is_person:  # Ono is a Japanese musician, not one in Japan
            linker = "of" if kind.lower() in ("capital",) else "in"
            add(1.2, f"{kind} {linker} {place}", NAME_FAIRNESS)
        first = syn.gloss.split()[0] if syn.gloss else ""
        if syn.gloss.startswith("United States"):
            first = "US"
        if re.fullmatch(r"US|[A-Z][a-z]+", first) and (first in self.upper or first == "US"):
            if not kind.lower().startswith(first.lower()):  # no "Roman roman emperor"
                add(1.4, f"{first} {kind.lower()}", NAME_FAIRNESS - 5)

    @staticmethod
    def short_gloss(gloss):
        text = gloss.split(";")[0]
        text = re.sub(r"\([^)]*\)", "", text).strip()
        text = re.sub(r"^(a|an|the)\s+", "", text, flags=re.I)
        # A definition cut short says something else ("Not provided" for UNVENTED).
        return text if len(text.split()) <= MAX_CLUE_WORDS else None

    def ordered_senses(self, answer):
        """The answer's senses, the one a solver thinks of first first. WordNet orders senses
        nobody's texts use as its editors listed them (TUNA is a prickly pear first): among
        those, the sense with more words under it and beside it comes first."""
        senses = [s for s in self.senses.get(answer, []) if s[3] in self.synsets]
        if len(senses) > 1 and not any(s[0] for s in senses):
            senses.sort(key=lambda s: (-self.weight(self.synsets[s[3]]), s[2]))
        return senses

    @staticmethod
    def weight(syn):
        links = sum(p[0] in LINKS for p in syn.pointers)
        special = FIELD_LABEL.search(syn.gloss) or any(p[0] in DOMAINS for p in syn.pointers)
        return links - (5 if special else 0)

    def clue(self, answer):
        """The best clue of the answer and how fair it is (0 to 100), or None."""
        best = []
        senses = self.ordered_senses(answer)
        if any(UNWANTED_GLOSS.search(self.synsets[s[3]].gloss)
               or usages(self.synsets[s[3]]) & OBSCENE_USAGE for s in senses):
            return None
        # A sense of a special field sets no measure for the others (AEON's Gnostic power).
        top = max([s[0] for s in senses if not FIELD_LABEL.search(self.synsets[s[3]].gloss)],
                  default=0)
        total = sum(s[0] for s in senses)
        # A word nobody's texts use that is a form of a used one is read as that form: NEEDS
        # is the plural of NEED before it is "Inevitably".
        read_as_form = total == 0 and any(
            answer.endswith(end) and any(s[0] for s in self.senses.get(answer[:-len(end)], []))
            for end in ("s", "es"))
        common_word = any(l == answer for s in senses for l in self.synsets[s[3]].lemmas)
        for rank, (count, pos, _, key) in enumerate(senses[:6]):
            syn = self.synsets[key]
            forms = [l for l in syn.lemmas if letters_only(l) == answer and "_" not in l]
            # A disparaging sense is no clue, though the word may have others.
            if not forms or usages(syn) & DISPARAGING_USAGE:
                continue
            # A familiar word is read in its used senses; one nobody uses misleads (RACK is a
            # frame before it is a horse's gait).
            unused = count == 0 and top >= 2 and self.words.get(answer, UNKNOWN_LEVEL) <= 50
            found = self.candidates(answer, syn, forms[0])
            if not found:
                continue
            score, clue, fairness = min(found)
            if score >= WEAK:
                self.weak.add((answer, clue))
            if common_word and forms[0] != answer:
                score += 1.5  # BARBER is a hairdresser before he is a composer
            # The sense a solver knows first wins unless another sense is as common.
            rare = count * 4 < top
            # A sense of a special field loses to a common one (AEON is an age before it is
            # a Gnostic power), and only its readers know it.
            if FIELD_LABEL.search(syn.gloss) and len(senses) > 1 and forms[0].islower():
                score += 2.0
                fairness = min(fairness, FIELD_FAIRNESS)
            # Slang senses mislead: KALE is a cabbage before it is "Clams", DAME no "Wench".
            if INFORMAL.search(syn.gloss) or usages(syn) & SLANG_USAGE:
                score += 2.0
                fairness = min(fairness, SLANG_FAIRNESS)
            # An archaic sense: DARE is no "Make bold" to today's solver.
            if ARCHAIC.search(syn.gloss) or usages(syn) & ARCHAIC_USAGE:
                score += 2.0
                fairness = min(fairness, ARCHAIC_FAIRNESS)
            # A clue in rare words would leave the answer out: another sense's clue first.
            if self.level(clue) > RARE_CLUE_LEVEL:
                score += 3.0
            if unused:
                score += 4.0
            fairness = min(fairness, sense_fairness(rank, count, total, len(senses)))
            if read_as_form:
                fairness = min(fairness, FORM_SENSE_FAIRNESS)
            # Latin taxa ("Fish genus") are no newspaper solver's words; "Middle class" is fine.
            if TAXONOMY_CLUE.search(clue) and any(p[0] == "#m" for p in syn.pointers):
                fairness = 0
            score += 0.9 * rank + (2.0 if rare else 0.0) - min(count, 20) / 40
            best.append((score + (100 - fairness) / 20, clue, fairness, rank,
                         "name" if instance_of(syn) else syn.pos))
        if not best:
            return None
        _, clue, fairness, rank, pos = min(best)
        self.pos_of[(answer, clue)] = (pos, rank)
        return clue, fairness


# ---------------------------------------------------------------- selection and writing

def familiarity(answer, senses, words, upper, abbrev):
    level = words.get(answer, UNKNOWN_LEVEL)
    for form in (answer.capitalize(), answer.upper()):
        level = min(level, upper.get(form, UNKNOWN_LEVEL) + 5, abbrev.get(form, UNKNOWN_LEVEL) + 10)
    usage = sum(s[0] for s in senses.get(answer, []))
    return level, -usage


# How familiar a word of each SCOWL level is to a solver, as a score before the adjustments.
# The steps widen as words get rarer: a word few solvers know sits well below a common one.
LEVEL_SCORE = {10: 90, 20: 86, 35: 80, 40: 74, 50: 68, 55: 58, 60: 50, 70: 36, 80: 24, 95: 14,
               UNKNOWN_LEVEL: 6}


def answer_forms(answer, senses, synsets):
    """How WordNet spells the answer: lower case for words, capitals for names and symbols."""
    forms = set()
    for sense in senses.get(answer, []):
        syn = synsets.get(sense[3])
        if syn:
            forms.update(l for l in syn.lemmas if letters_only(l) == answer and "_" not in l)
    return forms


def abbreviates(short, long):
    """Whether SHORT is written for LONG: its letters in order, the first one first, and not the
    beginning of it (DKL for dekaliter, MPH for miles per hour; DOC is a word of its own)."""
    long = letters_only(long)
    if len(long) < len(short) + 2 or long[0] != short[0] or long.startswith(short[:2]):
        return False
    rest = iter(long[1:])
    return all(c in rest for c in short[1:])


def is_abbreviation(answer, forms, senses, synsets):
    """An abbreviation or symbol: WordNet writes it in capitals only (AG, BA, NASA), or its most
    used sense is a shortening of another name of the same thing (DKL, MPH)."""
    if forms and not any(f == answer for f in forms):
        if len(answer) <= 3 or all(f.isupper() for f in forms):
            return True
    first = senses.get(answer, [])[:1]
    syn = synsets.get(first[0][3]) if first else None
    unspoken = len(answer) == 2 or not re.search("[aeiou]", answer)  # a word has a vowel
    return bool(syn) and unspoken and len(answer) <= 4 and any(
        abbreviates(answer, l) for l in syn.lemmas)


# Two- and three-letter answers no list of common short words names, by SCOWL level: a solver
# meets the familiar ones in every other puzzle, the rare ones hardly ever.
SHORT_CAP = ((35, 60), (50, 50), (60, 40), (70, 30))


def answer_score(answer, familiar, forms, words, abbreviation):
    """0 to 100: how familiar the answer is and how fair it is as an answer."""
    level, usage = familiar[0], -familiar[1]
    score = LEVEL_SCORE[min(LEVEL_SCORE, key=lambda lv: abs(lv - level))]
    score += min(8, 2 * math.log2(1 + usage))
    lower = answer in FUNCTION_WORDS or answer in words or any(f == answer for f in forms)
    if abbreviation:
        score -= 30
    elif not lower:
        score -= 15  # proper names
    if answer.endswith("s") and level >= 60 and (answer[:-1] in words or answer[:-2] in words):
        score -= 8  # the plural of a rare word
    if len(answer) <= 3:
        if answer in FUNCTION_WORDS or answer in COMMON_SHORT:
            score = max(score, 80)
        elif abbreviation or not lower:
            score = min(score, 20)
        else:
            score = min(score, next((cap for lv, cap in SHORT_CAP if level <= lv), 20))
    return max(1, min(100, int(round(score))))


def familiar_enough(answer, familiar):
    """Whether a newspaper solver knows the answer: SCOWL grades it common enough, or, a grade
    rarer, WordNet's tagged texts use it."""
    level, usage = familiar[0], -familiar[1]
    if answer in FUNCTION_WORDS or answer in COMMON_SHORT:
        return True
    if len(answer) <= 3:
        return level <= MAX_SHORT_LEVEL
    return level < MAX_ANSWER_LEVEL or (level <= MAX_ANSWER_LEVEL + 5 and usage > 0)


# Endings that make a word of a quality or a doctrine from another (BROWNNESS, LAXITY): such a
# form is a word of its own only when it is common or used.
QUALITY_ENDINGS = ("ness", "ity", "ism")
# Endings that derive a word from another; a derived form nobody uses is left out.
DERIVED_ENDINGS = ("ly", "ment", "ation", "ist", "er", "ise", "ize", "ish", "ful", "able")


def bases(stem):
    """The words a stem may come from once its ending is cut (HAPPI: HAPPY; ABIL: ABLE)."""
    found = {stem, stem + "e"}
    if stem.endswith("i"):
        found.add(stem[:-1] + "y")
    if stem.endswith("il"):
        found.add(stem[:-2] + "le")
    if stem.endswith("os"):
        found.add(stem[:-2] + "ous")
    if len(stem) > 3 and stem[-1] == stem[-2]:
        found.add(stem[:-1])
    return found


def unused_derived_form(answer, familiar, known):
    """Whether the answer is a form made from a word of the list that solvers do not use as a
    word of its own: -NESS, -ITY and -ISM unless common or used (KINDNESS and DARKNESS stay,
    BROWNNESS goes), other derived forms when rare and unused."""
    level, usage = familiar[0], -familiar[1]
    for endings, kept in ((QUALITY_ENDINGS, level <= 35 or usage >= 3),
                          (DERIVED_ENDINGS, level < 55 or usage > 0)):
        if kept:
            continue
        for ending in endings:
            stem = answer[:-len(ending)]
            if answer.endswith(ending) and len(stem) >= 3 and bases(stem) & known:
                return True
    return False


def hand_clue(answer):
    """The clue the tables give the answer, if any: they are fair by choice."""
    if answer in OVERRIDES:
        return OVERRIDES[answer]
    if answer in FUNCTION_WORDS and answer not in ("can", "ox"):
        return FUNCTION_WORDS[answer]
    return None


def build(count):
    """The list's (clue, answer) lines and the score of each answer."""
    words, upper, abbrev = load_levels()
    synsets, senses = load_wordnet()
    maker = ClueMaker(synsets, senses, words, upper)
    answers = {}
    for lemma in senses:
        a = lemma.lower()
        if re.fullmatch(r"[a-z]+", a) and MIN_LEN <= len(a) <= MAX_LEN and "ij" not in a:
            answers[a] = familiarity(a, senses, words, upper, abbrev)
    for a in FUNCTION_WORDS:
        answers.setdefault(a, (words.get(a, 10), 0))
    known = {a for a in answers if familiar_enough(a, answers[a])}
    ranked = sorted(known, key=lambda a: (answers[a], a))
    entries, scores = [], {}
    for a in ranked[:count]:
        # SPEC and SPECIFICATION have only "Description", a clue that fits a thousand words.
        if (unused_derived_form(a, answers[a], known) or VULGAR_CLUE.search(a) or vulgar(a)
                or a in VAGUE_ONLY or refused_pair(a, None, maker.refused)):
            continue
        found = (hand_clue(a), 100) if hand_clue(a) else maker.clue(a)
        if not found and a in FUNCTION_WORDS:
            found = FUNCTION_WORDS[a], 100
        if not found:
            continue
        clue, fairness = found
        if (a, clue) in maker.weak or fairness < MIN_FAIRNESS:
            continue
        if a not in FUNCTION_WORDS and maker.level(clue) > (80 if len(a) <= 3 else RARE_CLUE_LEVEL):
            continue
        forms = answer_forms(a, senses, synsets)
        abbreviation = a not in FUNCTION_WORDS and a not in COMMON_SHORT and is_abbreviation(
            a, forms, senses, synsets)
        scores[a] = min(answer_score(a, answers[a], forms, words, abbreviation), fairness)
        entries.append((clue, a))
        entries.extend((variant, a) for variant in SHORT_VARIANTS.get(a, ()))
    add_plurals(entries, scores, maker, words)
    add_verb_forms(entries, scores, maker, words, load_verb_exceptions())
    return entries, scores


# Nouns of a quality or a field, whose plurals nobody writes (KINDNESSES, PHYSICS).
ABSTRACT_ENDINGS = ("ness", "ity", "ism", "ics", "ship", "hood", "ence", "ance", "sis", "tion",
                    "ment", "ing", "dom", "ogy", "phy")


def plural(word, words):
    """The regular plural of a noun as SCOWL spells it, or None (MAN, MOUSE and mass nouns have
    none here: SCOWL's MANS is a verb)."""
    if word.endswith(("man", "child", "foot", "tooth", "mouse", "goose", "ese", "fish")):
        return None
    if re.search(r"(s|x|z|ch|sh)$", word):
        forms = [word + "es"]
    elif re.search(r"[^aeiou]y$", word):
        forms = [word[:-1] + "ies"]
    else:
        forms = [word + "s"]
    return next((f for f in forms if words.get(f, UNKNOWN_LEVEL) <= RARE_CLUE_LEVEL), None)


def plural_clue(clue, words):
    """The clue of a plural: its last word in the plural, when that is its head noun."""
    pieces = clue.split()
    if len(pieces) > 2 or TAXONOMY_CLUE.search(clue) or not clue[1:].islower():
        return None
    if any(p.lower() in ("of", "in", "for", "not", "to", "with", "and", "or") for p in pieces):
        return None
    if pieces[-1].lower().endswith(ABSTRACT_ENDINGS):
        return None  # "Clownings"
    last = plural(pieces[-1].lower(), words)
    # A plural no solver writes makes an odd clue ("Arcanums").
    if not last or words.get(last, UNKNOWN_LEVEL) > PLURAL_CLUE_LEVEL:
        return None
    return tidy(" ".join(pieces[:-1] + [last]))


# The plural of a clue word must be at least this familiar (SCOWL level).
PLURAL_CLUE_LEVEL = 60

# Plurals only of nouns at least this familiar and fairly clued.
PLURAL_MIN_SCORE = 50


def add_plurals(entries, scores, maker, words):
    """Plurals of the list's common nouns, clued by the plural of their noun clue (TREES, "Woody
    plants"), for the answers a grid needs with an S at the end."""
    clues_of = {}
    for clue, answer in entries:
        clues_of.setdefault(answer, []).append(clue)
    added = []
    for answer, clues in clues_of.items():
        if (scores[answer] < PLURAL_MIN_SCORE or len(answer) >= MAX_LEN - 1 or len(answer) <= 2
                or answer.endswith(ABSTRACT_ENDINGS + ("ward",))):
            continue
        many = plural(answer, words) if not re.search("[^s]s$", answer) else None  # SHUCKSES
        if not many or many in scores or "ij" in many:
            continue
        # Only the sense a solver knows first: TRIPPERS are no "Stumblers".
        found = [plural_clue(c, words) for c in clues if maker.pos_of.get((answer, c)) == ("n", 0)]
        found = [c for c in found if c and fits_cell(c) and not gives_away(many, c)
                 and not refused_pair(many, c, maker.refused)
                 and not wrong_plural(c) and not wrong_plural(many)
                 and maker.level(c) <= RARE_CLUE_LEVEL and not maker.mass_noun(c.split()[-1])]
        if not found:
            continue
        level = words[many]
        score = LEVEL_SCORE[min(LEVEL_SCORE, key=lambda lv: abs(lv - level))] - 6
        added.append((many, min(score, scores[answer]), found))
    for many, score, found in added:
        scores[many] = max(1, score)
        entries.extend((c, many) for c in found)


def load_verb_exceptions():
    """Base verb -> its irregular forms (WordNet's verb.exc: RAN, RUNNING, STOPPED)."""
    forms = {}
    for line in read_lines(os.path.join(WORDNET, "verb.exc")):
        pieces = line.split()
        for base in pieces[1:]:
            forms.setdefault(base, []).append(pieces[0])
    return forms


def verb_form(verb, ending, words, exceptions):
    """The past ("ed"), the present participle ("ing") or the third person ("s") of a verb as
    SCOWL spells it, or None."""
    irregular = sorted(f for f in exceptions.get(verb, []) if f.endswith("ing") == (ending == "ing"))
    if ending == "s":
        irregular = []
        regular = [verb + "es"] if re.search("(s|x|z|ch|sh|o)$", verb) else [
            verb[:-1] + "ies"] if re.search("[^aeiou]y$", verb) else [verb + "s"]
    elif ending == "ing":
        regular = [verb + "ing", verb[:-1] + "ing"] if re.search("[^aeioy]e$", verb) else [
            verb + "ing"]
    elif verb.endswith("e"):
        regular = [verb + "d"]
    elif re.search("[^aeiou]y$", verb):
        regular = [verb[:-1] + "ied"]
    else:
        regular = [verb + "ed"]
    return next((f for f in irregular + regular
                 if words.get(f, UNKNOWN_LEVEL) <= VERB_FORM_LEVEL and "ij" not in f), None)


# Forms of verbs and the words of their clues must be at least this familiar (SCOWL level).
VERB_FORM_LEVEL = 55


def add_verb_forms(entries, scores, maker, words, exceptions):
    """The past and the present participle of the list's fairly clued verbs, clued by the same
    form of their clue (MALTREATED, "Abused"; STROLLING, "Walking")."""
    added = []
    for clue, answer in list(entries):
        if maker.pos_of.get((answer, clue), ("",))[0] != "v" or scores[answer] < PLURAL_MIN_SCORE:
            continue
        first, _, rest = clue.lower().partition(" ")
        if re.search(r"\b(or|and)\b", rest):
            continue  # "Untie or unfasten" would need both verbs inflected
        for ending in ("ed", "ing", "s"):
            form = verb_form(answer, ending, words, exceptions)
            clue_first = verb_form(first, ending, words, exceptions)
            if not form or not clue_first or form in scores or len(form) > MAX_LEN:
                continue
            form_clue = tidy(f"{clue_first} {rest}")
            if (fits_cell(form_clue) and not gives_away(form, form_clue)
                    and not wrong_plural(form_clue)
                    and not refused_pair(form, form_clue, maker.refused)):
                level = words[form]
                score = LEVEL_SCORE[min(LEVEL_SCORE, key=lambda lv: abs(lv - level))] - 6
                added.append((form, min(score, scores[answer]), form_clue))
    for form, score, form_clue in added:
        if form not in scores:
            scores[form] = max(1, score)
            entries.append((form_clue, form))


def encode_scores(scores):
    """The scores file as the program writes it: UTF-8, LF, by length and then answer."""
    lines = sorted((len(a), a.upper(), score) for a, score in scores.items())
    return "".join(f"{a};{score}\n" for _, a, score in lines).encode("utf-8")


def encode_lines(entries):
    """The file as the program writes it: list order, repeated descriptions left out."""
    entries = sorted(set(entries), key=lambda e: (len(e[1]), e[0].encode("utf-16-be"), e[1]))
    lines, last = [], ""
    for clue, answer in entries:
        if clue.upper() != last:
            last = clue.upper()
            lines.append(f"{clue},{answer}")
        else:
            lines.append(f",{answer}")
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "nelvo.cwl"))
    parser.add_argument("--count", type=int, default=100000,
                        help="answers to try, most familiar first")
    args = parser.parse_args()
    entries, scores = build(args.count)
    data = encode_lines(entries)
    words_path, scores_path = args.out, os.path.splitext(args.out)[0] + ".scores"
    write(words_path + ".new", data)
    write(scores_path + ".new", encode_scores(scores))
    # The list is written only when it passes every check.
    words, answers, checked_scores, problems = check_files(words_path + ".new", scores_path + ".new")
    print_statistics(words, answers, checked_scores)
    if problems:
        for problem in problems[:50]:
            print("PROBLEM:", problem, file=sys.stderr)
        os.remove(words_path + ".new")
        os.remove(scores_path + ".new")
        print(f"{len(problems)} problems: {args.out} not written", file=sys.stderr)
        sys.exit(1)
    os.replace(scores_path + ".new", scores_path)
    os.replace(words_path + ".new", words_path)
    lines = data.count(b"\n")
    print(f"wrote {args.out}: {lines} lines, {len(scores)} answers scored", file=sys.stderr)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
