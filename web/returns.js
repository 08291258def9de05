// What each traced routine returns, by its program's rule, from its first and last
// arguments (X and N, or N alone), the calls it made and the values of the first two;
// and the argument of the next call it makes. The page derives each call's value so
// from the run's own tree, and checks the first call's against the result line the
// program writes. Values are signed 32-bit, as the programs compute them.
export const routines = new Map([
  ["fibonacci", {
    value: (n, _, made, first, second) => n <= 2 ? 1 : (first + second) | 0,
    next: (n, made) => made === 0 ? n - 2 : n - 1,
  }],
  ["power_linear", {
    value: (x, n, made, first) => n > 1 ? Math.imul(first, x) : n === 1 ? x : 1,
    next: (n) => n - 1,
  }],
  ["power_halving", {
    value: (x, n, made, first) => n > 1 ? Math.imul(first, n % 2 === 1 ? x : first) : n === 1 ? x : 1,
    next: (n) => n % 2 === 1 ? n - 1 : n >> 1,
  }],
]);
