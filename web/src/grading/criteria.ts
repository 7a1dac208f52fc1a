export type CriterionId = "screen" | "body" | "functional" | "accessories";

export interface ConditionCriterion {
  id: CriterionId;
  /** The question shown above the options. */
  label: string;
  /** Answer texts, best first; the text itself is what gets recorded. */
  options: readonly string[];
}

export const CONDITION_CRITERIA: readonly ConditionCriterion[] = [
  {
    id: "screen",
    label: "Screen Condition",
    options: ["Perfect", "Minor scratches", "Deep scratches", "Cracked"],
  },
  {
    id: "body",
    label: "Body Condition",
    options: ["Like new", "Light wear", "Heavy wear", "Damaged"],
  },
  {
    id: "functional",
    label: "Functionality",
    options: [
      "Fully functional",
      "Partial issues",
      "Major issues",
      "Non-functional",
    ],
  },
  {
    id: "accessories",
    label: "Accessories",
    options: ["All included", "Most included", "Few included", "None"],
  },
];

/**
 * Criterion id -> chosen option. A plain object, so it logs and serialises
 * as one: its (non-numeric) keys keep insertion order, and assigning an
 * existing key leaves it in its first place.
 */
export type ConditionAnswers = Partial<Record<CriterionId, string>>;

/**
 * The answers with `id` set to `option`. A criterion answered for the first
 * time goes last; a replaced answer keeps its place. Returns `answers`
 * itself when nothing changes.
 */
export function answerCriterion(
  answers: ConditionAnswers,
  id: CriterionId,
  option: string,
): ConditionAnswers {
  if (answers[id] === option) return answers;
  return { ...answers, [id]: option };
}
