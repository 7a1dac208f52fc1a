/** The nine grade values, best first. Compared as whole texts only. */
export const GRADE_VALUES = [
  "A+",
  "A",
  "A-",
  "B+",
  "B",
  "B-",
  "C",
  "D",
  "F",
] as const;

export type GradeValue = (typeof GRADE_VALUES)[number];

export interface GradeScaleEntry {
  value: GradeValue;
  /** Short name shown under the value on a grade button. */
  label: string;
  /** One line shown while the grade is chosen. */
  description: string;
  /** Selection colour: the background class of the chosen grade button. */
  color: string;
}

// Class names spelled out in full so the stylesheet build sees each one.
export const GRADE_SCALE: readonly GradeScaleEntry[] = [
  {
    value: "A+",
    label: "Like New",
    description: "Perfect condition, all accessories",
    color: "bg-accent-green",
  },
  {
    value: "A",
    label: "Excellent",
    description: "Minor signs of use",
    color: "bg-accent-green",
  },
  {
    value: "A-",
    label: "Very Good",
    description: "Light scratches, fully functional",
    color: "bg-accent-green/80",
  },
  {
    value: "B+",
    label: "Good",
    description: "Visible wear, works perfectly",
    color: "bg-bx-yellow",
  },
  {
    value: "B",
    label: "Fair",
    description: "Moderate wear, functional",
    color: "bg-bx-yellow",
  },
  {
    value: "B-",
    label: "Acceptable",
    description: "Heavy wear, works",
    color: "bg-bx-yellow/80",
  },
  {
    value: "C",
    label: "Poor",
    description: "Significant issues",
    color: "bg-accent-blue",
  },
  {
    value: "D",
    label: "Parts Only",
    description: "Non-functional",
    color: "bg-accent-red/80",
  },
  {
    value: "F",
    label: "Scrap",
    description: "No value",
    color: "bg-accent-red",
  },
];

/** True for exactly the nine grade values ("a+" or "A " are not grades). */
export function isGradeValue(text: string): text is GradeValue {
  return (GRADE_VALUES as readonly string[]).includes(text);
}

/** The scale entry whose value equals `grade` exactly, if any. */
export function findGrade(grade: string): GradeScaleEntry | undefined {
  return GRADE_SCALE.find((entry) => entry.value === grade);
}
