import { extendTailwindMerge, type ClassNameValue } from "tailwind-merge";

/** Colour names the theme defines, as they follow bg-, text-, border- etc. */
export const COLOR_TOKENS = [
  "bg-primary",
  "bg-secondary",
  "bg-tertiary",
  "bg-card",
  "border",
  "text-primary",
  "text-secondary",
  "text-muted",
  "bx-yellow",
  "bx-yellow-hover",
  "bx-black",
  "accent-green",
  "accent-blue",
  "accent-red",
  "accent-purple",
  "white",
  "transparent",
  "current",
  "inherit",
] as const;

// Teach the merger our theme explicitly instead of relying on its catch-all
// colour rule: token names such as "border" or "text-muted" would otherwise
// be one upstream heuristic change away from being read as widths or sizes.
const merge = extendTailwindMerge({
  override: {
    theme: {
      color: [...COLOR_TOKENS],
      text: ["xs", "sm", "base", "lg", "xl", "2xl", "3xl"],
    },
  },
  extend: {
    theme: { shadow: ["feature"] },
  },
});

/**
 * Joins class lists; where two settings target the same property under the
 * same variants, the later one wins (so a caller's classes override a
 * widget's defaults).
 */
export function cn(...inputs: ClassNameValue[]): string {
  return merge(inputs);
}
