// Bundles the page's modules into the one script that the page loads, with its source
// map beside it: a page opened from its folder (file://) may load no module of its own.
// The catalog of the programs is made by the build, and taken in from where it is; with
// it go the programs' digests (./digests.js): the SHA-256 of each program's factory as
// its source text, which holds the program's module, and which the page hashes again
// before it runs the program.
//
//   node bundle.mjs ENTRY CATALOG PROGRAMS_DIR OUTFILE
import {createHash} from "node:crypto";
import {readdirSync} from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";
import * as esbuild from "esbuild";

const [entry, catalog, programs, outfile] = process.argv.slice(2);
const require = createRequire(import.meta.url);
const digests = Object.fromEntries(readdirSync(programs).filter((name) => name.endsWith(".js")).map((name) => [
  name.slice(0, -3), createHash("sha256").update(require(path.resolve(programs, name)).toString()).digest("hex")]));
const madeCatalog = {
  name: "catalog",
  setup(build) {
    build.onResolve({filter: /^\.\/catalog\.js$/}, () => ({path: catalog}));
    build.onResolve({filter: /^\.\/digests\.js$/}, () => ({path: "digests", namespace: "made"}));
    build.onLoad({filter: /.*/, namespace: "made"}, () => ({contents: "export const digests = "
      + JSON.stringify(digests) + ";\n", loader: "js"}));
  },
};
await esbuild.build({
  entryPoints: [entry],
  bundle: true,
  format: "iife",
  sourcemap: true,
  outfile,
  plugins: [madeCatalog],
  logLevel: "warning",
});
