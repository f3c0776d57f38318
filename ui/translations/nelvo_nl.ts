<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CliHelp</name>
    <message>
        <source>  --language nl|en  the language of the puzzle written (Dutch or English): OUT keeps
                    it, and clue words break by its hyphenation; without it, that of
                    the file read, English for a file that names none
</source>
        <translation>  --language nl|en  de taal van de geschreven puzzel (Nederlands of Engels): OUT bewaart
                    haar, en woorden in omschrijvingen breken volgens haar
                    afbreekregels; zonder de optie die van het gelezen bestand, Engels
                    voor een bestand dat er geen noemt
</translation>
    </message>
    <message>
        <source>  --scores FILE     give the answers of the word list the scores of FILE (lines
                    &apos;ANSWER;SCORE&apos;, 0 to 100), after the scores file beside the
                    word list; says on stderr how many answers it scored and how
                    many of its words the list lacks
</source>
        <translation>  --scores FILE     geef de antwoorden van de woordenlijst de scores uit FILE (regels
                    &apos;ANTWOORD;SCORE&apos;, 0 tot 100), na het scorebestand naast de
                    woordenlijst; meldt op stderr hoeveel antwoorden een score kregen
                    en hoeveel van zijn woorden de lijst mist
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli export FILE OUT [--sheet puzzle|answer|small-solution] [--size WxH]
                        [--page A4|Letter] [--landscape|--portrait] [--both] [--grey]
                        [--solution-word|--no-solution-word] [--grid-only [--width LENGTH]]
                        [--colour grey] [--outline-text] [--strict] [--no-answers]
                        [--title TEXT] [--author TEXT] [--line TEXT] [--copyright TEXT]
                        [--language nl|en] [--allow-missing-clues]

Reads FILE (a layout .plo, a puzzle .pzl or an arrow-word .ipuz) and writes OUT in the
format of its extension:
  .pdf        one page (--page, default A4; turned the way the grid is larger unless
              --landscape or --portrait), the grid centred in margins of 5 %;
              --both writes the puzzle page and the solution page
  .png, .svg  an image of WxH pixels (--size, default 1600x1200)
  .eps        the page of the PDF as Encapsulated PostScript (needs Ghostscript)
  .ipuz       the arrow-word ipuz file, with puzzle and solution (--sheet does not apply)
  .txt        the clues in reading order, each with its cell (A1 is the top left), an
              arrow for its direction and its answer, or with --no-answers the number of
              its letters (UTF-8 text)
  .html       one web page that plays the puzzle in a browser, asking the network for
              nothing: click or Tab selects an answer, typing fills it (I then J is IJ),
              Check, Reveal, a clock, progress kept in the browser, an on-screen keyboard
              on phones; each cell&apos;s answer is in it only as a salted hash (--sheet,
              --size and the page options do not apply)
The puzzle sheet (the default) shows the clues and arrows and empty letter cells; the
answer sheet, headed &quot;Solution&quot;, every letter, taken from the clue entries&apos; solutions;
small-solution the answer grid with letters only (clue cells shaded, no clue text), its
cells 5 mm wide on a page.
--title, --author and --line (a date or issue number) make the heading above the grid
(--title and --author also name the ipuz file&apos;s title and author); --copyright a line at
the foot (and the ipuz file&apos;s copyright). Where an option names none, FILE&apos;s own title,
author and copyright are used (an ipuz file&apos;s, or those a layout kept from one); an ipuz
OUT also keeps FILE&apos;s notes. --grey prints the clue cells grey. A grid with a solution
word gets a row of numbered boxes under it (filled in on the answer sheet) unless
--no-solution-word. --language nl or en says the puzzle&apos;s language (default: FILE&apos;s own,
English for a file that names none): clue words break by its hyphenation, and an ipuz
OUT names it.
A grid with answers that have no clue yet (filled from a word list without clues) is an
error naming how many; --allow-missing-clues exports it all the same.
For the press: --grid-only writes the grid alone (and its solution word&apos;s boxes) on a
page just its size, --width LENGTH wide (with its unit: 180mm, 18cm, 7in or 510pt; the
default 180mm; a PNG at 508 pixels per inch); --colour grey writes grey and black only
(a PDF or EPS in DeviceGray, needs Ghostscript; PNG and SVG in shades of grey);
--outline-text writes an SVG&apos;s letters as outlines, so it looks the same without its
fonts. A PDF or EPS is dated SOURCE_DATE_EPOCH when it is set, else with FILE&apos;s time of
change, so the same FILE gives the same bytes.
A clue text that does not fit its cell even hyphenated and at 6 points is reported on a
stderr line &apos;warning: clue ...&apos;; with --strict it is an error and OUT is not written.
PDF, PNG, SVG, EPS and HTML need nelvo-cli built with the desktop program, and are made of
grids of at most 100000 cells and images of at most 100000000 pixels.
What &apos;nelvo-cli import&apos; would refuse is left out of an ipuz file, each with a stderr line
&apos;warning: &lt;message&gt;&apos;: a clue entry that runs past the grid, an answer that does not spell
the letters of its cells (longer than its entry, or an I and a J in two cells), a cell
letter that is no single letter. A web page needs a filled grid. OUT may not be FILE,
nor a read-only file, nor anything but a regular file (a folder, FIFO or device).

exit status: 0 written, 2 error (one stderr line &apos;error: &lt;message&gt;&apos;; OUT is not written).
</source>
        <translation>gebruik: nelvo-cli export FILE OUT [--sheet puzzle|answer|small-solution] [--size WxH]
                          [--page A4|Letter] [--landscape|--portrait] [--both] [--grey]
                          [--solution-word|--no-solution-word] [--grid-only [--width LENGTH]]
                          [--colour grey] [--outline-text] [--strict] [--no-answers]
                          [--title TEXT] [--author TEXT] [--line TEXT] [--copyright TEXT]
                          [--language nl|en] [--allow-missing-clues]

Leest FILE (een lay-out .plo, een puzzel .pzl of een pijlwoordpuzzel .ipuz) en schrijft
OUT in de vorm die bij de extensie hoort:
  .pdf        één pagina (--page, standaard A4; gedraaid naar de grootste kant van het
              rooster tenzij --landscape of --portrait), het rooster gecentreerd met
              marges van 5 %; --both schrijft de puzzelpagina en de oplossingspagina
  .png, .svg  een afbeelding van WxH pixels (--size, standaard 1600x1200)
  .eps        de pagina van de PDF als Encapsulated PostScript (vraagt Ghostscript)
  .ipuz       het ipuz-bestand van de pijlwoordpuzzel, met puzzel en oplossing (--sheet
              geldt hier niet)
  .txt        de omschrijvingen in leesvolgorde, elk met haar vak (A1 is linksboven),
              een pijl voor de richting en het antwoord, of met --no-answers het aantal
              letters (UTF-8-tekst)
  .html       één webpagina die de puzzel in een browser speelt zonder iets van het
              netwerk te vragen: klikken of Tab kiest een antwoord, typen vult het in
              (I en dan J is IJ), Controleren, Tonen, een klok, voortgang bewaard in de
              browser, een schermtoetsenbord op telefoons; het antwoord van elk vak
              staat er alleen als gezouten hash in (--sheet, --size en de
              pagina-opties gelden hier niet)
Het puzzelblad (de standaard) toont de omschrijvingen, de pijlen en lege lettervakken;
het oplossingsblad, met de kop &quot;Oplossing&quot;, elke letter, genomen uit de oplossingen van
de woorden; small-solution het oplossingsrooster met alleen letters (omschrijvingsvakken
gearceerd, geen omschrijvingen), met vakken van 5 mm op een pagina.
--title, --author en --line (een datum of nummer) vormen de kop boven het rooster
(--title en --author geven ook de titel en de auteur van het ipuz-bestand);
--copyright een regel onderaan (en het copyright van het ipuz-bestand). Waar een optie
niets noemt, gelden de eigen titel, auteur en copyright van FILE (die van een
ipuz-bestand, of die een lay-out ervan bewaarde); een ipuz-OUT houdt ook de notities van
FILE. --grey drukt de omschrijvingsvakken grijs af. Een rooster met een oplossingswoord
krijgt er een rij genummerde hokjes onder (ingevuld op het oplossingsblad), tenzij
--no-solution-word. --language nl of en geeft de taal van de puzzel (standaard die van
FILE, Engels voor een bestand dat er geen noemt): woorden in omschrijvingen breken
volgens haar afbreekregels, en een ipuz-OUT noemt haar.
Een rooster met antwoorden die nog geen omschrijving hebben (gevuld uit een woordenlijst
zonder omschrijvingen) is een fout die zegt hoeveel het er zijn; --allow-missing-clues
exporteert het toch.
Voor de drukker: --grid-only schrijft alleen het rooster (en de hokjes van het
oplossingswoord) op een pagina van precies die maat, --width LENGTH breed (met eenheid:
180mm, 18cm, 7in of 510pt; standaard 180mm; een PNG met 508 pixels per inch);
--colour grey schrijft alleen grijs en zwart (een PDF of EPS in DeviceGray, vraagt
Ghostscript; PNG en SVG in grijstinten); --outline-text schrijft de letters van een SVG
als omtrekken, zodat die er zonder de lettertypen hetzelfde uitziet. Een PDF of EPS
krijgt de datum SOURCE_DATE_EPOCH als die is gezet, anders het tijdstip waarop FILE is
gewijzigd, zodat hetzelfde FILE dezelfde bytes geeft.
Een omschrijving die zelfs afgebroken en op 6 punten niet in haar vak past, wordt gemeld
op een stderr-regel &apos;warning: clue ...&apos;; met --strict is dat een fout en wordt OUT niet
geschreven.
PDF, PNG, SVG, EPS en HTML vragen een nelvo-cli die met het bureaubladprogramma is
gebouwd, en worden gemaakt van roosters van hoogstens 100000 vakken en afbeeldingen van
hoogstens 100000000 pixels.
Wat &apos;nelvo-cli import&apos; zou weigeren, blijft buiten een ipuz-bestand, elk met een
stderr-regel &apos;warning: &lt;message&gt;&apos;: een woord dat over het rooster heen loopt, een
antwoord dat niet de letters van zijn vakken spelt (langer dan zijn woord, of een I en
een J in twee vakken), een vakletter die niet één letter is. Een webpagina vraagt een
gevuld rooster. OUT mag niet FILE zijn, geen alleen-lezenbestand, en niets anders dan
een gewoon bestand (geen map, FIFO of apparaat).

