#!/usr/bin/env python3
"""Write the Dutch example puzzle examples/pijl-12x10.plo.

    python3 tools/make_dutch_example.py [--cli build/cli/nelvo-cli]

Fills the layout examples/arrow-12x10.plo from the Dutch answer list (data/nelvo-nl.cwl, whose
answers have no clues) with the smart fill, the seed and least score below, as a Dutch puzzle,
and writes the clues of CLUES, written by hand, into its clue entries. An answer of the fill
without a clue here is an error: the list or the filler has changed, and the clues want writing
again.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

SEED = 1
MIN_SCORE = 55

CLUES = {
    "AF": "Klaar",
    "APPEL": "Vrucht van Eva",
    "BEHA": "Bustehouder",
    "BIJ": "Honingmaker",
    "BIJEEN": "Samen",
    "BUI": "Regenvlaag",
    "DE": "Lidwoord",
    "EI": "Ontbijtkost",
    "EN": "Voegwoord",
    "ER": "Daar",
    "FEL": "Hevig",
    "HIJ": "Die man",
    "HIPPIE": "Bloemenkind",
    "IN": "Binnen",
    "IS": "Bestaat",
    "ISME": "Leer, stroming",
    "JA": "Instemming",
    "JIJ": "Persoonlijk vnw.",
    "KRAMP": "Spiertrekking",
    "LINKS": "Niet rechts",
    "MISSIE": "Opdracht",
    "NA": "Achter",
    "NIEUWS": "Journaal",
    "OEN": "Sukkel",
    "OOI": "Moederschaap",
    "OP": "Bovenop",
    "OPPOT": "Ik hamster",
    "PAUZE": "Rustmoment",
    "PLANT": "Gewas",
    "REIS": "Tocht",
    "REU": "Mannetjeshond",
    "RIT": "Tochtje",
    "SAR": "Tsaar",
    "SLECHT": "Niet goed",
    "SNIJ": "Ik kerf",
    "STEM": "Geluid van de keel",
    "STEUN": "Hulp",
    "TIC": "Zenuwtrek",
    "UIT": "Voorbij",
    "UW": "Bezittelijk vnw.",
    "WE": "Wij",
    "WOL": "Schapenvacht",
    "ZE": "Zij",
    "ZEN": "Boeddhistische stroming",
}

# An entry as the program writes it: the clue text, then direction, length and use count, then
# the answer.
ENTRY = re.compile(r'"Description" : "",(\r\n\t+"Direction" : \d,\r\n\t+"NumCells" : \d+,'
                   r'\r\n\t+"UsedCount" : \d+,\r\n\t+"Solution" : "([A-Z]+)")')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.join(here, "..")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=os.path.join(root, "build", "cli", "nelvo-cli"))
    parser.add_argument("--out", default=os.path.join(root, "examples", "pijl-12x10.plo"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        filled = os.path.join(work, "filled.plo")
        subprocess.run([args.cli, "fill", os.path.join(root, "examples", "arrow-12x10.plo"),
                        os.path.join(root, "data", "nelvo-nl.cwl"), filled, "--smart",
                        "--seed", str(SEED), "--min-score", str(MIN_SCORE), "--language", "nl"],
                       check=True, stdout=subprocess.DEVNULL)
        text = open(filled, "rb").read().decode("utf-8-sig")
    missing = sorted({m.group(2) for m in ENTRY.finditer(text)} - set(CLUES))
    if missing:
        sys.exit("answers without a clue here: " + ", ".join(missing))
    text = ENTRY.sub(lambda m: f'"Description" : "{CLUES[m.group(2)]}",{m.group(1)}', text)
    with open(args.out, "wb") as f:
        f.write(("\ufeff" + text).encode("utf-8"))
    print(f"wrote {args.out}", file=sys.stderr)


if __name__ == "__main__":
    main()
