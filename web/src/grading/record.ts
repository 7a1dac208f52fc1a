import type { ConditionAnswers } from "./criteria";
import type { GradeValue } from "./scale";

/** What a save produces; the field order is part of the logged shape. */
export interface GradingRecord {
  bxid: string;
  grade: GradeValue;
  conditions: ConditionAnswers;
  notes: string;
}

export function gradingRecord(
  bxid: string,
  grade: GradeValue,
  conditions: ConditionAnswers,
  notes: string,
): GradingRecord {
  // A copy, so the logged object never changes after the fact.
  return { bxid, grade, conditions: { ...conditions }, notes };
}