afsluitstatus: 0 geschreven, 2 fout (één stderr-regel &apos;error: &lt;message&gt;&apos;; OUT wordt niet
geschreven).
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli fill LAYOUT WORDS OUT [--no-clear] [--max-failures N] [--seconds S]
                                       [--scores FILE] [--language nl|en]
       nelvo-cli fill LAYOUT WORDS OUT --smart [--seconds S] [--min-score N] [--seed N]
                                             [--no-clear] [--scores FILE] [--language nl|en]

Fills every clue entry of the layout file LAYOUT (.plo or .pzl) with words of the word-list
file WORDS (.cwl) by the program&apos;s automatic filler, and writes the grid to OUT, whatever
the outcome, by its extension: a layout (.plo), a puzzle to play (.pzl, letters emptied)
or an arrow-word ipuz file (.ipuz); any other name is an error.

The clue entries are derived anew from the shape of LAYOUT, so clue texts and solutions
stored in it are dropped; its letters stay. No default word list is read.

options:
  --no-clear        keep the letters of LAYOUT as seeds the fill must respect (without it,
                    the grid is emptied first)
  --max-failures N  stop the search at its N-th failed attempt (N &gt;= 1)
  --smart           fill with the smart fill: a complete search on the letters of the
                    cells, each answer at most once; when no fill exists it says so and
                    names the clue entries the proof rests on
  --seconds S       stop after S seconds (S &gt; 0, decimals allowed: 0.5 or .5), the result
                    &apos;stopped&apos;; with --smart taking the grid and the word list apart included
  --min-score N     with --smart: leave out answers scoring below N (0 to 100); answers
                    are always tried best score first
  --seed N          with --smart: a different fill for every N (a whole number), the same
                    for the same N; without it the one fill of the list&apos;s order
</source>
        <translation>gebruik: nelvo-cli fill LAYOUT WORDS OUT [--no-clear] [--max-failures N] [--seconds S]
                                         [--scores FILE] [--language nl|en]
         nelvo-cli fill LAYOUT WORDS OUT --smart [--seconds S] [--min-score N] [--seed N]
                                               [--no-clear] [--scores FILE] [--language nl|en]

Vult elk woord van het lay-outbestand LAYOUT (.plo of .pzl) met woorden uit het
woordenlijstbestand WORDS (.cwl) met de automatische vuller van het programma, en
schrijft het rooster, hoe het ook afloopt, naar OUT volgens de extensie: een lay-out
(.plo), een puzzel om te spelen (.pzl, letters leeggemaakt) of een ipuz-bestand van een
pijlwoordpuzzel (.ipuz); elke andere naam is een fout.

De woorden worden opnieuw afgeleid uit de vorm van LAYOUT, dus omschrijvingen en
oplossingen die erin staan vervallen; de letters blijven. Er wordt geen standaard-
woordenlijst gelezen.

opties:
  --no-clear        houd de letters van LAYOUT als vaste letters die de vulling moet
                    volgen (zonder deze optie wordt het rooster eerst leeggemaakt)
  --max-failures N  stop het zoeken bij de N-de mislukte poging (N &gt;= 1)
  --smart           vul met slim vullen: volledig zoeken op de letters van de vakken,
                    elk antwoord hoogstens één keer; bestaat er geen vulling, dan zegt
                    het dat en noemt het de woorden waarop het bewijs rust
  --seconds S       stop na S seconden (S &gt; 0, decimalen toegestaan: 0.5 of .5), met
                    als uitkomst &apos;stopped&apos;; bij --smart telt het ontleden van rooster
                    en woordenlijst mee
  --min-score N     met --smart: laat antwoorden met een score onder N weg (0 tot 100);
                    antwoorden worden altijd met de beste score eerst geprobeerd
  --seed N          met --smart: een andere vulling voor elke N (een geheel getal),
                    dezelfde voor dezelfde N; zonder de optie de ene vulling van de
                    volgorde van de lijst
</translation>
    </message>
    <message>
        <source>
output (stdout), exactly three lines:
  result: filled | no solution | stopped
  failures: &lt;number of failed attempts&gt;
  seconds: &lt;wall time of the fill, three decimals&gt;
With --smart the output is instead:
  result: filled | no solution | stopped
  seconds: &lt;wall time of the fill, three decimals&gt;
  score: MEAN MIN     (when filled: the mean, one decimal, and the lowest score of the
                       answers the fill placed)
  quality: answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R
                      (when filled: of every answer of the grid)
  blocked: X,Y DIRECTION   (for no solution: one line per clue entry it names, in scan
                           order; X,Y the clue cell, DIRECTION 0 right, 1 down,
                           2 right then down, 3 down then right)
and OUT is written only when the grid is filled. A grid and word list that would take the
smart fill more than 2 GB of memory are an error.
A line of WORDS without a solution is a stderr line &apos;warning: line N has no solution&apos;.
A WORDS file that is missing or cannot be read is an error, and so is an OUT that is
LAYOUT, WORDS, the scores file beside WORDS or the --scores file, a read-only file, or
anything but a regular file (a folder, FIFO or device).

exit status: 0 filled, 1 no solution or stopped, 2 error (one stderr line
&apos;error: &lt;message&gt;&apos;; OUT is not written).
</source>
        <translation>
uitvoer (stdout), precies drie regels:
  result: filled | no solution | stopped
  failures: &lt;aantal mislukte pogingen&gt;
  seconds: &lt;verstreken tijd van de vulling, drie decimalen&gt;
Met --smart is de uitvoer in plaats daarvan:
  result: filled | no solution | stopped
  seconds: &lt;verstreken tijd van de vulling, drie decimalen&gt;
  score: MEAN MIN     (bij filled: het gemiddelde, één decimaal, en de laagste score
                       van de antwoorden die de vulling plaatste)
  quality: answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R
                      (bij filled: van elk antwoord van het rooster)
  blocked: X,Y DIRECTION   (bij no solution: één regel per genoemd woord, in
                           zoekvolgorde; X,Y het omschrijvingsvak, DIRECTION 0 rechts,
                           1 omlaag, 2 rechts en dan omlaag, 3 omlaag en dan rechts)
en OUT wordt alleen geschreven als het rooster gevuld is. Een rooster en woordenlijst
waarvoor slim vullen meer dan 2 GB geheugen zou vragen, zijn een fout.
Een regel van WORDS zonder oplossing geeft een stderr-regel
&apos;warning: line N has no solution&apos;.
Een WORDS-bestand dat ontbreekt of niet gelezen kan worden is een fout, en ook een OUT
dat LAYOUT, WORDS, het scorebestand naast WORDS of het bestand van --scores is, een
alleen-lezenbestand, of iets anders dan een gewoon bestand (een map, FIFO of apparaat).

afsluitstatus: 0 gevuld, 1 geen oplossing of gestopt, 2 fout (één stderr-regel
&apos;error: &lt;message&gt;&apos;; OUT wordt niet geschreven).
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli generate WxH WORDS OUT [--seed N] [--seconds S] [--min-score N]
                                         [--min-length N] [--max-length N]
                                         [--avoid FILE]... [--solution-word WORD]
                                         [--keep LAYOUT] [--scores FILE]
                                         [--language nl|en]
       nelvo-cli generate WxH WORDS DIR --count N [the options above]

Makes a whole arrow-word of W columns and H rows (4 to 100 each) from the words of the
word-list file WORDS (.cwl): it places the clue cells and chooses the answers together,
writes the clues as a fill does, and writes the grid to OUT by its extension: a layout
(.plo), a puzzle to play (.pzl, letters emptied) or an arrow-word ipuz file (.ipuz).

Every grid it writes keeps these rules: clue cells on every other cell of the top row and
of the left column and inside only where a run of letters would be too long, at most 30 %
clue cells; every letter cell in an entry and at least 85 % in two; every entry at least 2
letters, no two over the same cells, every clue cell starting one, the entries derived from
the cell types as the program derives them; every answer once, and no two answers with
the same clue, of one root (SEE and SEEING, IS and ARE, a stem of 5 letters) or with
near-twin clues (a clue the list gives both, clues alike but for one word).
It makes a few grids and writes the best: long answers, few of 2 or 3 letters, well
scored. The same size, word list, options and seed give the same grid on every machine.

options:
  --seed N       the seed of the layout (a whole number, default 1)
  --seconds S    give up after S seconds (S &gt; 0, decimals allowed; default 60)
  --min-score N  use no answer the word list scores below N (0 to 100; default 0)
  --min-length N use no answer shorter than N letters (2 to 6; default 2)
  --max-length N use no answer longer than N letters (at least 2 x --min-length + 1;
                 default: as long as the grid allows, in runs of up to 9 letters)
  --grids N      make N grids and write the best (default 3)
  --avoid FILE   use none of the answers of 4 letters or more, and none of the exact
                 (clue, answer) pairs, of FILE: a .plo, .pzl or .ipuz puzzle, or a list
                 of one answer (or &apos;clue,answer&apos;) a line; may be given again
  --solution-word WORD  mark letter cells that spell WORD in order as the solution word
                 of a prize puzzle
  --count N      write N grids into the folder DIR (made if missing), named
                 puzzle-01.plo and on (.pzl or .ipuz with --format), each with the
                 seed one more than the one before and none of the answers of 4 letters
                 or more of those before it, on every processor core
  --format EXT   with --count: plo (default), pzl or ipuz
  --keep LAYOUT  keep the cells placed in the layout file LAYOUT (.plo or .pzl) where
                 they are: its clue cells, and its letters for the answers through them
                 (a picture, theme words); LAYOUT fits in WxH, and its top row and left
                 column have clue cells only on every other cell from the corner
</source>
        <translation>gebruik: nelvo-cli generate WxH WORDS OUT [--seed N] [--seconds S] [--min-score N]
                                           [--min-length N] [--max-length N]
                                           [--avoid FILE]... [--solution-word WORD]
                                           [--keep LAYOUT] [--scores FILE]
                                           [--language nl|en]
         nelvo-cli generate WxH WORDS DIR --count N [de opties hierboven]

Maakt een hele pijlwoordpuzzel van W kolommen en H rijen (elk 4 tot 100) uit de woorden
van het woordenlijstbestand WORDS (.cwl): het plaatst de omschrijvingsvakken en kiest
tegelijk de antwoorden, schrijft de omschrijvingen zoals een vulling dat doet, en
schrijft het rooster naar OUT volgens de extensie: een lay-out (.plo), een puzzel om te
spelen (.pzl, letters leeggemaakt) of een ipuz-bestand van een pijlwoordpuzzel (.ipuz).

