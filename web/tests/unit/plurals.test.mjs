// Every message of a count says it in the form its language gives that count: English
// one and other; Czech one (1), few (2 to 4) and other (0, 5 and up, 21 too).
import assert from "node:assert/strict";
import {test} from "node:test";

import {pageWords, setLanguage} from "../../words.js";

const counts = [0, 1, 2, 3, 4, 5, 21, 22, 1000];
const formOf = {
  en: (n) => (n === 1 ? "one" : "other"),
  cs: (n) => (n === 1 ? "one" : n >= 2 && n <= 4 ? "few" : "other"),
};
const grouped = {en: (n) => n.toLocaleString("en"), cs: (n) => (n === 1000 ? "1\u00a0000" : String(n))};

// Each message, called with a count, and what it says for each form, {n} standing for the count.
const messages = {
  en: {
    rowsSummary: [(n) => [n], {one: "The last line read or written; a blank shows as \u2423.",
      other: "The last {n} lines read and written, the latest last; a blank shows as \u2423."}],
    moreInRow: [(n) => [n], {one: "and {n} byte more", other: "and {n} bytes more"}],
    moreBytes: [(n) => [n], {one: "... and {n} byte more; download the whole file.",
      other: "... and {n} bytes more; download the whole file."}],
    moreArguments: [(n) => [n], {one: "and {n} argument more, in one call only.",
      other: "and {n} arguments more, each in one call only."}],
    lineNotCells: [(n) => [2, n], {one: "line 2 is not {n} cell of three columns", other: "line 2 is not {n} cells of three columns"}],
    boardSummary: [(n) => [7, n, 7, true, true], {one: "7 tours found; the first and the latest are kept. Shown: tour 7, the latest.",
      other: "7 tours found; the first {n} and the latest are kept. Shown: tour 7, the latest."}],
    lines: [(n) => [n], {one: "{n} line", other: "{n} lines"}],
  },
  cs: {
    rowsSummary: [(n) => [n], {one: "Poslední přečtený nebo zapsaný řádek; mezera se ukazuje jako \u2423.",
      few: "Poslední {n} přečtené a\u00a0zapsané řádky, nejnovější dole; mezera se ukazuje jako \u2423.",
      other: "Posledních {n} přečtených a\u00a0zapsaných řádků, nejnovější dole; mezera se ukazuje jako \u2423."}],
    moreInRow: [(n) => [n], {one: "a\u00a0další {n} bajt", few: "a\u00a0další {n} bajty", other: "a\u00a0dalších {n} bajtů"}],
    moreBytes: [(n) => [n], {one: "… a\u00a0další {n} bajt; stáhněte si celý soubor.", few: "… a\u00a0další {n} bajty; stáhněte si celý soubor.",
      other: "… a\u00a0dalších {n} bajtů; stáhněte si celý soubor."}],
    moreArguments: [(n) => [n], {one: "a\u00a0další {n} argument, jen v\u00a0jednom volání.",
      few: "a\u00a0další {n} argumenty, každý jen v\u00a0jednom volání.", other: "a\u00a0dalších {n} argumentů, každý jen v\u00a0jednom volání."}],
    lineNotCells: [(n) => [2, n], {one: "řádek 2 není {n} pole po třech znacích", few: "řádek 2 nejsou {n} pole po třech znacích",
      other: "řádek 2 není {n} polí po třech znacích"}],
    boardSummary: [(n) => [7, n, 7, true, true], {
      one: "Nalezená řešení: 7; uchovává se první a\u00a0poslední. Zobrazeno: řešení 7, poslední.",
      few: "Nalezená řešení: 7; uchovávají se první {n} a\u00a0poslední. Zobrazeno: řešení 7, poslední.",
      other: "Nalezená řešení: 7; uchovává se prvních {n} a\u00a0poslední. Zobrazeno: řešení 7, poslední."}],
  },
};

for (const [language, table] of Object.entries(messages)) {
  test("the counts of " + language + " in their forms at " + counts.join(", "), () => {
    setLanguage(language);
    for (const [key, [argumentsOf, forms]] of Object.entries(table))
      for (const n of counts)
        assert.equal(pageWords[language][key](...argumentsOf(n)), forms[formOf[language](n)].replace("{n}", grouped[language](n)),
          key + " " + n);
  });
}
