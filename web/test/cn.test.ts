import { describe, expect, it } from "vitest";
import type { ClassNameValue } from "tailwind-merge";
import { cn } from "../src/ui/cn";

describe("cn", () => {
  it.each<[ClassNameValue[], string]>([
    // Later colour of the same property wins, token names included.
    [["bg-bg-card", "bg-bx-yellow"], "bg-bx-yellow"],
    [["text-text-secondary", "text-bx-black"], "text-bx-black"],
    [
      ["border border-border", "border-accent-red/20"],
      "border border-accent-red/20",
    ],
    // Size and colour share the text- prefix but are different properties.
    [["text-xs", "text-bx-yellow"], "text-xs text-bx-yellow"],
    [["text-3xl text-text-primary", "text-2xl"], "text-text-primary text-2xl"],
    // "border" as a colour token must not be read as a border width.
    [["border", "border-border"], "border border-border"],
    // Same breakpoint replaces; different breakpoints both stay.
    [["md:auto-rows-[18rem]", "md:auto-rows-[20rem]"], "md:auto-rows-[20rem]"],
    [["p-4 md:p-8", "p-6"], "md:p-8 p-6"],
    // Hover settings only replace hover settings.
    [["hover:bg-border", "bg-bg-card"], "hover:bg-border bg-bg-card"],
    [["justify-start", "justify-between gap-10"], "justify-between gap-10"],
    [["shadow-feature", "shadow-none"], "shadow-none"],
    // Falsy inputs and nested lists are ignored / flattened.
    [["a", false, undefined, null, ["b", ["c"]]], "a b c"],
  ])("cn(%j) = %j", (input, expected) => {
    expect(cn(...input)).toBe(expected);
  });
});
