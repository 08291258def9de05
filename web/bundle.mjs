// Bundles the page's modules into the one script that the page loads, with its source
// map beside it: a page opened from its folder (file://) may load no module of its own.
// The catalog of the programs is made by the build, and taken in from where it is.
//
//   node bundle.mjs ENTRY CATALOG OUTFILE
import * as esbuild from "esbuild";

const [entry, catalog, outfile] = process.argv.slice(2);
const madeCatalog = {
  name: "catalog",
  setup(build) {
    build.onResolve({filter: /^\.\/catalog\.js$/}, () => ({path: catalog}));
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