Elk rooster dat het schrijft houdt zich aan deze regels: omschrijvingsvakken op elk
tweede vak van de bovenste rij en de linkerkolom en daarbinnen alleen waar een reeks
letters te lang zou worden, hoogstens 30 % omschrijvingsvakken; elk lettervak in een
woord en minstens 85 % in twee; elk woord minstens 2 letters, geen twee over dezelfde
vakken, elk omschrijvingsvak begint er een, de woorden afgeleid uit de soorten vakken
zoals het programma ze afleidt; elk antwoord één keer, en geen twee antwoorden met
dezelfde omschrijving, van één stam (SEE en SEEING, IS en ARE, een stam van 5 letters)
of met bijna gelijke omschrijvingen (een omschrijving die de lijst beide geeft,
omschrijvingen die op één woord na gelijk zijn).
Het maakt een paar roosters en schrijft het beste: lange antwoorden, weinig van 2 of 3
letters, goede scores. Dezelfde maat, woordenlijst, opties en startwaarde geven op elke
computer hetzelfde rooster.

opties:
  --seed N       de startwaarde van de lay-out (een geheel getal, standaard 1)
  --seconds S    geef het op na S seconden (S &gt; 0, decimalen toegestaan; standaard 60)
  --min-score N  gebruik geen antwoord met een score onder N (0 tot 100; standaard 0)
  --min-length N gebruik geen antwoord korter dan N letters (2 tot 6; standaard 2)
  --max-length N gebruik geen antwoord langer dan N letters (minstens 2 x --min-length
                 + 1; standaard: zo lang als het rooster toelaat, in reeksen tot 9
                 letters)
  --grids N      maak N roosters en schrijf het beste (standaard 3)
  --avoid FILE   gebruik geen van de antwoorden van 4 letters of meer, en geen van de
                 precieze paren (omschrijving, antwoord), uit FILE: een puzzel .plo,
                 .pzl of .ipuz, of een lijst met één antwoord (of &apos;omschrijving,antwoord&apos;)
                 per regel; mag vaker gegeven worden
  --solution-word WORD  markeer lettervakken die WORD op volgorde spellen als het
                 oplossingswoord van een prijspuzzel
  --count N      schrijf N roosters in de map DIR (gemaakt als die ontbreekt), genaamd
                 puzzle-01.plo enzovoort (.pzl of .ipuz met --format), elk met een
                 startwaarde één hoger dan de vorige en zonder de antwoorden van 4
                 letters of meer van de vorige, op elke processorkern
  --format EXT   met --count: plo (standaard), pzl of ipuz
  --keep LAYOUT  houd de vakken die in het lay-outbestand LAYOUT (.plo of .pzl) staan
                 op hun plaats: de omschrijvingsvakken, en de letters voor de antwoorden
                 erdoorheen (een plaatje, themawoorden); LAYOUT past in WxH, en de
                 bovenste rij en linkerkolom hebben alleen omschrijvingsvakken op elk
                 tweede vak vanaf de hoek
</translation>
    </message>
    <message>
        <source>  --language nl|en  the language of the puzzle (Dutch or English, the default): OUT keeps
                    it, and clue words break by its hyphenation

output (stdout):
  result: generated | stopped
  seconds: &lt;wall time, three decimals&gt;
and when a grid is written also
  score: &lt;mean score of the answers, one decimal&gt; &lt;least score&gt;
  clue cells: &lt;clue cells&gt; of &lt;cells&gt;
  checked twice: &lt;share of the letter cells in two entries, one decimal&gt;%
  quality: answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R
OUT is written when generated, and when stopped (by --seconds) after a grid was found:
the best found so far. With --count: a &apos;puzzle K:&apos; line before each puzzle&apos;s lines, a
&apos;progress: K of N&apos; line on stderr as each is done, and a last line
  summary: &lt;generated&gt; of N generated, &lt;answers of 4+ letters in two puzzles&gt; shared
A line of WORDS without a solution is a stderr line &apos;warning: line N has no solution&apos;.
A WORDS file that is missing or cannot be read is an error, and so is an OUT that is a
file the command reads (WORDS, its scores file, --scores, LAYOUT, --avoid) or no regular
file, a size too small for the rules, a word list without answers of the shortest lengths
or with fewer answers than the grid has entries, and kept cells that do not fit; each is
said before the search starts.

exit status: 0 generated (with --count: all), 1 stopped, 2 error (one stderr line
&apos;error: &lt;message&gt;&apos;; OUT is not written).
</source>
        <translation>  --language nl|en  de taal van de puzzel (Nederlands of Engels; standaard Engels): OUT
                    bewaart haar, en woorden in omschrijvingen breken volgens haar
                    afbreekregels

uitvoer (stdout):
  result: generated | stopped
  seconds: &lt;verstreken tijd, drie decimalen&gt;
en als er een rooster wordt geschreven ook
  score: &lt;gemiddelde score van de antwoorden, één decimaal&gt; &lt;laagste score&gt;
  clue cells: &lt;omschrijvingsvakken&gt; of &lt;vakken&gt;
  checked twice: &lt;deel van de lettervakken in twee woorden, één decimaal&gt;%
  quality: answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R
OUT wordt geschreven bij generated, en bij stopped (door --seconds) als er een rooster
gevonden was: het beste tot dan toe. Met --count: een regel &apos;puzzle K:&apos; voor de regels
van elke puzzel, een regel &apos;progress: K of N&apos; op stderr als elke puzzel klaar is, en
als laatste regel
  summary: &lt;gegenereerd&gt; of N generated, &lt;antwoorden van 4+ letters in twee puzzels&gt; shared
Een regel van WORDS zonder oplossing geeft een stderr-regel
&apos;warning: line N has no solution&apos;.
Een WORDS-bestand dat ontbreekt of niet gelezen kan worden is een fout, en ook een OUT
dat een bestand is dat de opdracht leest (WORDS, zijn scorebestand, --scores, LAYOUT,
--avoid) of geen gewoon bestand, een maat te klein voor de regels, een woordenlijst
zonder antwoorden van de kortste lengten of met minder antwoorden dan het rooster woorden
heeft, en vaste vakken die niet passen; elk wordt gemeld voordat het zoeken begint.

afsluitstatus: 0 gegenereerd (met --count: alle), 1 gestopt, 2 fout (één stderr-regel
&apos;error: &lt;message&gt;&apos;; OUT wordt niet geschreven).
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli histogram WORDS [--scores FILE]

Reads the word-list file WORDS (.cwl) as the program does and prints its histogram of
answer lengths on stdout: one line per length present, in ascending order, the length
padded with blanks to 8 characters followed by the number of words of that length.

Messages of the reading go to stderr as &apos;warning: &lt;message&gt;&apos; lines: a missing file gives
&apos;warning: CrossWordList file not found&apos; and an empty histogram; a line without a solution
gives &apos;warning: line N has no solution&apos;, N counting the file&apos;s lines from 0.

options:
</source>
        <translation>gebruik: nelvo-cli histogram WORDS [--scores FILE]

Leest het woordenlijstbestand WORDS (.cwl) zoals het programma dat doet en zet het
histogram van de antwoordlengten op stdout: één regel per aanwezige lengte, oplopend,
de lengte met spaties aangevuld tot 8 tekens, gevolgd door het aantal woorden van die
lengte.

Meldingen bij het lezen gaan naar stderr als regels &apos;warning: &lt;message&gt;&apos;: een
ontbrekend bestand geeft &apos;warning: CrossWordList file not found&apos; en een leeg
histogram; een regel zonder oplossing geeft &apos;warning: line N has no solution&apos;, waarbij
N de regels van het bestand telt vanaf 0.

opties:
</translation>
    </message>
    <message>
        <source>
exit status: 0 success (warnings included), 2 error (a file that exists but cannot be read,
a scores file that is missing; one stderr line &apos;error: &lt;message&gt;&apos;).
</source>
        <translation>
afsluitstatus: 0 gelukt (ook met waarschuwingen), 2 fout (een bestand dat bestaat maar
niet gelezen kan worden, een scorebestand dat ontbreekt; één stderr-regel
&apos;error: &lt;message&gt;&apos;).
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli import IN.ipuz OUT.plo|OUT.pzl [--language nl|en]

Reads the arrow-word ipuz file IN and writes its grid to OUT: the blocks become clue
cells, the solution the letters, and every clue is placed on the entry Nelvo derives for
its clue cell over the same cells (clue text and answer; HTML in clues becomes plain
text). OUT ending in .plo is the layout with its letters, .pzl the puzzle with every
letter emptied (as &apos;nelvo-cli puzzle&apos; writes it); any other name, or OUT being IN, is an
error. A file that does not map onto a Nelvo grid, or would lose something on the way (a
clue that is not a text, an answer the solution contradicts), is refused with a message
naming the clue or cell. No word list is read.
A solver&apos;s progress in IN (its &quot;saved&quot; letters) is written beside OUT as the solving
progress file OUT.progress, which Nelvo offers to resume when OUT is opened for solving;
a saved letter no player could have typed there is left out with a stderr line
&apos;warning: &lt;message&gt;&apos;. OUT and OUT.progress are written both or neither, and neither may
be IN or anything but a regular file.

options:
</source>
        <translation>gebruik: nelvo-cli import IN.ipuz OUT.plo|OUT.pzl [--language nl|en]

Leest het ipuz-bestand IN van een pijlwoordpuzzel en schrijft het rooster naar OUT: de
blokken worden omschrijvingsvakken, de oplossing de letters, en elke omschrijving komt
op het woord dat Nelvo voor haar omschrijvingsvak over dezelfde vakken afleidt
(omschrijving en antwoord; HTML in omschrijvingen wordt platte tekst). OUT op .plo is de
lay-out met de letters, .pzl de puzzel met elke letter leeggemaakt (zoals &apos;nelvo-cli
puzzle&apos; die schrijft); elke andere naam, of OUT gelijk aan IN, is een fout. Een bestand
dat niet op een Nelvo-rooster past, of onderweg iets zou verliezen (een omschrijving die
geen tekst is, een antwoord dat de oplossing tegenspreekt), wordt geweigerd met een
melding die de omschrijving of het vak noemt. Er wordt geen woordenlijst gelezen.
De voortgang van een oplosser in IN (de &quot;saved&quot; letters) wordt naast OUT geschreven als
het voortgangsbestand OUT.progress, dat Nelvo aanbiedt om verder te gaan wanneer OUT
wordt geopend om op te lossen; een bewaarde letter die geen speler daar had kunnen
typen, blijft weg met een stderr-regel &apos;warning: &lt;message&gt;&apos;. OUT en OUT.progress worden
allebei of geen van beide geschreven, en geen van beide mag IN zijn of iets anders dan
een gewoon bestand.

opties:
</translation>
    </message>
    <message>
        <source>
exit status: 0 written, 2 error (one stderr line &apos;error: &lt;message&gt;&apos;; OUT is not written).
</source>
        <translation>
