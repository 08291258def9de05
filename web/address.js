// The page's address: index.html alone names the list; index.html#NAME a program;
// index.html#NAME/ANSWER/ANSWER... a program with answers that the page types at its
// terminal, a line each (each answer URI-encoded, so that any line can be carried; an
// empty one is an empty line); a first part that is one of the page's languages names
// the language. Only the page's own languages and programs count: any other part, an
// inherited name such as "constructor" among them, is no language and no program.

// The parts of the hash: the language it names, or null, and the rest.
export function addressParts(hash, languages) {
  const parts = hash.replace(/^#/, "").split("/");
  const language = languages.includes(parts[0]) ? parts.shift() : null;
  return {language, parts};
}

// What the hash names: one of programs (their names) and the answers to type, or null.
export function addressedProgram(hash, languages, programs) {
  const [name, ...answers] = addressParts(hash, languages).parts;
  if (!programs.includes(name))
    return null;
  try {
    return {name, answers: answers.map((answer) => decodeURIComponent(answer))};
  } catch {
    return {name, answers: []};  // answers not encoded as an address encodes them
  }
}

// The hash that opens the program name in language and types answers.
export function hashOf(language, name, answers) {
  return [language, name, ...answers.map((answer) => encodeURIComponent(answer))].join("/");
}
