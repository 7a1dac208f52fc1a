import { readFileSync, readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { extendTailwindMerge } from "tailwind-merge";
import { COLOR_TOKENS, cn } from "../src/ui/cn";

// The library's full default class map with our theme: what cn() did before
// it was limited to our own class groups, and the reference it must match.
const reference = extendTailwindMerge({
  override: {
    theme: {
      color: [...COLOR_TOKENS],
      text: ["xs", "sm", "base", "lg", "xl", "2xl", "3xl"],
    },
  },
  extend: { theme: { shadow: ["feature"] } },
});

/**
 * Every whitespace-separated word in the string literals of the sources,
 * except cn.ts itself, whose literals are group names, not classes.
 */
function sourceWords(dir: string): Set<string> {
  const words = new Set<string>();
  const walk = (d: string) => {
    for (const name of readdirSync(d)) {
      const path = join(d, name);
      if (statSync(path).isDirectory()) walk(path);
      else if (/\.tsx?$/.test(name) && !/\.test\.tsx?$|^cn\.ts$/.test(name)) {
        const text = readFileSync(path, "utf8");
        for (const m of text.matchAll(/"([^"\n]*)"|'([^'\n]*)'|`([^`]*)`/g)) {
          const literal = (m[1] ?? m[2] ?? m[3]).replace(/\$\{[^}]*\}/g, " ");
          for (const w of literal.split(/\s+/)) if (w) words.add(w);
        }
      }
    }
  };
  walk(dir);
  return words;
}

describe("cn's class groups", () => {
  // A class the reference knows collapses with itself; an unknown one stays
  // twice. Only known classes can take part in a merge.
  const classes = [...sourceWords(join(__dirname, "../src"))].filter(
    (w) => reference(w, w) === w,
  );

  it("finds the app's classes in the sources", () => {
    expect(classes).toEqual(
      expect.arrayContaining(["p-4", "md:p-8", "bg-bx-yellow", "border"]),
    );
  });

  it("merges every pair of the app's classes as the full class map does", () => {
    const differences: string[] = [];
    for (const a of classes) {
      for (const b of classes) {
        if (a === b) continue;
        const want = reference(a, b);
        const got = cn(a, b);
        if (got !== want)
          differences.push(`cn("${a}", "${b}") = "${got}", want "${want}"`);
      }
    }
    expect(differences).toEqual([]);
  });
});