afsluitstatus: 0 geschreven, 2 fout (één stderr-regel &apos;error: &lt;message&gt;&apos;; OUT wordt niet
geschreven).
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli puzzle LAYOUT OUT [--language nl|en]

Reads the layout file LAYOUT (.plo or .pzl) as it is - its clue entries are not derived
anew - and writes it to the puzzle file OUT (.pzl) with every letter emptied; the clue
texts and solutions stay. No word list is read. OUT may not be LAYOUT, nor a read-only
file, nor anything but a regular file.

options:
</source>
        <translation>gebruik: nelvo-cli puzzle LAYOUT OUT [--language nl|en]

Leest het lay-outbestand LAYOUT (.plo of .pzl) zoals het is - de woorden worden niet
opnieuw afgeleid - en schrijft het naar het puzzelbestand OUT (.pzl) met elke letter
leeggemaakt; de omschrijvingen en oplossingen blijven. Er wordt geen woordenlijst
gelezen. OUT mag niet LAYOUT zijn, geen alleen-lezenbestand, en niets anders dan een
gewoon bestand.

opties:
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli COMMAND ARGS...

commands:
</source>
        <translation>gebruik: nelvo-cli OPDRACHT ARGUMENTEN...

opdrachten:
</translation>
    </message>
    <message>
        <source>
&apos;nelvo-cli COMMAND --help&apos; explains a command; &apos;nelvo-cli --version&apos; prints the
version.
</source>
        <translation>
&apos;nelvo-cli OPDRACHT --help&apos; legt een opdracht uit; &apos;nelvo-cli --version&apos; geeft de
versie.
</translation>
    </message>
    <message>
        <source>usage: nelvo-cli render FILE OUT [--size WxH] [--language nl|en]

Draws the grid of FILE (a layout or a puzzle, as it is) into OUT. The
extension of OUT picks the format:
  .png, .svg  the grid as the window shows it, on a white image of
              WxH pixels (default 1600x1200)
  .pdf        one landscape A4 page laid out as printing does
              (--size does not apply), dated SOURCE_DATE_EPOCH when it
              is set, else with FILE&apos;s time of change
OUT may not be FILE, nor a read-only file. Grids of more than 100000
cells and images of more than 100000000 pixels are not drawn.

options:
</source>
        <translation>gebruik: nelvo-cli render FILE OUT [--size WxH] [--language nl|en]

Tekent het rooster van FILE (een lay-out of een puzzel, zoals die is) in OUT. De
extensie van OUT kiest de vorm:
  .png, .svg  het rooster zoals het venster het toont, op een witte afbeelding van
              WxH pixels (standaard 1600x1200)
  .pdf        één liggende A4-pagina opgemaakt zoals bij afdrukken (--size geldt
              hier niet), met de datum SOURCE_DATE_EPOCH als die is gezet, anders het
              tijdstip waarop FILE is gewijzigd
OUT mag niet FILE zijn en geen alleen-lezenbestand. Roosters van meer dan 100000 vakken
en afbeeldingen van meer dan 100000000 pixels worden niet getekend.

