// The page's one script, as the build bundles it: the page, and its entry for the
// tests.
import "./page.js";
import "./test_entry.js";
