// The page's address: index.html alone names the list; index.html#NAME a program;
// index.html#NAME/ANSWER/ANSWER... a program with answers that the page types at its
// terminal, a line each (each answer URI-encoded, so that any line can be carried; an
// empty one is an empty line); a first part that is one of the page's languages names
// the language, and a last part step=K the step of the calls shown (K from 1): an
// answer "step=K" is carried encoded, as step%3DK. Only the page's own languages and programs count: any other part, an
// inherited name such as "constructor" among them, is no language and no program.

// The parts of the hash: the language it names, or null, and the rest.
export function addressParts(hash, languages) {
  const parts = hash.replace(/^#/, "").split("/");
  const language = languages.includes(parts[0]) ? parts.shift() : null;
  return {language, parts};
}

// What the hash names: one of programs (their names), the answers to type and the step
// to show (from 0), or null.
export function addressedProgram(hash, languages, programs) {
  const [name, ...answers] = addressParts(hash, languages).parts;
  if (!programs.includes(name))
    return null;
  const stepPart = /^step=([1-9]\d{0,8})$/.exec(answers.at(-1) ?? "");
  const step = stepPart === null ? null : Number(stepPart[1]) - 1;
  if (stepPart !== null)
    answers.pop();
  try {
    return {name, answers: answers.map((answer) => decodeURIComponent(answer)), step};
  } catch {
    return {name, answers: [], step};  // answers not encoded as an address encodes them
  }
}

// The hash that opens the program name in language, types answers and shows step.
export function hashOf(language, name, answers, step = null) {
  const parts = [language, name, ...answers.map((answer) => encodeURIComponent(answer))];
  if (step !== null)
    parts.push("step=" + (step + 1));
  return parts.join("/");
}