opties:
</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>word list not found: &apos;%1&apos;</source>
        <translation>woordenlijst niet gevonden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>word list is not a file: &apos;%1&apos;</source>
        <translation>woordenlijst is geen bestand: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>OUT is the word list &apos;%1&apos;</source>
        <translation>OUT is de woordenlijst &apos;%1&apos;</translation>
    </message>
    <message>
        <source>OUT is the input file &apos;%1&apos;; give the output another name</source>
        <translation>OUT is het invoerbestand &apos;%1&apos;; geef de uitvoer een andere naam</translation>
    </message>
    <message>
        <source>OUT exists and is read-only; it is not replaced: &apos;%1&apos;</source>
        <translation>OUT bestaat en is alleen-lezen; het wordt niet vervangen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>OUT must end in %1: &apos;%2&apos;</source>
        <translation>OUT moet eindigen op %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--language wants nl or en</source>
        <translation>--language verwacht nl of en</translation>
    </message>
    <message>
        <source>--scores wants a scores file</source>
        <translation>--scores verwacht een scorebestand</translation>
    </message>
    <message>
        <source>scores file not found: &apos;%1&apos;</source>
        <translation>scorebestand niet gevonden: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--sheet wants puzzle or answer</source>
        <translation>--sheet verwacht puzzle of answer</translation>
    </message>
    <message>
        <source>--size wants WIDTHxHEIGHT, each 1 to %1</source>
        <translation>--size verwacht BREEDTExHOOGTE, elk 1 tot %1</translation>
    </message>
    <message>
        <source>--page wants A4 or Letter</source>
        <translation>--page verwacht A4 of Letter</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos; (see nelvo-cli --help)</source>
        <translation>onbekende opdracht &apos;%1&apos; (zie nelvo-cli --help)</translation>
    </message>
    <message>
        <source>export wants FILE and OUT (see nelvo-cli export --help)</source>
        <translation>export verwacht FILE en OUT (zie nelvo-cli export --help)</translation>
    </message>
    <message>
        <source>this nelvo-cli was built without the desktop program and writes no %1 files; .ipuz works</source>
        <translation>deze nelvo-cli is gebouwd zonder het bureaubladprogramma en schrijft geen %1-bestanden; .ipuz werkt wel</translation>
    </message>
    <message>
        <source>1 answer has no clue yet; write the clues, or export with --allow-missing-clues</source>
        <translation>1 antwoord heeft nog geen omschrijving; schrijf de omschrijvingen, of exporteer met --allow-missing-clues</translation>
    </message>
    <message>
        <source>%1 answers have no clue yet; write the clues, or export with --allow-missing-clues</source>
        <translation>%1 antwoorden hebben nog geen omschrijving; schrijf de omschrijvingen, of exporteer met --allow-missing-clues</translation>
    </message>
    <message>
        <source>--max-failures wants a whole number of at least 1</source>
        <translation>--max-failures verwacht een geheel getal van minstens 1</translation>
    </message>
    <message>
        <source>--seconds wants a number of seconds above 0</source>
        <translation>--seconds verwacht een aantal seconden boven 0</translation>
    </message>
    <message>
        <source>--min-score wants a whole number from 0 to 100</source>
        <translation>--min-score verwacht een geheel getal van 0 tot 100</translation>
    </message>
    <message>
        <source>--seed wants a whole number of at least 0</source>
        <translation>--seed verwacht een geheel getal van minstens 0</translation>
    </message>
    <message>
        <source>--seed wants a whole number</source>
        <translation>--seed verwacht een geheel getal</translation>
    </message>
    <message>
        <source>fill wants LAYOUT, WORDS and OUT (see nelvo-cli fill --help)</source>
        <translation>fill verwacht LAYOUT, WORDS en OUT (zie nelvo-cli fill --help)</translation>
    </message>
    <message>
        <source>--max-failures does not go with --smart</source>
        <translation>--max-failures gaat niet samen met --smart</translation>
    </message>
    <message>
        <source>%1 goes only with --smart</source>
        <translation>%1 gaat alleen samen met --smart</translation>
    </message>
    <message>
        <source>--keep wants a layout file</source>
        <translation>--keep verwacht een lay-outbestand</translation>
    </message>
    <message>
        <source>generate wants WxH, WORDS and OUT (see nelvo-cli generate --help)</source>
        <translation>generate verwacht BxH, WORDS en OUT (zie nelvo-cli generate --help)</translation>
    </message>
    <message>
        <source>the size must be WxH, e.g. 17x12</source>
        <translation>de afmeting moet BxH zijn, bijvoorbeeld 17x12</translation>
    </message>
    <message>
        <source>histogram wants one word-list file (see nelvo-cli histogram --help)</source>
        <translation>histogram verwacht één woordenlijstbestand (zie nelvo-cli histogram --help)</translation>
    </message>
    <message>
        <source>import wants IN.ipuz and OUT.plo (see nelvo-cli import --help)</source>
        <translation>import verwacht IN.ipuz en OUT.plo (zie nelvo-cli import --help)</translation>
    </message>
    <message>
        <source>the solving progress file is not a file: &apos;%1&apos;</source>
        <translation>het voortgangsbestand is geen bestand: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>puzzle wants LAYOUT and OUT (see nelvo-cli puzzle --help)</source>
        <translation>puzzle verwacht LAYOUT en OUT (zie nelvo-cli puzzle --help)</translation>
    </message>
    <message>
        <source>render wants FILE and OUT (see nelvo-cli render --help)</source>
        <translation>render verwacht FILE en OUT (zie nelvo-cli render --help)</translation>
    </message>
    <message>
        <source>could not draw &apos;%1&apos;</source>
        <translation>kon &apos;%1&apos; niet tekenen</translation>
    </message>
    <message>
        <source>clue &quot;%1&quot; (column %2, row %3) does not fit its cell</source>
        <translation>omschrijving &quot;%1&quot; (kolom %2, rij %3) past niet in haar vak</translation>
    </message>
    <message>
        <source>line %1 has no solution</source>
        <translation>regel %1 heeft geen oplossing</translation>
    </message>
    <message>
        <source>the saved letter &quot;%1&quot; of cell [%2, %3] is no letter of the puzzle and is left out of the solving progress</source>
        <translation>de bewaarde letter &quot;%1&quot; van vak [%2, %3] is geen letter van de puzzel en blijft buiten de voortgang</translation>
    </message>
    <message>
        <source>the clue entry of cell [%1, %2] runs past the grid and is left out of the ipuz file</source>
        <translation>het woord van vak [%1, %2] loopt over het rooster heen en blijft buiten het ipuz-bestand</translation>
    </message>
    <message>
        <source>the layout file is empty: &apos;%1&apos;</source>
        <translation>het lay-outbestand is leeg: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (member &quot;%2&quot;)</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal (lid &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value (member &quot;%2&quot;)</source>
        <translation>&apos;%1&apos; is geen geldig kommagetal (lid &quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>CwlLoadReport</name>
    <message>
        <source>The word list %1 was read, but not every line.</source>
        <translation>De woordenlijst %1 is gelezen, maar niet elke regel.</translation>
    </message>
    <message>
        <source>The word list %1 gives no word: the list in use is kept.</source>
        <translation>De woordenlijst %1 geeft geen enkel woord: de lijst in gebruik blijft.</translation>
    </message>
    <message>
        <source>The file has no line.</source>
        <translation>Het bestand heeft geen regel.</translation>
    </message>
</context>
<context>
    <name>ModelMessages</name>
    <message>
        <source>CrossWordList file not found</source>
        <translation>Woordenlijstbestand niet gevonden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>File does not exist: &apos;%1&apos;</source>
        <translation>Bestand bestaat niet: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet lezen. %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is geen geldig geheel getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is geen geldig kommagetal</translation>
    </message>
    <message>
        <source>Invalid &quot;%1&quot; value %2: it must lie between %3 and %4</source>
        <translation>Ongeldige waarde %2 voor &quot;%1&quot;: die moet tussen %3 en %4 liggen</translation>
    </message>
    <message>
        <source>The member &quot;Language&quot; is not &quot;en&quot; or &quot;nl&quot;</source>
        <translation>Het lid &quot;Language&quot; is niet &quot;en&quot; of &quot;nl&quot;</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; is not a text</source>
        <translation>Het lid &quot;%1&quot; is geen tekst</translation>
    </message>
    <message>
        <source>The ipuz file has no &quot;puzzle&quot;</source>
        <translation>Het ipuz-bestand heeft geen &quot;puzzle&quot;</translation>
    </message>
    <message>
        <source>An ipuz file holds one JSON object</source>
        <translation>Een ipuz-bestand bevat één JSON-object</translation>
    </message>
    <message>
        <source>This ipuz file holds no arrow-word puzzle (kind: %1)</source>
        <translation>Dit ipuz-bestand bevat geen pijlwoordpuzzel (soort: %1)</translation>
    </message>
    <message>
        <source>The ipuz file is UTF-16 or UTF-32 text; ipuz files are UTF-8</source>
        <translation>Het ipuz-bestand is UTF-16- of UTF-32-tekst; ipuz-bestanden zijn UTF-8</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; is not a text</source>
        <translation>De ipuz-&quot;%1&quot; is geen tekst</translation>
    </message>
    <message>
        <source>A grid must be a rectangle of at least one cell</source>
        <translation>Een rooster moet een rechthoek van minstens één vak zijn</translation>
    </message>
    <message>
        <source>The ipuz file is not valid JSON at position %1: %2</source>
        <translation>Het ipuz-bestand is geen geldige JSON op positie %1: %2</translation>
    </message>
    <message>
        <source>Every place of a grid must hold a cell of its own</source>
        <translation>Elke plaats van een rooster moet een eigen vak hebben</translation>
    </message>
    <message>
        <source>Grid size %1 x %2 is not allowed: columns and rows must lie between 1 and %3</source>
        <translation>Roostermaat %1 x %2 is niet toegestaan: kolommen en rijen moeten tussen 1 en %3 liggen</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Kan bestand &quot;%1&quot; niet schrijven. %2</translation>
    </message>
    <message>
        <source>Illegal character at position %1</source>
        <translation>Ongeldig teken op positie %1</translation>
    </message>
    <message>
        <source>Trailing , at position %1</source>
        <translation>Overbodige , op positie %1</translation>
    </message>
    <message>
        <source>Trailing characters at position %1</source>
        <translation>Overbodige tekens op positie %1</translation>
    </message>
    <message>
        <source>Missing } at position %1</source>
        <translation>Ontbrekende } op positie %1</translation>
    </message>
    <message>
        <source>Missing ] at position %1</source>
        <translation>Ontbrekende ] op positie %1</translation>
    </message>
    <message>
        <source>Missing , or ] at position %1</source>
        <translation>Ontbrekende , of ] op positie %1</translation>
    </message>
    <message>
        <source>Unexpected end after , in array at position %1</source>
        <translation>Onverwacht einde na , in lijst op positie %1</translation>
    </message>
    <message>
        <source>Missing : in string:value pair at position %1</source>
        <translation>Ontbrekende : in naam:waarde-paar op positie %1</translation>
    </message>
    <message>
        <source>Missing string element in string:value pair at position %1</source>
        <translation>Ontbrekende naam in naam:waarde-paar op positie %1</translation>
    </message>
    <message>
        <source>Missing exponent part in number at position %1</source>
        <translation>Ontbrekende exponent in getal op positie %1</translation>
    </message>
    <message>
        <source>Missing integer part in number at position %1</source>
        <translation>Ontbrekend geheel deel in getal op positie %1</translation>
    </message>
    <message>
        <source>Missing decimal part in number at position %1</source>
        <translation>Ontbrekend decimaal deel in getal op positie %1</translation>
    </message>
    <message>
        <source>Illegal or missing hex digit in \u escape at position %1</source>
        <translation>Ongeldig of ontbrekend hexadecimaal cijfer in \u-escape op positie %1</translation>
    </message>
    <message>
        <source>Unknown escape character %1 at position %2</source>
        <translation>Onbekend escape-teken %1 op positie %2</translation>
    </message>
    <message>
        <source>Missing escape character</source>
        <translation>Ontbrekend escape-teken</translation>
    </message>
    <message>
        <source>Missing &quot; after &apos;%1&apos;</source>
        <translation>Ontbrekende &quot; na &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Json object too deeply nested</source>
        <translation>JSON-object te diep genest</translation>
    </message>
    <message>
        <source>The ipuz file nests lists and objects more than %1 deep</source>
        <translation>Het ipuz-bestand nest lijsten en objecten meer dan %1 diep</translation>
    </message>
    <message>
        <source>The ipuz file starts with two byte-order marks</source>
        <translation>Het ipuz-bestand begint met twee byte-order marks</translation>
    </message>
    <message>
        <source>The ipuz file is not UTF-8: byte 0x%1 at offset %2 (a Latin-1 or Windows-1252 file must be saved as UTF-8 first)</source>
        <translation>Het ipuz-bestand is geen UTF-8: byte 0x%1 op positie %2 (een Latin-1- of Windows-1252-bestand moet eerst als UTF-8 worden opgeslagen)</translation>
    </message>
    <message>
        <source>The ipuz file is %1 MB; files over %2 MB are not read</source>
        <translation>Het ipuz-bestand is %1 MB; bestanden boven %2 MB worden niet gelezen</translation>
    </message>
    <message>
        <source>The ipuz &quot;dimensions&quot; need a &quot;%1&quot; between 1 and %2</source>
        <translation>De ipuz-&quot;dimensions&quot; hebben een &quot;%1&quot; tussen 1 en %2 nodig</translation>
    </message>
    <message>
        <source>The ipuz &quot;dimensions&quot; %1 × %2 are more cells than the file of %3 bytes holds</source>
        <translation>De ipuz-&quot;dimensions&quot; %1 × %2 zijn meer vakken dan het bestand van %3 bytes bevat</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; is not a list of rows</source>
        <translation>De ipuz-&quot;%1&quot; is geen lijst van rijen</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; row %2 is not a list of cells</source>
        <translation>Rij %2 van de ipuz-&quot;%1&quot; is geen lijst van vakken</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; has more rows than the %2 of its &quot;dimensions&quot;</source>
        <translation>De ipuz-&quot;%1&quot; heeft meer rijen dan de %2 van de &quot;dimensions&quot;</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; row %2 has more cells than the %3 of its &quot;dimensions&quot;</source>
        <translation>Rij %2 van de ipuz-&quot;%1&quot; heeft meer vakken dan de %3 van de &quot;dimensions&quot;</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; cell [%2, %3] is %4, not a number or a text</source>
        <translation>Vak [%2, %3] van de ipuz-&quot;%1&quot; is %4, geen getal of tekst</translation>
    </message>
    <message>
        <source>The ipuz solution word has more cells than the grid</source>
        <translation>Het ipuz-oplossingswoord heeft meer vakken dan het rooster</translation>
    </message>
    <message>
        <source>The ipuz file has more clues than its %1 × %2 cells can hold</source>
        <translation>Het ipuz-bestand heeft meer omschrijvingen dan de %1 × %2 vakken kunnen bevatten</translation>
    </message>
    <message>
        <source>The ipuz clue %1 has more cells than a row or column of the grid</source>
        <translation>Ipuz-omschrijving %1 heeft meer vakken dan een rij of kolom van het rooster</translation>
    </message>
    <message>
        <source>The ipuz &quot;puzzle&quot; has no cell [%1, %2]</source>
        <translation>De ipuz-&quot;puzzle&quot; heeft geen vak [%1, %2]</translation>
    </message>
    <message>
        <source>The ipuz cell [%1, %2] is left out of the grid (null), which a Nelvo grid cannot hold</source>
        <translation>Ipuz-vak [%1, %2] is uit het rooster weggelaten (null), wat een Nelvo-rooster niet kan bevatten</translation>
    </message>
    <message>
        <source>The solution of ipuz cell [%1, %2] is &quot;%3&quot;, the mark of a block, in a letter cell</source>
        <translation>De oplossing van ipuz-vak [%1, %2] is &quot;%3&quot;, het teken van een blok, in een lettervak</translation>
    </message>
    <message>
        <source>The solution of ipuz cell [%1, %2] is &quot;%3&quot;, more than the one letter a Nelvo cell holds</source>
        <translation>De oplossing van ipuz-vak [%1, %2] is &quot;%3&quot;, meer dan de ene letter die een Nelvo-vak bevat</translation>
    </message>
    <message>
        <source>The solution of ipuz cell [%1, %2] is a control character, not a letter</source>
        <translation>De oplossing van ipuz-vak [%1, %2] is een stuurteken, geen letter</translation>
    </message>
    <message>
        <source>The ipuz solution word&apos;s cell [%1, %2] is outside the grid</source>
        <translation>Vak [%1, %2] van het ipuz-oplossingswoord ligt buiten het rooster</translation>
    </message>
    <message>
        <source>The ipuz solution word&apos;s cell [%1, %2] is not a letter cell of the grid</source>
        <translation>Vak [%1, %2] van het ipuz-oplossingswoord is geen lettervak van het rooster</translation>
    </message>
    <message>
        <source>The ipuz solution word&apos;s cell [%1, %2] is named twice</source>
        <translation>Vak [%1, %2] van het ipuz-oplossingswoord wordt twee keer genoemd</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; is not a list of [column, row] pairs</source>
        <translation>De ipuz-&quot;%1&quot; is geen lijst van paren [kolom, rij]</translation>
    </message>
    <message>
        <source>The ipuz clue &quot;%1&quot; cannot be placed: %2</source>
        <translation>Ipuz-omschrijving &quot;%1&quot; kan niet geplaatst worden: %2</translation>
    </message>
    <message>
        <source>The ipuz clue %1 cannot be placed: %2</source>
        <translation>Ipuz-omschrijving %1 kan niet geplaatst worden: %2</translation>
    </message>
    <message>
        <source>The ipuz clue list &quot;%1&quot; is %2, not %3</source>
        <translation>De ipuz-omschrijvingenlijst &quot;%1&quot; is %2, geen %3</translation>
    </message>
    <message>
        <source>The ipuz &quot;%1&quot; is %2, not %3</source>
        <translation>De ipuz-&quot;%1&quot; is %2, geen %3</translation>
    </message>
    <message>
        <source>Not a solving progress file: &apos;%1&apos; (%2); it is left aside.</source>
        <translation>Geen voortgangsbestand: &apos;%1&apos; (%2); het wordt overgeslagen.</translation>
    </message>
    <message>
        <source>scores line %1: not ANSWER;SCORE: %2</source>
        <translation>scoreregel %1: niet ANTWOORD;SCORE: %2</translation>
    </message>
    <message>
        <source>scores line %1: score out of range 0 to 100, taken as %2</source>
        <translation>scoreregel %1: score buiten 0 tot 100, genomen als %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>The smart fill would need more than %1 MB of memory for this grid and word list; it may take %2 MB. Fill a smaller grid, or use a shorter word list.</source>
        <translation>Slim vullen zou voor dit rooster en deze woordenlijst meer dan %1 MB geheugen nodig hebben; het mag %2 MB gebruiken. Vul een kleiner rooster, of gebruik een kortere woordenlijst.</translation>
    </message>
    <message>
        <source>the size must be %1 to %2 cells each way</source>
        <translation>de maat moet in beide richtingen %1 tot %2 vakken zijn</translation>
    </message>
    <message>
        <source>a grid of %1x%2 is too small: the letters between the clue cells of its top row and left column alone are more than 15 % of its letter cells, and each lies in one entry only</source>
        <translation>een rooster van %1x%2 is te klein: alleen al de letters tussen de omschrijvingsvakken van de bovenste rij en de linkerkolom zijn meer dan 15 % van de lettervakken, en elk ligt in maar één woord</translation>
    </message>
    <message>
        <source>the kept cell %1 lies outside a grid of %2x%3</source>
        <translation>het vaste vak %1 ligt buiten een rooster van %2x%3</translation>
    </message>
    <message>
        <source>the kept cell %1 would break the clue cells of the top row and left column: a clue cell on every other cell from the corner</source>
        <translation>het vaste vak %1 zou de omschrijvingsvakken van de bovenste rij en de linkerkolom breken: een omschrijvingsvak op elk tweede vak vanaf de hoek</translation>
    </message>
    <message>
        <source>the shortest answer must be 2 to %1 letters</source>
        <translation>het kortste antwoord moet 2 tot %1 letters hebben</translation>
    </message>
    <message>
        <source>the longest answer must be at least %1 letters: a longer run is cut into two answers of %2 letters or more</source>
        <translation>het langste antwoord moet minstens %1 letters hebben: een langere reeks wordt gedeeld in twee antwoorden van %2 letters of meer</translation>
    </message>
    <message>
        <source>the word list has no answers of %1 letters (scored at least %2), and a generated grid needs them</source>
        <translation>de woordenlijst heeft geen antwoorden van %1 letters (met een score van minstens %2), en een gegenereerd rooster heeft die nodig</translation>
    </message>
    <message>
        <source>the word list has %1 answers of %2 to %3 letters scored at least %4, and a grid of %5x%6 needs at least %7</source>
        <translation>de woordenlijst heeft %1 antwoorden van %2 tot %3 letters met een score van minstens %4, en een rooster van %5x%6 heeft er minstens %7 nodig</translation>
    </message>
    <message>
        <source>the word list has %1 answers of %2 to %3 letters, and a grid of %4x%5 needs at least %6</source>
        <translation>de woordenlijst heeft %1 antwoorden van %2 tot %3 letters, en een rooster van %4x%5 heeft er minstens %6 nodig</translation>
    </message>
    <message>
        <source>another clue of the file stands on the same cells</source>
        <translation>een andere omschrijving van het bestand staat op dezelfde vakken</translation>
    </message>
    <message>
        <source>it is no clue object with &quot;location&quot; and &quot;cells&quot;</source>
        <translation>het is geen omschrijvingsobject met &quot;location&quot; en &quot;cells&quot;</translation>
    </message>
    <message>
        <source>its &quot;clue&quot; is %1, not a text</source>
        <translation>de &quot;clue&quot; is %1, geen tekst</translation>
    </message>
    <message>
        <source>its &quot;answer&quot; is %1, not a text</source>
        <translation>het &quot;answer&quot; is %1, geen tekst</translation>
    </message>
    <message>
        <source>it has no &quot;location&quot; of the form [column, row]</source>
        <translation>het heeft geen &quot;location&quot; van de vorm [kolom, rij]</translation>
    </message>
    <message>
        <source>it has no &quot;cells[%1]&quot; of the form [column, row]</source>
        <translation>het heeft geen &quot;cells[%1]&quot; van de vorm [kolom, rij]</translation>
    </message>
    <message>
        <source>it has no &quot;cells&quot;</source>
        <translation>het heeft geen &quot;cells&quot;</translation>
    </message>
    <message>
        <source>its location [%1, %2] is not a block of the grid</source>
        <translation>de plaats [%1, %2] is geen blok van het rooster</translation>
    </message>
    <message>
        <source>its cell [%1, %2] is not a letter cell of the grid</source>
        <translation>vak [%1, %2] is geen lettervak van het rooster</translation>
    </message>
    <message>
        <source>its cells do not start next to its clue cell [%1, %2]</source>
        <translation>de vakken beginnen niet naast het omschrijvingsvak [%1, %2]</translation>
    </message>
    <message>
        <source>its cells are not a run of two or more cells to the right or down, which is all a clue cell holds</source>
        <translation>de vakken zijn geen reeks van twee of meer vakken naar rechts of omlaag, en meer kan een omschrijvingsvak niet bevatten</translation>
    </message>
    <message>
        <source>the grid gives its clue cell [%1, %2] no entry over exactly these cells</source>
        <translation>het rooster geeft omschrijvingsvak [%1, %2] geen woord over precies deze vakken</translation>
    </message>
    <message>
        <source>its answer &quot;%1&quot; has %2 letters for %3 cells</source>
        <translation>het antwoord &quot;%1&quot; heeft %2 letters voor %3 vakken</translation>
    </message>
    <message>
        <source>its answer &quot;%1&quot; has &quot;%2&quot; where another clue&apos;s answer has &quot;%3&quot; (cell [%4, %5])</source>
        <translation>het antwoord &quot;%1&quot; heeft &quot;%2&quot; waar het antwoord van een andere omschrijving &quot;%3&quot; heeft (vak [%4, %5])</translation>
    </message>
    <message>
        <source>its answer &quot;%1&quot; has &quot;%2&quot; where the solution has &quot;%3&quot; (cell [%4, %5])</source>
        <translation>het antwoord &quot;%1&quot; heeft &quot;%2&quot; waar de oplossing &quot;%3&quot; heeft (vak [%4, %5])</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>een getal</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true of false</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>een object</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>een lijst</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>een tekst</translation>
    </message>
    <message>
        <source>a cell object without its value</source>
        <translation>een vakobject zonder waarde</translation>
    </message>
    <message>
        <source>a list of clues</source>
        <translation>een lijst van omschrijvingen</translation>
    </message>
    <message>
        <source>an object of clue lists such as {&quot;Clues&quot;: [...]}</source>
        <translation>een object met lijsten van omschrijvingen zoals {&quot;Clues&quot;: [...]}</translation>
    </message>
    <message>
        <source>it is not a JSON document</source>
        <translation>het is geen JSON-document</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is geen geheel getal</translation>
    </message>
    <message>
        <source>it names no puzzle</source>
        <translation>het noemt geen puzzel</translation>
    </message>
    <message>
        <source>its grid size is out of range</source>
        <translation>de roostermaat valt buiten het bereik</translation>
    </message>
    <message>
        <source>its time is below 0</source>
        <translation>de tijd is kleiner dan 0</translation>
    </message>
    <message>
        <source>a cell holds more than one letter</source>
        <translation>een vak bevat meer dan één letter</translation>
    </message>
    <message>
        <source>a revealed cell lies outside the grid</source>
        <translation>een getoond vak ligt buiten het rooster</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, more than the largest grid needs</source>
        <translation>het is groter dan %1 MB, meer dan het grootste rooster nodig heeft</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer op het apparaat</translation>
    </message>
