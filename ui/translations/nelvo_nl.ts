<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <source>The ipuz file is not valid JSON at position %1</source>
        <translation>Het ipuz-bestand is geen geldige JSON op positie %1</translation>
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
        <source>The ipuz %1 cannot be placed: %2</source>
        <translation>De ipuz-%1 kan niet geplaatst worden: %2</translation>
    </message>
    <message>
        <source>A grid must be a rectangle of at least one cell</source>
        <translation>Een rooster moet een rechthoek van minstens één vak zijn</translation>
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
        <source>Clear Fill</source>
        <translation>Vulling wissen</translation>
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
        <source>PDF documents|*.pdf|PNG images|*.png|SVG images|*.svg|ipuz puzzles|*.ipuz</source>
        <translation>PDF-documenten|*.pdf|PNG-afbeeldingen|*.png|SVG-afbeeldingen|*.svg|ipuz-puzzels|*.ipuz</translation>
    </message>
    <message>
        <source>Export writes .pdf, .png, .svg and .ipuz files</source>
        <translation>Exporteren schrijft .pdf-, .png-, .svg- en .ipuz-bestanden</translation>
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
