import {
  createTailwindMerge,
  validators,
  type ClassNameValue,
} from "tailwind-merge";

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

const {
  isArbitraryValue,
  isArbitraryVariable,
  isFraction,
  isInteger,
  isNumber,
  isTshirtSize,
} = validators;

// Scales, each a fresh array so no group can alter another's.
const arbitrary = () => [isArbitraryVariable, isArbitraryValue];
const spacing = () => ["px", isNumber, ...arbitrary()];
const inset = () => [isFraction, "full", "auto", ...spacing()];
const sizing = () => [
  isFraction,
  "auto",
  "full",
  "screen",
  "min",
  "max",
  "fit",
  ...spacing(),
];
const color = () => [...COLOR_TOKENS, ...arbitrary()];
const axis = () => ["start", "end", "center", "stretch", "baseline"];
const borderWidth = () => ["", isNumber, ...arbitrary()];

/*
 * Only the class groups that our class lists can set twice on one element,
 * instead of the library's default map of every Tailwind utility (about
 * 23 KB of the bundle). Classes of any other group pass through unmerged;
 * test/cn-config.test.ts compares every pair of classes in the sources
 * against the full default map, so a new conflicting group fails there.
 * The theme's own names are listed explicitly: "border" or "text-muted"
 * must read as colours, never as a width or a size.
 */
const merge = createTailwindMerge(() => ({
  cacheSize: 500,
  theme: {},
  classGroups: {
    display: [
      "block",
      "inline-block",
      "inline",
      "flex",
      "inline-flex",
      "grid",
      "inline-grid",
      "contents",
      "hidden",
    ],
    position: ["static", "fixed", "absolute", "relative", "sticky"],
    overflow: [{ overflow: ["auto", "hidden", "clip", "visible", "scroll"] }],
    "overflow-x": [
      { "overflow-x": ["auto", "hidden", "clip", "visible", "scroll"] },
    ],
    "overflow-y": [
      { "overflow-y": ["auto", "hidden", "clip", "visible", "scroll"] },
    ],
    inset: [{ inset: inset() }],
    top: [{ top: inset() }],
    right: [{ right: inset() }],
    bottom: [{ bottom: inset() }],
    left: [{ left: inset() }],
    z: [{ z: [isInteger, "auto", ...arbitrary()] }],
    flex: [{ flex: [isNumber, isFraction, "auto", "initial", "none"] }],
    shrink: [{ shrink: ["", isNumber, ...arbitrary()] }],
    "flex-direction": [{ flex: ["row", "row-reverse", "col", "col-reverse"] }],
    "grid-cols": [{ "grid-cols": [isInteger, "none", "subgrid"] }],
    "auto-rows": [
      { "auto-rows": ["auto", "min", "max", "fr", isNumber, ...arbitrary()] },
    ],
    gap: [{ gap: spacing() }],
    "justify-content": [
      {
        justify: [
          "normal",
          "start",
          "end",
          "center",
          "between",
          "around",
          "evenly",
          "stretch",
        ],
      },
    ],
    "align-items": [{ items: axis() }],
    "align-self": [{ self: ["auto", ...axis()] }],
    p: [{ p: spacing() }],
    px: [{ px: spacing() }],
    py: [{ py: spacing() }],
    pt: [{ pt: spacing() }],
    pr: [{ pr: spacing() }],
    pb: [{ pb: spacing() }],
    pl: [{ pl: spacing() }],
    m: [{ m: ["auto", ...spacing()] }],
    mx: [{ mx: ["auto", ...spacing()] }],
    my: [{ my: ["auto", ...spacing()] }],
    mt: [{ mt: ["auto", ...spacing()] }],
    mb: [{ mb: ["auto", ...spacing()] }],
    size: [{ size: sizing() }],
    w: [{ w: sizing() }],
    h: [{ h: sizing() }],
    "min-h": [{ "min-h": sizing() }],
    "max-w": [{ "max-w": [isTshirtSize, "none", ...sizing()] }],
    "font-size": [{ text: ["xs", "sm", "base", "lg", "xl", "2xl", "3xl"] }],
    "font-weight": [
      { font: ["light", "normal", "medium", "semibold", "bold", "extrabold"] },
    ],
    "text-alignment": [
      { text: ["left", "center", "right", "justify", "start", "end"] },
    ],
    "text-color": [{ text: color() }],
    whitespace: [
      {
        whitespace: [
          "normal",
          "nowrap",
          "pre",
          "pre-line",
          "pre-wrap",
          "break-spaces",
        ],
      },
    ],
    "bg-color": [{ bg: color() }],
    rounded: [{ rounded: ["", "none", "full", isTshirtSize, ...arbitrary()] }],
    "rounded-tl": [
      { "rounded-tl": ["", "none", "full", isTshirtSize, ...arbitrary()] },
    ],
    "border-w": [{ border: borderWidth() }],
    "border-w-t": [{ "border-t": borderWidth() }],
    "border-w-r": [{ "border-r": borderWidth() }],
    "border-w-b": [{ "border-b": borderWidth() }],
    "border-w-l": [{ "border-l": borderWidth() }],
    "border-color": [{ border: color() }],
    shadow: [{ shadow: ["", "none", "feature", isTshirtSize, ...arbitrary()] }],
    opacity: [{ opacity: [isNumber, ...arbitrary()] }],
    transition: [
      {
        transition: [
          "",
          "all",
          "colors",
          "opacity",
          "shadow",
          "transform",
          "none",
          ...arbitrary(),
        ],
      },
    ],
    duration: [{ duration: [isNumber, "initial", ...arbitrary()] }],
  },
  conflictingClassGroups: {
    overflow: ["overflow-x", "overflow-y"],
    inset: ["top", "right", "bottom", "left"],
    flex: ["shrink"],
    p: ["px", "py", "pt", "pr", "pb", "pl"],
    px: ["pr", "pl"],
    py: ["pt", "pb"],
    m: ["mx", "my", "mt", "mb"],
    my: ["mt", "mb"],
    size: ["w", "h"],
    rounded: ["rounded-tl"],
    "border-w": ["border-w-t", "border-w-r", "border-w-b", "border-w-l"],
  },
  conflictingClassGroupModifiers: {},
  orderSensitiveModifiers: ["after", "before", "placeholder", "selection"],
}));

/**
 * Joins class lists; where two settings target the same property under the
 * same variants, the later one wins (so a caller's classes override a
 * widget's defaults).
 */
export function cn(...inputs: ClassNameValue[]): string {
  return merge(inputs);
}
