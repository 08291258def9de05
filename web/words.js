// The page's own words, one table for each language it speaks: English and Czech.
// A text that depends on a run is a function of what it says. The language follows the
// browser's (Czech for cs, English for anything else) until the learner picks one; the
// choice is kept in the address and for the next visit. The programs' bytes are the
// same in either.

// The form of a word for a count, by the plural rules of a language: English has one
// and other, Czech one, few (2 to 4) and other. The rules are made once a language.
const pluralRules = {};
function formFor(language, count, forms) {
  pluralRules[language] ??= new Intl.PluralRules(language);
  return forms[pluralRules[language].select(count)] ?? forms.other;
}
const inEnglish = (count, forms) => formFor("en", count, forms);
const inCzech = (count, forms) => formFor("cs", count, forms);

export const pageWords = {
  en: {
    languageName: "English",
    languages: "Language",
    pageTitle: "Console exercises",
    intro: "Ten small console programs with Czech dialogues, for people learning to program, run here as at a "
      + "console: pick one, then answer it at the terminal.",
    programs: "Programs",
    console: "Console",
    pickProgram: "Pick a program",
    terminal: "Terminal",
    keys: "Keys",
    runAgain: "Run again",
    enter: "Enter",
    ctrlCTitle: "Ctrl-C: ends the program",
    ctrlZTitle: "Ctrl-Z, then Enter: the end of the input",
    tabTitle: "Tab: types a tab into the line (Ctrl+I does too at the terminal; the Tab key itself moves on to the next control)",
    manualButton: "Manual page",
    picturesSwitch: "pictures",
    screenReader: "screen reader",
    copyLink: "Copy a link that shows this run",
    runLink: "A link that opens the program and types the answers of this run",
    answers: "Answers",
    answersTyped: "typed at the terminal",
    answersFromBox: "from the text box",
    answersFromFile: "from a file",
    answersFile: "The file of answers",
    output: "Output",
    outputToTerminal: "to the terminal",
    outputAsFile: "taken as a file",
    answersBox: "Answers, one a line",
    answersBoxHint: "Answers, one a line: each line ends with CR LF, as in a file from Notepad",
    download: "Download the output",
    viewBytes: "View its bytes",
    outputBytes: "The bytes of the output",
    manualTitle: "Manual page",
    manualOf: (name) => "Manual page of " + name,
    close: "Close",
    manualText: "The manual page",
    pictures: "Pictures",

    chooseFile: "Choose the file of answers: the program starts when it is chosen.",
    fileTooLarge: (most, size) => "The file of answers is too large: the page holds " + number(most)
      + " bytes at most, and it has " + number(size) + ".",
    fileUnreadable: "The file of answers could not be read (changed or removed since it was chosen): choose it again.",
    programEnded: "The program that ran was ended.",
    linkCopied: "The link is copied.",
    lineEnds: "The line ends of the file of answers",
    loneLineFeeds: "The lines of this file end with LF alone, as most editors on phones, macOS and Linux write "
      + "them. The programs end a line only with CR (CR LF, as Notepad writes), so they would read the whole file "
      + "as one line: 2, LF, 10 gives X = 2 and N = 0. Run it with its lines ended by CR LF, or as it is?",
    runWithCrLf: "Run with CR LF",
    runAsGiven: "Run as it is",
    unknownProgram: (name) => "The link names " + name + ", which is no program of this page: pick one from the list.",
    noPromptsInFile: "The output is taken as a file, so the terminal shows only what is typed, not the program's "
      + "prompts: download it or view its bytes once the program has ended.",
    localLink: "The page is opened from a folder, so its links open only on this computer. To share them with "
      + "a class, put the site's folder on a web server: any static server does, for example python3 -m http.server "
      + "run in the folder.",
    linkSelected: "The link is selected: copy it with Ctrl-C, or from the menu.",
    ended: (name, status, meaning) => name + " ended with status " + status + ": " + meaning
      + ". Run it again, or pick another.",
    otherStatus: (status) => "a read or a write failed (code " + status + ")",
    notStarted: (name, missing) => name + " could not be started: its script is " + (missing ? "missing" : "damaged")
      + ". Pick another, or reload the page.",
    toursFound: (count) => number(count) + inEnglish(count, {one: " tour found", other: " tours found"}),
    bytesWritten: (count) => number(count) + inEnglish(count, {one: " byte written", other: " bytes written"}),
    lines: (count) => number(count) + inEnglish(count, {one: " line", other: " lines"}),
    seconds: (count) => count.toFixed(1) + " s",
    typedLineCut: (most) => "A typed line holds at most " + most + " bytes; the rest is cut.",
    outputFileFull: (most) => "The output file holds " + most + " bytes at most, as a disk that is full.",
    moreBytes: (count) => "... and " + number(count) + inEnglish(count, {one: " byte more", other: " bytes more"})
      + "; download the whole file.",

    fromNextRun: "The pictures of a run are drawn from the next run on.",
    fileNotDrawn: "The pictures are drawn for runs shown at the terminal; this run's output is taken as a file.",
    plotHeading: "The stack budget in use",
    plotLabel: "The stack budget in use over the run; its numbers are in the table below",
    plotNumbers: "The numbers behind the plot",
    plotSummary: (operations, now, most, budget, limit) => number(operations) + " output operations; in use now "
      + number(now) + " bytes, at most " + number(most) + " of the budget's " + number(budget) + "; a guard fails at "
      + number(limit) + ".",
    plotRanOut: (last) => " The run ended with status 202 where the budget ran out, at " + number(last) + " bytes.",
    plotBytes: (count) => number(count) + " bytes",
    plotLimit: (limit) => number(limit) + ": a guard fails",
    plotOperations: "Operations",
    plotLeast: "Least bytes in use",
    plotMost: "Most bytes in use",
    treeHeading: "The tree of calls",
    chainHeading: "The chain of calls",
    steps: "Steps through the calls",
    back: "Back",
    play: "Play",
    pause: "Pause",
    forward: "Forward",
    speed: "Calls a second",
    perSecond: (count) => count + " a second",
    treeFrame: "The calls drawn; the arrow keys step through them",
    callsList: "The calls as a list",
    callShown: (step, calls, label, open, repeated) => "Call " + step + " of " + calls + ": " + label + ", " + open
      + (open === 1 ? " call" : " calls") + " open" + (repeated ? "; its argument was computed before" : ""),
    treeTooLarge: (calls, most) => number(calls) + " calls: more than the " + number(most)
      + " that can be drawn legibly, so the tree is not drawn; the counts and the budget plot go on.",
    treeSummary: (calls) => number(calls) + (calls === 1 ? " call" : " calls")
      + ", each below its caller and indented under it; a dashed call computes again an argument computed before.",
    chainSummary: (calls) => number(calls) + (calls === 1 ? " call" : " calls") + ", each made by the one above it.",
    countsCaption: "Calls of each argument",
    argument: "Argument",
    calls: "Calls",
    moreArguments: (count) => "and " + number(count)
      + inEnglish(count, {one: " argument more, called once.", other: " arguments more, each called once."}),
    listTooLong: (most) => "The list is given for " + most
      + " calls at the most; the counts above say how often each argument was called.",
    computedBefore: " (computed before)",
    boardHeading: "The knight's path",
    toursKept: "The tours kept",
    tourNumber: "The number of the tour shown",
    latest: "Latest",
    boardLabel: "The board; its steps are in the table below",
    boardTable: "The board as a table",
    noTour: "No tour found yet.",
    boardSummary: (found, kept, shown, isLatest, ended) => number(found) + (found === 1 ? " tour" : " tours")
      + (ended ? " found" : " found so far") + "; the first " + inEnglish(kept, {one: "", other: number(kept) + " "})
      + "and the latest are kept. Shown: tour "
      + number(shown) + (isLatest ? ", the latest" : "") + ".",
    notATour: (block, why) => "Block " + block + " is not a knight's tour: " + why + ".",
    boardLines: (count) => "a board of " + count + " lines",
    lineNotCells: (line, size) => "line " + line + " is not " + number(size)
      + inEnglish(size, {one: " cell of three columns", other: " cells of three columns"}),
    stepTwice: (step) => "step " + step + " is not a step of the tour, or comes twice",
    startNotInCorner: "step 1 is not in the corner",
    notKnightsMove: (step) => "step " + step + " is no knight's move from step " + (step - 1),
    noHeader: "no tour's header",
    tourLabel: (tour, size) => "Tour " + tour + " on the board of " + size + " by " + size
      + ", from the corner at the top left; its steps are in the table below",
    tourCaption: (tour) => "Tour " + tour + ": the step at which the knight entered each cell",
    column: (column) => "column " + column,
    row: (row) => "row " + row,
    bytesHeading: "The bytes read and written",
    nothingMoved: "Nothing read or written yet.",
    rowsSummary: (rows) => inEnglish(rows, {one: "The last line read or written", other: "The last " + number(rows)
      + " lines read and written, the latest last"}) + "; a blank shows as \u2423.",
    read: "read",
    written: "written",
    rowTitle: (kind, count) => kind + ", " + count + (count === 1 ? " byte" : " bytes"),
    moreInRow: (count) => "and " + number(count) + inEnglish(count, {one: " byte more", other: " bytes more"}),
    byteNames: {8: "backspace", 9: "tab", 10: "line feed", 13: "carriage return", 26: "Ctrl-Z", 32: "blank"},
    byte: "byte",
  },

  cs: {
    languageName: "Čeština",
    languages: "Jazyk",
    pageTitle: "Konzolová cvičení",
    intro: "Deset malých konzolových programů s českými dialogy pro ty, kdo se učí programovat, spuštěných "
      + "tady jako v konzoli: vyberte si jeden a pak mu odpovídejte v terminálu.",
    programs: "Programy",
    console: "Konzole",
    pickProgram: "Vyberte program",
    terminal: "Terminál",
    keys: "Klávesy",
    runAgain: "Spustit znovu",
    enter: "Enter",
    ctrlCTitle: "Ctrl-C: ukončí program",
    ctrlZTitle: "Ctrl-Z a pak Enter: konec vstupu",
    tabTitle: "Tab: napíše do řádku tabulátor (v terminálu také Ctrl+I; samotná klávesa Tab přejde na další ovládací prvek)",
    manualButton: "Manuálová stránka",
    picturesSwitch: "obrázky",
    screenReader: "čtečka obrazovky",
    copyLink: "Zkopírovat odkaz na tento běh",
    runLink: "Odkaz, který otevře program a napíše odpovědi tohoto běhu",
    answers: "Odpovědi",
    answersTyped: "psané v terminálu",
    answersFromBox: "z textového pole",
    answersFromFile: "ze souboru",
    answersFile: "Soubor s odpověďmi",
    output: "Výstup",
    outputToTerminal: "do terminálu",
    outputAsFile: "jako soubor",
    answersBox: "Odpovědi, na každém řádku jedna",
    answersBoxHint: "Odpovědi, na každém řádku jedna: každý řádek končí CR LF jako v souboru z Poznámkového bloku",
    download: "Stáhnout výstup",
    viewBytes: "Zobrazit jeho bajty",
    outputBytes: "Bajty výstupu",
    manualTitle: "Manuálová stránka",
    manualOf: (name) => "Manuálová stránka programu " + name,
    close: "Zavřít",
    manualText: "Manuálová stránka",
    pictures: "Obrázky",

    chooseFile: "Vyberte soubor s odpověďmi: program se spustí, jakmile ho vyberete.",
    fileTooLarge: (most, size) => "Soubor s odpověďmi je příliš velký: stránka pojme nejvýše " + number(most)
      + " bajtů, a on jich má " + number(size) + ".",
    fileUnreadable: "Soubor s odpověďmi nejde přečíst (od výběru se změnil nebo zmizel): vyberte ho znovu.",
    programEnded: "Program, který běžel, byl ukončen.",
    linkCopied: "Odkaz je zkopírovaný.",
    lineEnds: "Konce řádků souboru s odpověďmi",
    loneLineFeeds: "Řádky tohoto souboru končí samotným LF, jak je píše většina editorů v telefonech, macOS "
      + "a Linuxu. Programy ukončují řádek jen znakem CR (CR LF, jak píše Poznámkový blok), takže by celý soubor "
      + "přečetly jako jeden řádek: 2, LF, 10 dá X = 2 a N = 0. Spustit ho s řádky ukončenými CR LF, nebo tak, "
      + "jak je?",
    runWithCrLf: "Spustit s CR LF",
    runAsGiven: "Spustit tak, jak je",
    unknownProgram: (name) => "Odkaz uvádí program „" + name + "“, který na této stránce není: vyberte některý ze seznamu.",
    noPromptsInFile: "Výstup se bere jako soubor, takže terminál ukazuje jen to, co se píše, a ne výzvy programu: "
      + "až program skončí, stáhněte si ho nebo si prohlédněte jeho bajty.",
    localLink: "Stránka je otevřená ze složky, takže její odkazy se otevřou jen na tomto počítači. Chcete-li je "
      + "sdílet se třídou, dejte složku webu na webový server: stačí jakýkoli statický, například python3 -m "
      + "http.server spuštěný v té složce.",
    linkSelected: "Odkaz je označený: zkopírujte ho klávesami Ctrl-C nebo z nabídky.",
    ended: (name, status, meaning) => name + " skončil s kódem " + status + ": " + meaning
      + ". Spusťte ho znovu, nebo vyberte jiný.",
    otherStatus: (status) => "selhalo čtení nebo zápis (kód " + status + ")",
    notStarted: (name, missing) => name + " nejde spustit: jeho skript " + (missing ? "chybí" : "je poškozený")
      + ". Vyberte jiný, nebo stránku načtěte znovu.",
    toursFound: (count) => "nalezená řešení: " + number(count),
    bytesWritten: (count) => "zapsané bajty: " + number(count),
    lines: (count) => "řádky: " + number(count),
    seconds: (count) => count.toLocaleString("cs", {minimumFractionDigits: 1, maximumFractionDigits: 1}) + " s",
    typedLineCut: (most) => "Napsaný řádek pojme nejvýše " + most + " bajtů; zbytek se zahodí.",
    outputFileFull: (most) => "Výstupní soubor pojme nejvýše " + most + " bajtů, jako plný disk.",
    moreBytes: (count) => "… " + inCzech(count, {one: "a další " + number(count) + " bajt", few: "a další "
      + number(count) + " bajty", other: "a dalších " + number(count) + " bajtů"}) + "; stáhněte si celý soubor.",

    fromNextRun: "Obrázky se kreslí od příštího běhu.",
    fileNotDrawn: "Obrázky se kreslí pro běhy zobrazené v terminálu; výstup tohoto běhu se ukládá jako soubor.",
    plotHeading: "Využitý rozpočet zásobníku",
    plotLabel: "Využitý rozpočet zásobníku během běhu; jeho čísla jsou v tabulce níže",
    plotNumbers: "Čísla grafu",
    plotSummary: (operations, now, most, budget, limit) => "Výstupní operace: " + number(operations)
      + "; nyní využito " + number(now) + " bajtů, nejvíce " + number(most) + " z rozpočtu " + number(budget)
      + "; kontrola selže při " + number(limit) + ".",
    plotRanOut: (last) => " Běh skončil s kódem 202 tam, kde rozpočet došel, při " + number(last) + " bajtech.",
    plotBytes: (count) => number(count) + " bajtů",
    plotLimit: (limit) => number(limit) + ": kontrola selže",
    plotOperations: "Operace",
    plotLeast: "Nejméně využitých bajtů",
    plotMost: "Nejvíce využitých bajtů",
    treeHeading: "Strom volání",
    chainHeading: "Řetěz volání",
    steps: "Krokování voláním",
    back: "Zpět",
    play: "Přehrát",
    pause: "Pozastavit",
    forward: "Vpřed",
    speed: "Volání za sekundu",
    perSecond: (count) => count + " za sekundu",
    treeFrame: "Nakreslená volání; šipkami se jimi krokuje",
    callsList: "Volání jako seznam",
    callShown: (step, calls, label, open, repeated) => "Volání " + step + " z " + calls + ": " + label
      + ", otevřená volání: " + open + (repeated ? "; jeho argument už byl spočten dříve" : ""),
    treeTooLarge: (calls, most) => "Volání: " + number(calls) + ", víc než " + number(most)
      + ", která lze čitelně nakreslit, a proto se strom nekreslí; počty a graf zásobníku pokračují.",
    treeSummary: (calls) => "Volání: " + number(calls)
      + ", každé pod tím, kdo ho volal, a odsazené pod ním; čárkované volání znovu počítá argument spočtený už dříve.",
    chainSummary: (calls) => "Volání: " + number(calls) + ", každé zavolané tím nad ním.",
    countsCaption: "Volání jednotlivých argumentů",
    argument: "Argument",
    calls: "Volání",
    moreArguments: (count) => inCzech(count, {one: "a další " + number(count) + " argument, volaný jednou.",
      few: "a další " + number(count) + " argumenty, každý volaný jednou.",
      other: "a dalších " + number(count) + " argumentů, každý volaný jednou."}),
    listTooLong: (most) => "Seznam se uvádí nejvýše pro " + most
      + " volání; počty výše říkají, jak často byl který argument volán.",
    computedBefore: " (spočteno dříve)",
    boardHeading: "Cesta jezdce",
    toursKept: "Uchovaná řešení",
    tourNumber: "Číslo zobrazeného řešení",
    latest: "Poslední",
    boardLabel: "Šachovnice; její tahy jsou v tabulce níže",
    boardTable: "Šachovnice jako tabulka",
    noTour: "Zatím není nalezeno žádné řešení.",
    boardSummary: (found, kept, shown, isLatest, ended) => (ended ? "Nalezená řešení: " : "Dosud nalezená řešení: ")
      + number(found)
      + inCzech(kept, {one: "; uchovává se první a poslední", few: "; uchovávají se první " + number(kept)
        + " a poslední", other: "; uchovává se prvních " + number(kept) + " a poslední"}) + ". Zobrazeno: řešení "
      + number(shown)
      + (isLatest ? ", poslední" : "") + ".",
    notATour: (block, why) => "Blok " + block + " není cesta jezdce: " + why + ".",
    boardLines: (count) => "šachovnice o " + count + " řádcích",
    lineNotCells: (line, size) => "řádek " + line + inCzech(size, {one: " není 1 pole", few: " nejsou " + number(size)
      + " pole", other: " není " + number(size) + " polí"}) + " po třech sloupcích",
    stepTwice: (step) => "tah " + step + " není tahem cesty, nebo je tam dvakrát",
    startNotInCorner: "tah 1 není v rohu",
    notKnightsMove: (step) => "tah " + step + " není skokem jezdce z tahu " + (step - 1),
    noHeader: "chybí záhlaví řešení",
    tourLabel: (tour, size) => "Řešení " + tour + " na šachovnici " + size + " krát " + size
      + ", od rohu vlevo nahoře; jeho tahy jsou v tabulce níže",
    tourCaption: (tour) => "Řešení " + tour + ": tah, kterým jezdec vstoupil na každé pole",
    column: (column) => "sloupec " + column,
    row: (row) => "řádek " + row,
    bytesHeading: "Přečtené a zapsané bajty",
    nothingMoved: "Zatím nic nebylo přečteno ani zapsáno.",
    rowsSummary: (rows) => inCzech(rows, {one: "Poslední přečtený nebo zapsaný řádek", few: "Poslední " + number(rows)
      + " přečtené a zapsané řádky, nejnovější dole", other: "Posledních " + number(rows)
      + " přečtených a zapsaných řádků, nejnovější dole"}) + "; mezera se ukazuje jako \u2423.",
    read: "přečteno",
    written: "zapsáno",
    rowTitle: (kind, count) => kind + ", bajty: " + count,
    moreInRow: (count) => inCzech(count, {one: "a další " + number(count) + " bajt", few: "a další " + number(count)
      + " bajty", other: "a dalších " + number(count) + " bajtů"}),
    byteNames: {8: "backspace", 9: "tabulátor", 10: "nový řádek", 13: "návrat vozíku", 26: "Ctrl-Z", 32: "mezera"},
    byte: "bajt",
  },
};