</context>
<context>
    <name>NelvoStart</name>
    <message>
        <source>usage: nelvo [FILE]

Starts the arrow-word crossword program. FILE, when given, is opened: a layout (.plo) in
the edit state, a puzzle (.pzl) in the play state, an ipuz file (.ipuz) in the play state
when every clue has its text (starting from the letters a solver saved in it), else in
the edit state.

  --version  print the version and exit
  --help     print this text and exit
</source>
        <translation>gebruik: nelvo [FILE]

Start het pijlwoordpuzzelprogramma. FILE wordt, als het gegeven is, geopend: een lay-out
(.plo) om te ontwerpen, een puzzel (.pzl) om te spelen, een ipuz-bestand (.ipuz) om te
spelen als elke omschrijving haar tekst heeft (vanaf de letters die een oplosser erin
bewaarde), anders om te ontwerpen.

  --version  toont de versie en stopt
  --help     toont deze tekst en stopt
</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Line %1 has no solution</source>
        <translation>Regel %1 heeft geen oplossing</translation>
    </message>
    <message>
        <source>%1 lines have no solution: lines %2</source>
        <translation>%1 regels hebben geen oplossing: regels %2</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>. Each line should read description,solution (a line starting with a comma continues the description above).</source>
        <translation>. Elke regel hoort omschrijving,oplossing te luiden (een regel die met een komma begint, hoort bij de omschrijving erboven).</translation>
    </message>
    <message>
        <source>%1, 1 failure</source>
        <translation>%1, 1 mislukte poging</translation>
    </message>
    <message>
        <source>%1, %2 failures</source>
        <translation>%1, %2 mislukte pogingen</translation>
    </message>
    <message>
        <source>Generated %1 x %2 (seed %3) in %4 s; score %5 (lowest %6); %7 of %8 clue cells; %9 % checked twice</source>
        <translation>%1 x %2 gegenereerd (startwaarde %3) in %4 s; score %5 (laagste %6); %7 van %8 vakken omschrijvingsvak; %9 % dubbel gecontroleerd</translation>
    </message>
    <message>
        <source>%1 scored %2 of the word list; %3 not in the list.</source>
        <translation>%1 gaf %2 van de woordenlijst een score; %3 niet in de lijst.</translation>
    </message>
    <message>
        <source>%1 answer</source>
        <translation>%1 antwoord</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 antwoorden</translation>
    </message>
    <message>
        <source>%1 of its words is</source>
        <translation>%1 van zijn woorden staat</translation>
    </message>
    <message>
        <source>%1 of its words are</source>
        <translation>%1 van zijn woorden staan</translation>
    </message>
    <message>
        <source>Mark Solution Cell</source>
        <translation>Oplossingsvak markeren</translation>
    </message>
    <message>
        <source>Mar&amp;k Solution Cell</source>
        <translation>Oplossingsvak mar&amp;keren</translation>
    </message>
    <message>
        <source>Solved!<byte value="xd"/>
