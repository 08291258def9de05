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
    progressSeparator: ", ",
    seconds: (count) => count.toFixed(1) + " s",
    typedLineCut: (most) => "A typed line holds at most " + most + " bytes; the rest is cut.",
    outputFileFull: (most) => "The output file holds " + number(most / (1 << 20)) + " MB at most; the program then "
      + "ends as on a full disk.",
    moreBytes: (count) => "... and " + number(count) + inEnglish(count, {one: " byte more", other: " bytes more"})
      + "; download the whole file.",

    fromNextRun: "The pictures of a run are drawn from the next run on.",
    fileNotDrawn: "The pictures are drawn for runs shown at the terminal; this run's output is taken as a file.",
    saveSvg: "Save as SVG",
    savePng: "Save as PNG",
    pictureOfRun: (name, answers) => name + (answers.length > 0 ? ", answered " + answers.join(" | ") : ""),
    plotHeading: "The stack budget in use",
    plotFileNotes: (top, operations) => "Up: 0 to " + number(top) + " bytes in use; across: output operations 1 to "
      + number(operations),
    plotWhole: "The whole budget, with the guard's limit",
    plotLabel: "The stack budget in use over the run; its numbers are in the table below",
    plotNumbers: "The numbers behind the plot",
    plotSummary: (operations, now, most, budget, limit) => number(operations) + " output operations; in use now "
      + number(now) + " bytes, at most " + number(most) + " of the budget's " + number(budget) + "; a guard fails at "
      + number(limit) + ".",
    plotRanOut: (last) => " The run ended with status 202 where the budget ran out, at " + number(last) + " bytes.",
    plotBytes: (count) => number(count) + " bytes",
    plotLimit: (limit) => number(limit) + ": a guard fails",
    plotOperations: "Operations",
    plotAxisUp: "bytes of the budget in use",
    plotAxisAcross: (operations) => "the program's output operations, 1 to " + number(operations),
    plotLeast: "Least bytes in use",
    plotMost: "Most bytes in use",
    treeHeading: "The tree of calls",
    chainHeading: "The chain of calls",
    steps: "Steps through the calls",
    back: "Back",
    play: "Play",
    pause: "Pause",
    forward: "Forward",
    speed: "Steps a second",
    perSecond: (count) => count + " a second",
    treeFrame: "The calls drawn; the arrow keys step through them, Home and End go to the first step and the last",
    callsList: "The calls as a list",
    firstStep: "First",
    lastStep: "Last",
    stepSlider: "Step",
    zoomOut: "Zoom out",
    zoomIn: "Zoom in",
    callShown: (step, steps, label, open, repeated) => "Step " + number(step) + " of " + number(steps) + ": " + label
      + " is called, " + number(open) + (open === 1 ? " call" : " calls") + " open"
      + (repeated ? "; the value for its argument was computed before" : ""),
    returnShown: (step, steps, label, value, open) => "Step " + number(step) + " of " + number(steps) + ": " + label
      + " returns " + value + ", " + number(open) + (open === 1 ? " call" : " calls") + " open",
    returnsValue: (value) => "\u2192 " + value,
    listedValue: (value) => ", returns " + value,
    mapHeading: "Where the budget ran out",
    mapSummary: (open, total, limit, budget) => "The " + number(open) + inEnglish(open, {one: " call", other: " calls"})
      + " open, each a box of the bytes it was charged (the first with the main block's), and last the refused call's "
      + "before its frame: " + number(total) + " bytes of the " + number(budget) + ", where a call may not pass "
      + number(limit) + " with its frame; the shaded rest is the library's reserve.",
    mapTable: "The charges as a table",
    mapCalls: "Calls",
    mapEach: "Bytes each",
    mapBytes: "Bytes in all",
    mapRefused: "the refused call, before its frame",
    compareHeading: "Beside another run",
    compareOffer: "Run a second program beside this one, to compare how deep their calls go and how much of the "
      + "budget they take.",
    compareStart: (name, answers) => "Run " + name + " " + answers + " beside it",
    compareLabel: "The budget in use of both runs, to one scale, and the deepest chain of calls of each",
    compareTable: "The two runs as a table",
    compareScale: (top, operations) => "0 to " + number(top) + " bytes; output operations 1 to " + number(operations),
    compareDeepest: (name, deepest) => name + ": " + number(deepest) + (deepest === 1 ? " call" : " calls") + " deep",
    compareSummary: (first, firstAnswers, firstDeepest, second, secondAnswers, secondDeepest, status) => first + " "
      + firstAnswers + " goes " + number(firstDeepest) + (firstDeepest === 1 ? " call" : " calls") + " deep, "
      + "and " + second + " " + secondAnswers + " goes " + number(secondDeepest) + (secondDeepest === 1 ? " call" : " calls")
      + " deep" + (status === null ? " so far" : ", ending with status " + status) + ".",
    compareCalls: "Calls",
    compareDeepestTitle: "Calls open at the most",
    compareMost: "Most bytes in use",
    compareStatus: "Status",
    graphHeading: "The calls by argument",
    graphSummary: (drawn, calls) => number(calls) + (calls === 1 ? " call" : " calls") + " with " + number(drawn)
      + inEnglish(drawn, {one: " argument", other: " arguments"}) + ": every call of an argument makes the same calls, "
      + "drawn here once, with the number of times they were made.",
    graphList: "The calls from one argument to another as a table",
    graphFrame: "The calls by argument, drawn; the table below gives them",
    graphCaption: "The calls from one argument to another",
    graphFrom: "From argument",
    graphTo: "To argument",
    foldedCall: (label, calls) => label + " again: " + number(calls) + (calls === 1 ? " call" : " calls"),
    foldedCallShown: (step, steps, label, open) => "Step " + number(step) + " of " + number(steps) + ": " + label
      + " is called again, its calls folded, " + number(open) + (open === 1 ? " call" : " calls") + " open",
    foldedSummary: (calls, drawn) => number(calls) + " calls, folded into " + number(drawn)
      + ": a call of an argument seen before stands for all the calls it made, and opens, on a click or Enter, "
      + "into a copy of what the first call of that argument made.",
    foldedFrame: "The calls drawn, folded; the arrow keys step through them, Home and End go to the first step and "
      + "the last, Enter opens or closes a folded call",
    listedRefused: ": refused by its guard (status 202)",
    valuesDisagree: (derived, result) => " The values derived from the calls give " + derived + ", but the result line says "
      + result + ".",
    refusedCall: (label, caller, inUse) => label + ", called by " + caller + ", was refused by its guard with "
      + number(inUse) + " bytes of the budget in use: its frame would have passed the guard's limit, so the run ended "
      + "with status 202.",
    treeSummary: (calls) => number(calls) + (calls === 1 ? " call" : " calls")
      + ", each below its caller and indented under it; a dashed call computes again a value computed before.",
    chainSummary: (calls) => number(calls) + (calls === 1 ? " call" : " calls") + ", each made by the one above it.",
    countsCaption: "The calls with each argument",
    argument: "Argument",
    calls: "Calls",
    moreArguments: (count) => "and " + number(count)
      + inEnglish(count, {one: " argument more, in one call only.", other: " arguments more, each in one call only."}),
    listTooLong: (most) => "The list is given for " + most
      + " calls at the most; the counts above say how many calls each argument had.",
    computedBefore: " (computed before)",
    boardHeading: "The knight's path",
    tourChange: "The change from the tour before",
    tourHeat: "How often each cell changed",
    changeSteps: "Steps of the change",
    tourChanges: "The changes between the tours",
    changeShown: (tour, last, kept, step, steps) => "From tour " + number(tour - 1) + " to tour " + number(tour)
      + ": moves 1 to " + kept + " stay, moves " + (kept + 1) + " to " + last + " are undone, the last first, and made anew. "
      + "Step " + step + " of " + steps + (step === 0 ? ": tour " + number(tour - 1) + "."
        : step <= steps / 2 ? ": move " + (last - step + 1) + " undone." : ": move " + (kept + step - steps / 2) + " made anew.")
      + " The search tried other moves in between, which the output does not show.",
    noTourBefore: (tour) => "Tour " + number(tour) + " has no tour before it that is kept.",
    heatShown: (over, most) => "Each cell is shaded by how often its move changed from one tour kept to the next, over "
      + number(over) + inEnglish(over, {one: " change", other: " changes"}) + "; the most often, " + number(most)
      + inEnglish(most, {one: " time.", other: " times."}),
    heatCaption: (over) => "How often each cell's move changed, over " + number(over)
      + inEnglish(over, {one: " change", other: " changes"}),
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
    notATour: (block, why) => "Block " + number(block) + " is not a knight's tour: " + why + ".",
    boardLines: (count) => "a board of " + count + " lines",
    lineNotCells: (line, size) => "line " + line + " is not " + number(size)
      + inEnglish(size, {one: " cell of three columns", other: " cells of three columns"}),
    stepTwice: (step) => "step " + step + " is not a step of the tour, or comes twice",
    startNotInCorner: "step 1 is not in the corner",
    notKnightsMove: (step) => "step " + step + " is no knight's move from step " + (step - 1),
    noHeader: "no tour's header",
    tourLabel: (tour, size) => "Tour " + number(tour) + " on the board of " + size + " by " + size
      + ", from the corner at the top left; its steps are in the table below",
    tourCaption: (tour) => "Tour " + number(tour) + ": the step at which the knight entered each cell",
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
    intro: "Deset malých konzolových programů s\u00a0českými dialogy pro ty, kdo se učí programovat. Běží tady jako "
      + "v\u00a0konzoli: vyberte si jeden a\u00a0odpovídejte mu v\u00a0terminálu.",
    programs: "Programy",
    console: "Konzole",
    pickProgram: "Vyberte program",
    terminal: "Terminál",
    keys: "Klávesy",
    runAgain: "Spustit znovu",
    enter: "Enter",
    ctrlCTitle: "Ctrl-C: ukončí program",
    ctrlZTitle: "Ctrl-Z a\u00a0pak Enter: konec vstupu",
    tabTitle: "Tab: napíše do řádku tabulátor (v\u00a0terminálu také Ctrl+I; samotná klávesa Tab přejde na další ovládací prvek)",
    manualButton: "Manuálová stránka",
    picturesSwitch: "obrázky",
    screenReader: "čtečka obrazovky",
    copyLink: "Zkopírovat odkaz na tento běh",
    runLink: "Odkaz, který otevře program a\u00a0napíše odpovědi tohoto běhu",
    answers: "Odpovědi",
    answersTyped: "psané v\u00a0terminálu",
    answersFromBox: "z\u00a0textového pole",
    answersFromFile: "ze souboru",
    answersFile: "Soubor s\u00a0odpověďmi",
    output: "Výstup",
    outputToTerminal: "do terminálu",
    outputAsFile: "jako soubor",
    answersBox: "Odpovědi, na každém řádku jedna",
    answersBoxHint: "Odpovědi, na každém řádku jedna: každý řádek končí CR LF jako v\u00a0souboru z\u00a0Poznámkového bloku",
    download: "Stáhnout výstup",
    viewBytes: "Zobrazit jeho bajty",
    outputBytes: "Bajty výstupu",
    manualTitle: "Manuálová stránka",
    manualOf: (name) => "Manuálová stránka programu " + name,
    close: "Zavřít",
    manualText: "Manuálová stránka",
    pictures: "Obrázky",

    chooseFile: "Vyberte soubor s\u00a0odpověďmi: program se spustí, jakmile ho vyberete.",
    fileTooLarge: (most, size) => "Soubor s\u00a0odpověďmi je příliš velký: stránka pojme nejvýše " + number(most)
      + " bajtů, ale tento soubor jich má " + number(size) + ".",
    fileUnreadable: "Soubor s\u00a0odpověďmi nejde přečíst (od výběru se změnil nebo zmizel): vyberte ho znovu.",
    programEnded: "Program, který běžel, byl ukončen.",
    linkCopied: "Odkaz je zkopírovaný.",
    lineEnds: "Konce řádků souboru s\u00a0odpověďmi",
    loneLineFeeds: "Řádky tohoto souboru končí samotným LF, jak je píše většina editorů v\u00a0telefonech, macOS "
      + "a\u00a0Linuxu. Programy ukončují řádek jen znakem CR (CR LF, jak píše Poznámkový blok), takže by celý soubor "
      + "přečetly jako jeden řádek: 2, LF, 10 dá X = 2 a\u00a0N = 0. Spustit ho s\u00a0řádky ukončenými CR LF, nebo tak, "
      + "jak je?",
    runWithCrLf: "Spustit s\u00a0CR LF",
    runAsGiven: "Spustit tak, jak je",
    unknownProgram: (name) => "Odkaz uvádí program „" + name + "“, který na této stránce není: vyberte některý ze seznamu.",
    noPromptsInFile: "Výstup se bere jako soubor, takže terminál ukazuje jen to, co se píše, a\u00a0ne výzvy programu: "
      + "až program skončí, stáhněte si ho nebo si prohlédněte jeho bajty.",
    localLink: "Stránka je otevřená ze složky, takže její odkazy se otevřou jen na tomto počítači. Chcete-li je "
      + "sdílet se třídou, dejte složku webu na webový server: stačí jakýkoli statický, například python3 -m "
      + "http.server spuštěný v\u00a0té složce.",
    linkSelected: "Odkaz je označený: zkopírujte ho klávesami Ctrl-C nebo z\u00a0nabídky.",
    ended: (name, status, meaning) => name + " skončil s\u00a0kódem " + status + ": " + meaning
      + ". Spusťte ho znovu nebo vyberte jiný.",
    otherStatus: (status) => "selhalo čtení nebo zápis (kód " + status + ")",
    notStarted: (name, missing) => name + " nejde spustit: jeho skript " + (missing ? "chybí" : "je poškozený")
      + ". Vyberte jiný nebo stránku načtěte znovu.",
    toursFound: (count) => "nalezená řešení: " + number(count),
    bytesWritten: (count) => "zapsané bajty: " + number(count),
    lines: (count) => "řádky: " + number(count),
    progressSeparator: "; ",  // a comma would stand beside the decimal comma of the seconds
    seconds: (count) => count.toLocaleString("cs", {minimumFractionDigits: 1, maximumFractionDigits: 1}) + "\u00a0s",
    typedLineCut: (most) => "Napsaný řádek pojme nejvýše " + most + " bajtů; zbytek se zahodí.",
    outputFileFull: (most) => "Výstupní soubor pojme nejvýše " + number(most / (1 << 20)) + " MB; program pak skončí "
      + "jako při plném disku.",
    moreBytes: (count) => "… " + inCzech(count, {one: "a\u00a0další " + number(count) + " bajt", few: "a\u00a0další "
      + number(count) + " bajty", other: "a\u00a0dalších " + number(count) + " bajtů"}) + "; stáhněte si celý soubor.",

    fromNextRun: "Obrázky se kreslí od příštího běhu.",
    fileNotDrawn: "Obrázky se kreslí pro běhy zobrazené v\u00a0terminálu; výstup tohoto běhu se ukládá jako soubor.",
    saveSvg: "Uložit jako SVG",
    savePng: "Uložit jako PNG",
    pictureOfRun: (name, answers) => name + (answers.length > 0 ? ", odpovědi " + answers.join(" | ") : ""),
    plotHeading: "Využití zásobníku",
    plotFileNotes: (top, operations) => "Svisle: 0 až " + number(top) + " využitých bajtů; vodorovně: výstupní operace 1 až "
      + number(operations),
    plotWhole: "Celý rozpočet s\u00a0limitem kontroly",
    plotLabel: "Využití zásobníku během běhu; jeho čísla jsou v\u00a0tabulce níže",
    plotNumbers: "Čísla grafu",
    plotSummary: (operations, now, most, budget, limit) => "Výstupní operace: " + number(operations)
      + "; nyní využito " + number(now) + " bajtů, nejvíce " + number(most) + " z\u00a0rozpočtu " + number(budget)
      + "; kontrola zásobníku selže při " + number(limit) + " bajtech.",
    plotRanOut: (last) => " Běh skončil s\u00a0kódem 202 tam, kde rozpočet došel, při " + number(last) + " bajtech.",
    plotBytes: (count) => number(count) + " bajtů",
    plotLimit: (limit) => number(limit) + ": kontrola selže",
    plotOperations: "Operace",
    plotAxisUp: "využité bajty rozpočtu",
    plotAxisAcross: (operations) => "výstupní operace programu, 1\u00a0až " + number(operations),
    plotLeast: "Nejméně využitých bajtů",
    plotMost: "Nejvíce využitých bajtů",
    treeHeading: "Strom volání",
    chainHeading: "Řetězec volání",
    steps: "Procházení volání krok za krokem",
    back: "Zpět",
    play: "Přehrát",
    pause: "Pozastavit",
    forward: "Vpřed",
    speed: "Kroků za sekundu",
    perSecond: (count) => count + " za sekundu",
    treeFrame: "Nakreslená volání; šipkami je můžete procházet krok za krokem, klávesy Home a\u00a0End skočí na první "
      + "a\u00a0poslední krok",
    callsList: "Seznam volání",
    firstStep: "První",
    lastStep: "Poslední",
    stepSlider: "Krok",
    zoomOut: "Zmenšit",
    zoomIn: "Zvětšit",
    callShown: (step, steps, label, open, repeated) => "Krok " + number(step) + " z\u00a0" + number(steps) + ": volání "
      + label + ", otevřená volání: " + number(open) + (repeated ? "; hodnota pro jeho argument už byla spočtena" : ""),
    returnShown: (step, steps, label, value, open) => "Krok " + number(step) + " z\u00a0" + number(steps) + ": " + label
      + " vrací " + value + ", otevřená volání: " + number(open),
    returnsValue: (value) => "\u2192 " + value,
    listedValue: (value) => ", vrací " + value,
    mapHeading: "Kde rozpočet došel",
    mapSummary: (open, total, limit, budget) => "Otevřená volání: " + number(open)
      + ", každé jako obdélník bajtů, které mu byly účtovány (první i\u00a0s\u00a0bajty hlavního bloku), a\u00a0na konci "
      + "odmítnuté volání bez svého rámce: " + number(total) + " bajtů z\u00a0" + number(budget)
      + ", přičemž volání se svým rámcem nesmí překročit " + number(limit) + "; zvýrazněný zbytek je rezerva knihovny.",
    mapTable: "Účtované bajty jako tabulka",
    mapCalls: "Volání",
    mapEach: "Bajtů na volání",
    mapBytes: "Bajtů celkem",
    mapRefused: "odmítnuté volání bez rámce",
    compareHeading: "Vedle jiného běhu",
    compareOffer: "Vedle tohoto běhu můžete spustit druhý program a\u00a0porovnat, jak hluboko jdou jejich volání "
      + "a\u00a0kolik rozpočtu zaberou.",
    compareStart: (name, answers) => "Spustit vedle " + name + " " + answers,
    compareLabel: "Využití zásobníku obou běhů ve stejném měřítku a\u00a0nejhlubší řetězec volání každého z\u00a0nich",
    compareTable: "Oba běhy jako tabulka",
    compareScale: (top, operations) => "0\u00a0až " + number(top) + " bajtů; výstupní operace 1\u00a0až " + number(operations),
    compareDeepest: (name, deepest) => name + ": hloubka " + number(deepest),
    compareSummary: (first, firstAnswers, firstDeepest, second, secondAnswers, secondDeepest, status) => first + " "
      + firstAnswers + " jde do hloubky " + number(firstDeepest) + " volání, " + second + " " + secondAnswers
      + " do hloubky " + number(secondDeepest) + " volání" + (status === null ? " (zatím)" : " a\u00a0skončil s\u00a0kódem " + status)
      + ".",
    compareCalls: "Volání",
    compareDeepestTitle: "Nejvíce otevřených volání",
    compareMost: "Nejvíce využitých bajtů",
    compareStatus: "Návratový kód",
    graphHeading: "Volání podle argumentů",
    graphSummary: (drawn, calls) => "Volání: " + number(calls) + ", argumentů: " + number(drawn)
      + "; každé volání s\u00a0týmž argumentem vyvolá tatáž volání, která jsou zde nakreslena jednou, "
      + "s\u00a0počtem, kolikrát proběhla.",
    graphList: "Volání mezi argumenty jako tabulka",
    graphFrame: "Nakreslená volání podle argumentů; tabulka níže je uvádí",
    graphCaption: "Počet volání z\u00a0jednoho argumentu do druhého",
    graphFrom: "Z\u00a0argumentu",
    graphTo: "Do argumentu",
    foldedCall: (label, calls) => label + " znovu: " + number(calls) + " volání",
    foldedCallShown: (step, steps, label, open) => "Krok " + number(step) + " z\u00a0" + number(steps)
      + ": znovu volání " + label + ", jeho volání jsou složená, otevřená volání: " + number(open),
    foldedSummary: (calls, drawn) => "Volání: " + number(calls) + ", složená do " + number(drawn)
      + ": volání s\u00a0argumentem, který už byl, zastupuje všechna volání, která vyvolalo; po kliknutí nebo stisku "
      + "klávesy Enter se rozbalí na kopii toho, co vyvolalo první volání s\u00a0tímto argumentem.",
    foldedFrame: "Nakreslená volání, složená; šipkami je můžete procházet krok za krokem, klávesy Home a\u00a0End "
      + "skočí na první a\u00a0poslední krok, Enter složené volání rozbalí nebo složí",
    listedRefused: ": odmítnuto kontrolou zásobníku (kód 202)",
    valuesDisagree: (derived, result) => " Hodnoty odvozené z\u00a0volání dávají " + derived
      + ", ale řádek s\u00a0výsledkem uvádí " + result + ".",
    refusedCall: (label, caller, inUse) => "Volání " + label + ", které vyvolalo " + caller
      + ", odmítla kontrola zásobníku při " + number(inUse) + " využitých bajtech rozpočtu: jeho rámec by překročil "
      + "limit kontroly, a\u00a0běh proto skončil s\u00a0kódem 202.",
    treeSummary: (calls) => "Volání: " + number(calls)
      + ", každé pod voláním, které ho vyvolalo, a\u00a0odsazené vpravo; čárkované volání znovu počítá hodnotu, která už "
      + "byla spočtena dříve.",
    chainSummary: (calls) => "Volání: " + number(calls) + ", každé vyvolané voláním nad ním.",
    countsCaption: "Počet volání pro jednotlivé argumenty",
    argument: "Argument",
    calls: "Volání",
    moreArguments: (count) => inCzech(count, {one: "a\u00a0další " + number(count) + " argument, jen v\u00a0jednom volání.",
      few: "a\u00a0další " + number(count) + " argumenty, každý jen v\u00a0jednom volání.",
      other: "a\u00a0dalších " + number(count) + " argumentů, každý jen v\u00a0jednom volání."}),
    listTooLong: (most) => "Seznam se uvádí nejvýše pro " + most
      + " volání; počty výše říkají, kolikrát byla funkce volána s\u00a0kterým argumentem.",
    computedBefore: " (spočteno dříve)",
    boardHeading: "Cesta jezdce",
    tourChange: "Změna oproti předchozímu řešení",
    tourHeat: "Jak často se pole měnila",
    changeSteps: "Kroky změny",
    tourChanges: "Změny mezi řešeními",
    changeShown: (tour, last, kept, step, steps) => "Z\u00a0řešení " + number(tour - 1) + " na řešení " + number(tour)
      + ": tahy 1\u2013" + kept + " zůstávají, tahy " + (kept + 1) + "\u2013" + last + " se vrátí, od posledního, "
      + "a\u00a0udělají znovu. Krok " + step + " z\u00a0" + steps + (step === 0 ? ": řešení " + number(tour - 1) + "."
        : step <= steps / 2 ? ": vrácen tah " + (last - step + 1) + "." : ": znovu udělán tah " + (kept + step - steps / 2) + ".")
      + " Mezi nimi hledání zkoušelo i\u00a0jiné tahy, které výstup neukazuje.",
    noTourBefore: (tour) => "Před řešením " + number(tour) + " není žádné uchované řešení.",
    heatShown: (over, most) => "Každé pole je tím tmavší, čím častěji se jeho tah změnil mezi sousedními uchovanými "
      + "řešeními (změn celkem: " + number(over) + "); nejčastěji " + number(most) + "krát.",
    heatCaption: (over) => "Kolikrát se tah na každém poli změnil (změn celkem: " + number(over) + ")",
    toursKept: "Uchovaná řešení",
    tourNumber: "Číslo zobrazeného řešení",
    latest: "Poslední",
    boardLabel: "Šachovnice; tahy jezdce jsou v\u00a0tabulce níže",
    boardTable: "Šachovnice jako tabulka",
    noTour: "Zatím nebylo nalezeno žádné řešení.",
    boardSummary: (found, kept, shown, isLatest, ended) => (ended ? "Nalezená řešení: " : "Dosud nalezená řešení: ")
      + number(found)
      + inCzech(kept, {one: "; uchovává se první a\u00a0poslední", few: "; uchovávají se první " + number(kept)
        + " a\u00a0poslední", other: "; uchovává se prvních " + number(kept) + " a\u00a0poslední"}) + ". Zobrazeno: řešení "
      + number(shown)
      + (isLatest ? ", poslední" : "") + ".",
    notATour: (block, why) => "Blok " + number(block) + " není cesta jezdce: " + why + ".",
    boardLines: (count) => "šachovnice o\u00a0" + count + " řádcích",
    lineNotCells: (line, size) => "řádek " + line + inCzech(size, {one: " není 1 pole", few: " nejsou " + number(size)
      + " pole", other: " není " + number(size) + " polí"}) + " po třech znacích",
    stepTwice: (step) => "tah " + step + " není tahem cesty nebo se v\u00a0ní opakuje",
    startNotInCorner: "tah 1 není v\u00a0rohu",
    notKnightsMove: (step) => "tah " + step + " není skokem jezdce z\u00a0tahu " + (step - 1),
    noHeader: "chybí záhlaví řešení",
    tourLabel: (tour, size) => "Řešení " + number(tour) + " na šachovnici " + size + "\u00a0×\u00a0" + size
      + ", od rohu vlevo nahoře; jeho tahy jsou v\u00a0tabulce níže",
    tourCaption: (tour) => "Řešení " + number(tour) + ": u\u00a0každého pole číslo tahu, kterým na ně jezdec vstoupil",
    column: (column) => "sloupec " + column,
    row: (row) => "řádek " + row,
    bytesHeading: "Přečtené a\u00a0zapsané bajty",
    nothingMoved: "Zatím nic nebylo přečteno ani zapsáno.",
    rowsSummary: (rows) => inCzech(rows, {one: "Poslední přečtený nebo zapsaný řádek", few: "Poslední " + number(rows)
      + " přečtené a\u00a0zapsané řádky, nejnovější dole", other: "Posledních " + number(rows)
      + " přečtených a\u00a0zapsaných řádků, nejnovější dole"}) + "; mezera se ukazuje jako \u2423.",
    read: "přečteno",
    written: "zapsáno",
    rowTitle: (kind, count) => kind + ", bajty: " + count,
    moreInRow: (count) => inCzech(count, {one: "a\u00a0další " + number(count) + " bajt", few: "a\u00a0další " + number(count)
      + " bajty", other: "a\u00a0dalších " + number(count) + " bajtů"}),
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