// The languages the page speaks, in the order of its buttons.
export const languages = Object.keys(pageWords);
const isLanguage = (name) => Object.hasOwn(pageWords, name);

// The language shown, and its words.
export let pageLanguage = "en";
export let words = pageWords.en;

// A count as the language writes it (1,234 or 1 234), by a format made once for each
// language: toLocaleString makes one at every call.
const numberFormats = {};
export function number(count) {
  numberFormats[pageLanguage] ??= new Intl.NumberFormat(pageLanguage);
  return numberFormats[pageLanguage].format(count);
}

// The language a visitor gets: the one last picked, else the browser's.
export function firstLanguage() {
  try {
    const kept = localStorage.getItem("language");
    if (isLanguage(kept))
      return kept;
  } catch {
    // a page whose storage is refused keeps no choice
  }
  return /^cs\b/i.test(navigator.language ?? "") ? "cs" : "en";
}

// The language whose words the page says, and its numbers: one of the page's own, or
// English.
export function setLanguage(language) {
  pageLanguage = isLanguage(language) ? language : "en";
  words = pageWords[pageLanguage];
}

// Shows the page in language: its lang, and every element that names its words by
// data-words (its text), data-words-title, data-words-label (aria-label) or
// data-words-placeholder.
export function useLanguage(language) {
  setLanguage(language);
  document.documentElement.lang = pageLanguage;
  document.title = words.pageTitle;
  const places = {words: "textContent", wordsTitle: "title", wordsLabel: "aria-label", wordsPlaceholder: "placeholder"};
  for (const [key, place] of Object.entries(places)) {
    const attribute = "data-" + key.replace(/[A-Z]/g, (letter) => "-" + letter.toLowerCase());
    for (const shown of document.querySelectorAll("[" + attribute + "]")) {
      const text = words[shown.getAttribute(attribute)];
      if (place === "textContent")
        shown.textContent = text;
      else
        shown.setAttribute(place, text);
    }
  }
}

// Keeps the choice for the next visit.
export function keepLanguage(language) {
  try {
    localStorage.setItem("language", language);
  } catch {
    // as above
  }
}