<byte value="xd"/>
Every letter is right (%1).</source>
        <translation>Opgelost!<byte value="xd"/>
<byte value="xd"/>
Elke letter is goed (%1).</translation>
    </message>
    <message>
        <source>1 letter revealed</source>
        <translation>1 letter getoond</translation>
    </message>
    <message>
        <source>%1 letters revealed</source>
        <translation>%1 letters getoond</translation>
    </message>
    <message>
        <source>Solved, %1.<byte value="xd"/>
<byte value="xd"/>
Every letter is right (%2).</source>
        <translation>Opgelost, %1.<byte value="xd"/>
<byte value="xd"/>
Elke letter is goed (%2).</translation>
    </message>
    <message>
        <source>Solution word: %1 of %2 letters filled in</source>
        <translation>Oplossingswoord: %1 van %2 letters ingevuld</translation>
    </message>
    <message>
        <source>Solution word: right</source>
        <translation>Oplossingswoord: goed</translation>
    </message>
    <message>
        <source>Solution word: not right yet</source>
        <translation>Oplossingswoord: nog niet goed</translation>
    </message>
    <message>
        <source>Stopped generating %1 x %2 (seed %3) after %4 s, the best grid found kept; score %5 (lowest %6); %7 of %8 clue cells; %9 % checked twice</source>
        <translation>Genereren van %1 x %2 (startwaarde %3) gestopt na %4 s, het beste gevonden rooster bewaard; score %5 (laagste %6); %7 van %8 vakken omschrijvingsvak; %9 % dubbel gecontroleerd</translation>
    </message>
    <message>
        <source>; quality: </source>
        <translation>; kwaliteit: </translation>
    </message>
</context>
<context>
    <name>TClueTextDialog</name>
    <message>
        <source>Write Clue</source>
        <translation>Omschrijving schrijven</translation>
    </message>
    <message>
        <source>(no answer yet)</source>
        <translation>(nog geen antwoord)</translation>
    </message>
</context>
<context>
    <name>TConfirmBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>No to All</source>
        <translation>Nee op alles</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>TDesignChecks</name>
    <message>
        <source>%1 letter cell in no entry</source>
        <translation>%1 lettervak in geen enkel woord</translation>
    </message>
    <message>
        <source>%1 letter cells in no entry</source>
        <translation>%1 lettervakken in geen enkel woord</translation>
    </message>
    <message>
        <source>%1 clue cell without an entry</source>
        <translation>%1 omschrijvingsvak zonder woord</translation>
    </message>
    <message>
        <source>%1 clue cells without an entry</source>
        <translation>%1 omschrijvingsvakken zonder woord</translation>
    </message>
    <message>
        <source>%1 pair of entries over the same cells</source>
        <translation>%1 paar woorden over dezelfde vakken</translation>
    </message>
    <message>
        <source>%1 pairs of entries over the same cells</source>
        <translation>%1 paren woorden over dezelfde vakken</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>Ontwerp: %1</translation>
    </message>
    <message>
        <source>1 clue to write</source>
        <translation>1 omschrijving te schrijven</translation>
    </message>
    <message>
        <source>%1 clues to write</source>
        <translation>%1 omschrijvingen te schrijven</translation>
    </message>
    <message>
        <source>The grid has design mistakes (%1); no fill can mend them.<byte value="xd"/>
<byte value="xd"/>
%2 all the same?</source>
        <translation>Het rooster heeft ontwerpfouten (%1); geen vulling kan die herstellen.<byte value="xd"/>
<byte value="xd"/>
Toch %2?</translation>
    </message>
</context>
<context>
    <name>TEditCWL</name>
    <message>
        <source>EditCWL</source>
        <translation>Woordenlijst bewerken</translation>
    </message>
    <message>
        <source>Filter descriptions</source>
        <translation>Omschrijvingen filteren</translation>
    </message>
    <message>
        <source>Add the solution (Enter)</source>
        <translation>Oplossing toevoegen (Enter)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete the selected solution of this description (Del)</source>
        <translation>De gekozen oplossing van deze omschrijving verwijderen (Del)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Put the word list back as it was (Esc)</source>
        <translation>De woordenlijst terugzetten zoals ze was (Esc)</translation>
    </message>
    <message>
        <source>Score of the selected solution: 0 weak, 100 best</source>
        <translation>Score van de gekozen oplossing: 0 zwak, 100 best</translation>
    </message>
    <message>
        <source>Show descriptions with a solution scored from</source>
        <translation>Omschrijvingen tonen met een oplossing met een score vanaf</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Oplossingen</translation>
    </message>
    <message>
        <source>Edit solution</source>
        <translation>Oplossing bewerken</translation>
    </message>
</context>
<context>
    <name>TEditCrossWord</name>
    <message>
        <source>Edit Crossword</source>
        <translation>Woord bewerken</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Oplossing</translation>
    </message>
    <message>
        <source>Numcells</source>
        <translation>Aantal vakken</translation>
    </message>
</context>
<context>
    <name>TExportDialog</name>
    <message>
        <source>Puzzle sheet</source>
        <translation>Puzzelblad</translation>
    </message>
    <message>
        <source>Answer sheet</source>
        <translation>Oplossingsblad</translation>
    </message>
    <message>
        <source>Puzzle and solution</source>
        <translation>Puzzel en oplossing</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>To fit the grid</source>
        <translation>Passend bij het rooster</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Clue cells in grey</source>
        <translation>Omschrijvingsvakken in grijs</translation>
    </message>
    <message>
        <source>Solution word</source>
        <translation>Oplossingswoord</translation>
    </message>
    <message>
        <source>Mark solution cells to give the grid one</source>
        <translation>Markeer oplossingsvakken om het rooster er een te geven</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>date or issue number</source>
        <translation>datum of nummer van de uitgave</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
</context>
<context>
    <name>TGenerateDialog</name>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nieuwe startwaarde</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwaarde</translation>
    </message>
    <message>
        <source>Keep the cells already placed</source>
        <translation>De al geplaatste vakken behouden</translation>
    </message>
</context>
<context>
    <name>TGridHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 o&amp;pnieuw</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <translation>&amp;Puzzel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Opdrachten</translation>
    </message>
</context>
<context>
    <name>TNelvoMain</name>
    <message>
        <source>B x H</source>
        <translation>B x H</translation>
    </message>
    <message>
        <source>As shown</source>
        <translation>Zoals getoond</translation>
    </message>
    <message>
        <source>Puzzle sheet</source>
        <translation>Puzzelblad</translation>
    </message>
    <message>
        <source>Answer sheet</source>
        <translation>Oplossingsblad</translation>
    </message>
    <message>
        <source>The grid is 4 to %1 cells wide and 2 to %1 cells high</source>
        <translation>Het rooster is 4 tot %1 vakken breed en 2 tot %1 vakken hoog</translation>
    </message>
    <message>
        <source>Change Size</source>
        <translation>Afmeting wijzigen</translation>
    </message>
    <message>
        <source>&amp;Open Layout…</source>
        <translation>Lay-out &amp;openen…</translation>
    </message>
    <message>
        <source>Load Layout</source>
        <translation>Lay-out laden</translation>
    </message>
    <message>
        <source>Open &amp;Puzzle…</source>
        <translation>&amp;Puzzel openen…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Load puzzle</source>
        <translation>Puzzel laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save Layout &amp;As…</source>
        <translation>Lay-out opslaan &amp;als…</translation>
    </message>
    <message>
        <source>Save Layout</source>
        <translation>Lay-out opslaan</translation>
    </message>
    <message>
        <source>Save P&amp;uzzle…</source>
        <translation>P&amp;uzzel opslaan…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Save puzzle</source>
        <translation>Puzzel opslaan</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Open &amp;Word List…</source>
        <translation>&amp;Woordenlijst openen…</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Load CWL</source>
        <translation>Woordenlijst laden</translation>
    </message>
    <message>
        <source>E&amp;dit Word List…</source>
        <translation>Woordenlijst &amp;bewerken…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Edit CWL</source>
        <translation>Woordenlijst bewerken</translation>
    </message>
    <message>
        <source>Load S&amp;cores…</source>
        <translation>S&amp;cores laden…</translation>
    </message>
    <message>
        <source>Prin&amp;t…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print puzzle</source>
        <translation>Puzzel afdrukken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Clear &amp;Puzzle</source>
        <translation>&amp;Puzzel wissen</translation>
    </message>
    <message>
        <source>Clear puzzle</source>
        <translation>Puzzel wissen</translation>
    </message>
    <message>
        <source>Clear U&amp;sed</source>
        <translation>Gebr&amp;uik wissen</translation>
    </message>
    <message>
        <source>Clear used</source>
        <translation>Gebruik wissen</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Vullen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>S&amp;mart Fill</source>
        <translation>Sli&amp;m vullen</translation>
    </message>
    <message>
        <source>Shift+F5</source>
        <translation>Shift+F5</translation>
    </message>
    <message>
        <source>Smart fill</source>
        <translation>Slim vullen</translation>
    </message>
    <message>
        <source>&amp;Generate…</source>
        <translation>&amp;Genereren…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Stop &amp;on Fail</source>
        <translation>St&amp;oppen bij mislukken</translation>
    </message>
    <message>
        <source>Stop on fail</source>
        <translation>Stoppen bij mislukken</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <translation>&amp;Controleren</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;About Nelvo</source>
        <translation>&amp;Over Nelvo</translation>
    </message>
    <message>
        <source>About Nelvo</source>
        <translation>Over Nelvo</translation>
    </message>
    <message>
        <source>Nelvo makes and solves arrow-word crosswords.</source>
        <translation>Nelvo maakt en lost pijlwoordpuzzels op.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Ontwerpen</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Ontwerpen</translation>
    </message>
    <message>
        <source>&amp;Hand Fill</source>
        <translation>Met de &amp;hand vullen</translation>
    </message>
    <message>
        <source>Hand fill</source>
        <translation>Met de hand vullen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>Op&amp;lossen</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Oplossen</translation>
    </message>
    <message>
        <source>Puzzle is not ready</source>
        <translation>De puzzel is nog niet klaar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Your solving progress has changed.<byte value="xd"/>
<byte value="xd"/>
Save the progress?</source>
        <translation>Je voortgang bij het oplossen is gewijzigd.<byte value="xd"/>
