import type { BadgeColors } from "../ui";
import type { GradeValue } from "./scale";

/**
 * Background and text classes of the grade badge per grade. The paler
 * minus grades (15%) set "A-" and "B-" apart from their neighbours.
 */
export const GRADE_BADGE_COLORS: Readonly<Record<GradeValue, BadgeColors>> = {
  "A+": { bg: "bg-accent-green/20", text: "text-accent-green" },
  A: { bg: "bg-accent-green/20", text: "text-accent-green" },
  "A-": { bg: "bg-accent-green/15", text: "text-accent-green" },
  "B+": { bg: "bg-bx-yellow/20", text: "text-bx-yellow" },
  B: { bg: "bg-bx-yellow/20", text: "text-bx-yellow" },
  "B-": { bg: "bg-bx-yellow/15", text: "text-bx-yellow" },
  C: { bg: "bg-accent-blue/20", text: "text-accent-blue" },
  D: { bg: "bg-accent-red/20", text: "text-accent-red" },
  F: { bg: "bg-accent-red/20", text: "text-accent-red" },
};

/** Badge colours of a grade value matched exactly; undefined for any other text. */
export function badgeColors(grade: string): BadgeColors | undefined {
  return Object.hasOwn(GRADE_BADGE_COLORS, grade)
    ? GRADE_BADGE_COLORS[grade as GradeValue]
    : undefined;
}
