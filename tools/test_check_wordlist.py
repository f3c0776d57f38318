#!/usr/bin/env python3
"""The word-list checks: the slips they must catch, the fair clues they must let pass, and the
file rules a written list must keep."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_wordlist  # noqa: E402
from check_wordlist import gives_away, wrong_plural  # noqa: E402


class GivesAway(unittest.TestCase):
    def test_slips_are_caught(self):
        for answer, clue in [
                ("sharpers", "Cardsharps"),            # a stem of the answer in the clue
                ("embattled", "Prepared for battle"),  # a clue word inside the answer
                ("faquir", "Fakir"),                   # k, q and c respelt
                ("khalif", "Caliph"),
                ("heartbroken", "Brokenhearted"),      # compound parts reversed
                ("houseboat", "Boathouse"),
                ("closefisted", "Tightfisted"),        # one compound part in both
                ("laxness", "Laxity"),                 # one base behind two endings
                ("grey", "Grayish"),                   # one letter apart under the ending
                ("mold", "Mould"),
                ("ne", "Ne"),
        ]:
            with self.subTest(answer=answer, clue=clue):
                self.assertTrue(gives_away(answer, clue))

    def test_fair_clues_pass(self):
        for answer, clue in [
                ("easter", "Movable feast"),  # EAST inside FEAST is no shared stem
                ("outlast", "Outlive"),
                ("torque", "Force"),
                ("decision", "Conclusion"),   # an ending alone is no shared part
                ("sitar", "Stringed instrument"),
                ("stablemate", "Horse"),
                ("ne", "Neon"),               # a symbol is clued by what it stands for
                ("hot", "Not cold"),
        ]:
            with self.subTest(answer=answer, clue=clue):
                self.assertFalse(gives_away(answer, clue, expansion=len(answer) <= 2))


class VulgarAndRefused(unittest.TestCase):
    def test_vulgar_stems_are_caught_inside_words(self):
        for text, stem in [("Motherfuckers", "fuck"), ("dickheads", "dickhead"),
                           ("Saltwater", None), ("Cockpit", None), ("Swanky", None)]:
            with self.subTest(text=text):
                self.assertEqual(check_wordlist.vulgar(text), stem)

    def test_refused_pairs_and_answers(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "refused.txt")
            with open(path, "w", encoding="utf-8") as f:
                f.write("# a comment\nHOOP,Skeletal frame\nSAVVYING  # any clue\n")
            refused = check_wordlist.load_refused(path)
        words = [("Skeletal frame", "hoop", 0), ("Ring", "hoop", 1), ("Grasping", "savvying", 2)]
        problems = check_wordlist.check(words, refused)
        self.assertEqual([p.split(":")[0] for p in problems if "refused" in p], ["line 0", "line 2"])

    def test_committed_hand_list_reads(self):
        self.assertIn(("hoop", "Skeletal frame"), check_wordlist.load_refused())


class Plurals(unittest.TestCase):
    def test_irregular_and_mass_nouns_take_no_s(self):
        for clue, wrong in [("Floral leafs", "leafs"), ("Polices", "Polices"),
                            ("Plant louses", "louses"), ("Informations", "Informations")]:
            with self.subTest(clue=clue):
                self.assertEqual(wrong_plural(clue), wrong)

    def test_regular_plurals_pass(self):
        for clue in ("Woody plants", "Sands", "Leaves", "Gossips"):
            with self.subTest(clue=clue):
                self.assertIsNone(wrong_plural(clue))


class Files(unittest.TestCase):
    """A small list with one slip of each kind the file check reports."""

    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)
        self.words = os.path.join(self.dir.name, "small.cwl")
        self.scores = os.path.join(self.dir.name, "small.scores")

    def check(self, lines, scores):
        with open(self.words, "wb") as f:
            f.write(lines)
        with open(self.scores, "wb") as f:
            f.write(scores)
        return check_wordlist.check_files(self.words, self.scores)[3]

    def test_problems_of_a_list(self):
        problems = self.check(b"Cardsharps,sharpers\r\nBeam,ray\r\n", b"RAY;80\nSHARPERS;70\nCAT;5\n")
        text = "\n".join(problems)
        self.assertIn("'Cardsharps' / 'sharpers': clue gives the answer away", text)
        self.assertIn("lines are not in list order", text)
        self.assertIn("scored words not in the list, e.g. ['cat']", text)
        self.assertIn("a line does not end with CR LF", "\n".join(self.check(
            b"Beam,ray\n", b"RAY;80\n")))

    def test_a_sound_small_list_breaks_only_the_size_rules(self):
        problems = self.check(b"Beam,ray\r\nWoody plants,trees\r\n", b"RAY;80\nTREES;70\n")
        self.assertTrue(problems)
        self.assertTrue(all(p.startswith("only ") for p in problems), problems)


if __name__ == "__main__":
    unittest.main()