<byte value="xd"/>
De voortgang opslaan?</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Voortgang opslaan</translation>
    </message>
    <message>
        <source>Puzzle layouts|*.plo|All files|*.*</source>
        <translation>Puzzel-lay-outs|*.plo|Alle bestanden|*.*</translation>
    </message>
    <message>
        <source>Puzzle layouts|*.plo|ipuz puzzles|*.ipuz|All files|*.*</source>
        <translation>Puzzel-lay-outs|*.plo|ipuz-puzzels|*.ipuz|Alle bestanden|*.*</translation>
    </message>
    <message>
        <source>Puzzles|*.pzl|ipuz puzzles|*.ipuz|All files|*.*</source>
        <translation>Puzzels|*.pzl|ipuz-puzzels|*.ipuz|Alle bestanden|*.*</translation>
    </message>
    <message>
        <source>Save the puzzle</source>
        <translation>de puzzel opslaan</translation>
    </message>
    <message>
        <source>Crossword Lists|*.cwl|All files|*.*</source>
        <translation>Woordenlijsten|*.cwl|Alle bestanden|*.*</translation>
    </message>
    <message>
        <source>Clear Used</source>
        <translation>Gebruik wissen</translation>
    </message>
    <message>
        <source>Clear Puzzle</source>
        <translation>Puzzel wissen</translation>
    </message>
    <message>
        <source>1 answer has no clue yet.</source>
        <translation>1 antwoord heeft nog geen omschrijving.</translation>
    </message>
    <message>
        <source>%1 answers have no clue yet.</source>
        <translation>%1 antwoorden hebben nog geen omschrijving.</translation>
    </message>
    <message>
        <source>Export all the same?</source>
        <translation>Toch exporteren?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Clear puzzle?</source>
        <translation>Puzzel wissen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Smart fill: %1 of %2 slots filled, %3 s</source>
        <translation>Slim vullen: %1 van %2 woorden gevuld, %3 s</translation>
    </message>
    <message>
        <source>Smart fill running… (Esc stops)</source>
        <translation>Slim vullen bezig… (Esc stopt)</translation>
    </message>
    <message>
        <source>Filling… %1 (Esc stops)</source>
        <translation>Vullen… %1 (Esc stopt)</translation>
    </message>
    <message>
        <source>Falure<byte value="xd"/>
<byte value="xd"/>
Continue?</source>
        <translation>Mislukt<byte value="xd"/>
<byte value="xd"/>
Doorgaan?</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Smart Fill</source>
        <translation>Slim vullen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Filled (%1)</source>
        <translation>Gevuld (%1)</translation>
    </message>
    <message>
        <source>Fill stopped (%1)</source>
        <translation>Vullen gestopt (%1)</translation>
    </message>
    <message>
        <source>No solution found (%1)</source>
        <translation>Geen oplossing gevonden (%1)</translation>
    </message>
    <message>
        <source>No solution found</source>
        <translation>Geen oplossing gevonden</translation>
    </message>
    <message>
        <source>Smart fill: filled in %1 s</source>
        <translation>Slim vullen: gevuld in %1 s</translation>
    </message>
    <message>
        <source>Smart fill: no fill exists; 1 clue entry tinted (%2 s)</source>
        <translation>Slim vullen: er bestaat geen vulling; 1 woord gekleurd (%2 s)</translation>
    </message>
    <message>
        <source>Smart fill: no fill exists; %1 clue entries tinted (%2 s)</source>
        <translation>Slim vullen: er bestaat geen vulling; %1 woorden gekleurd (%2 s)</translation>
    </message>
    <message>
        <source>Smart fill: stopped after %1 s</source>
        <translation>Slim vullen: gestopt na %1 s</translation>
    </message>
    <message>
        <source>Generating… %1 %2 tried, %3 s (Esc stops)</source>
        <translation>Genereren… %1 %2 geprobeerd, %3 s (Esc stopt)</translation>
    </message>
    <message>
        <source>layout</source>
        <translation>lay-out</translation>
    </message>
    <message>
        <source>layouts</source>
        <translation>lay-outs</translation>
    </message>
    <message>
        <source>Generate stopped after %1 s; the grid is as it was</source>
        <translation>Genereren gestopt na %1 s; het rooster is zoals het was</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Toggle Cell</source>
        <translation>Vak omzetten</translation>
    </message>
    <message>
        <source>This answer runs past the edge of the grid: no word fits it</source>
        <translation>Dit antwoord loopt over de rand van het rooster: er past geen woord in</translation>
    </message>
    <message>
        <source>Place Word</source>
        <translation>Woord plaatsen</translation>
    </message>
    <message>
        <source>Take Word Out</source>
        <translation>Woord weghalen</translation>
    </message>
    <message>
        <source>Write Clue</source>
        <translation>Omschrijving schrijven</translation>
    </message>
    <message>
        <source>Lang&amp;uage</source>
        <translation>&amp;Taal</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engels</translation>
    </message>
    <message>
        <source>&amp;Dutch</source>
        <translation>&amp;Nederlands</translation>
    </message>
    <message>
        <source>Set Language</source>
        <translation>Taal instellen</translation>
    </message>
    <message>
        <source>Fill this puzzle from the Dutch word list (%1)?</source>
        <translation>Deze puzzel vullen uit de Nederlandse woordenlijst (%1)?</translation>
    </message>
    <message>
        <source>Fill this puzzle from the English word list (%1)?</source>
        <translation>Deze puzzel vullen uit de Engelse woordenlijst (%1)?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzel</translation>
    </message>
    <message>
        <source>The puzzle has changed.<byte value="xd"/>
<byte value="xd"/>
Save the changes?</source>
        <translation>De puzzel is gewijzigd.<byte value="xd"/>
<byte value="xd"/>
De wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has changed.<byte value="xd"/>
<byte value="xd"/>
Save the changes?</source>
        <translation>&quot;%1&quot; is gewijzigd.<byte value="xd"/>
<byte value="xd"/>
De wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Wijzigingen opslaan</translation>
    </message>
    <message>
        <source>Scores|*.scores|Text files|*.txt|All files|*.*</source>
        <translation>Scores|*.scores|Tekstbestanden|*.txt|Alle bestanden|*.*</translation>
    </message>
    <message>
        <source>Load Scores</source>
        <translation>Scores laden</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>No Recent Files</source>
        <translation>Geen recente bestanden</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Lijst wissen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer exists.<byte value="xd"/>
<byte value="xd"/>
It has been removed from the recent files.</source>
        <translation>&quot;%1&quot; bestaat niet meer.<byte value="xd"/>
<byte value="xd"/>
Het is uit de recente bestanden gehaald.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>Puzzles|*.pzl|All Files|*.*</source>
        <translation>Puzzels|*.pzl|Alle bestanden|*.*</translation>
    </message>
    <message>
        <source>Save Solving Pro&amp;gress</source>
        <translation>Voort&amp;gang opslaan</translation>
    </message>
    <message>
        <source>Ctrl+Alt+S</source>
        <translation>Ctrl+Alt+S</translation>
    </message>
    <message>
        <source>&amp;Next Answer (Tab)</source>
        <translation>&amp;Volgend antwoord (Tab)</translation>
    </message>
    <message>
        <source>P&amp;revious Answer (Shift+Tab)</source>
        <translation>Vo&amp;rig antwoord (Shift+Tab)</translation>
    </message>
    <message>
        <source>Reveal &amp;Letter</source>
        <translation>&amp;Letter tonen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Reveal &amp;Answer</source>
        <translation>&amp;Antwoord tonen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Reveal &amp;Puzzle</source>
        <translation>&amp;Puzzel tonen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+R</source>
        <translation>Ctrl+Alt+R</translation>
    </message>
    <message>
        <source>You have solved part of this puzzle before (%1 letters, %2).<byte value="xd"/>
<byte value="xd"/>
Resume where you left off?</source>
        <translation>Je hebt deze puzzel al deels opgelost (%1 letters, %2).<byte value="xd"/>
<byte value="xd"/>
Verdergaan waar je gebleven was?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Verdergaan</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>%1 is a layout file (.plo): a puzzle is never saved over a layout.<byte value="xd"/>
<byte value="xd"/>
Choose a name ending in .pzl.</source>
        <translation>%1 is een lay-outbestand (.plo): een puzzel wordt nooit over een lay-out opgeslagen.<byte value="xd"/>
<byte value="xd"/>
Kies een naam die op .pzl eindigt.</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Reset Zoom</source>
        <translation>&amp;Zoom herstellen</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Zoom %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>Edit Word List</source>
        <translation>Woordenlijst bewerken</translation>
    </message>
    <message>
        <source>PDF documents|*.pdf|PNG images|*.png|SVG images|*.svg|ipuz puzzles|*.ipuz|Web pages|*.html</source>
        <translation>PDF-documenten|*.pdf|PNG-afbeeldingen|*.png|SVG-afbeeldingen|*.svg|ipuz-puzzels|*.ipuz|Webpagina&apos;s|*.html</translation>
    </message>
    <message>
        <source>Export writes .pdf, .png, .svg, .ipuz and .html files</source>
        <translation>Exporteren schrijft .pdf-, .png-, .svg-, .ipuz- en .html-bestanden</translation>
    </message>
    <message>
        <source>Filling from the Dutch word list %1</source>
        <translation>Vullen uit de Nederlandse woordenlijst %1</translation>
    </message>
    <message>
        <source>Filling from the English word list %1</source>
        <translation>Vullen uit de Engelse woordenlijst %1</translation>
    </message>
</context>
<context>
    <name>TSmartFillOptionsPanel</name>
    <message>
        <source>Min score</source>
        <translation>Min. score</translation>
    </message>
    <message>
        <source>The smart fill leaves out answers scoring below this</source>
        <translation>Slim vullen laat antwoorden met een lagere score weg</translation>
    </message>
    <message>
        <source>Another fill</source>
        <translation>Andere vulling</translation>
    </message>
    <message>
        <source>Smart fill again, for a different fill</source>
        <translation>Opnieuw slim vullen, voor een andere vulling</translation>
    </message>
    <message>
        <source>; score %1 (lowest %2)</source>
        <translation>; score %1 (laagste %2)</translation>
    </message>
</context>
<context>
    <name>TSolvePanel</name>
    <message>
        <source>Solved</source>
        <translation>Opgelost</translation>
    </message>
    <message>
        <source>Reveal letter</source>
        <translation>Letter tonen</translation>
    </message>
    <message>
        <source>Reveal answer</source>
        <translation>Antwoord tonen</translation>
    </message>
    <message>
        <source>Reveal puzzle</source>
        <translation>Puzzel tonen</translation>
    </message>
    <message>
        <source>Save progress</source>
        <translation>Voortgang opslaan</translation>
    </message>
    <message>
        <source>Clues</source>
        <translation>Omschrijvingen</translation>
    </message>
</context>
<context>
    <name>TWordList</name>
    <message>
        <source>Word list</source>
        <translation>Woordenlijst</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
</TS>
