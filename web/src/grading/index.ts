// The grading vocabulary: constant data and small pure helpers shared by
// the screens. Screens import from "../grading".
export {
  GRADE_VALUES,
  GRADE_SCALE,
  isGradeValue,
  findGrade,
  type GradeValue,
  type GradeScaleEntry,
} from "./scale";
export {
  CONDITION_CRITERIA,
  answerCriterion,
  type CriterionId,
  type ConditionCriterion,
  type ConditionAnswers,
} from "./criteria";
export { GRADE_BADGE_COLORS, badgeColors } from "./badge";
export { gradingRecord, type GradingRecord } from "./record";
export { upperCase, lowerCase } from "./text";
export {
  BXID_PLACEHOLDER,
  RECENT_SCANS_MAX,
  isLookupText,
  lookedUpBxid,
  isScanText,
  addRecentScan,
  gradeAddress,
  bxidFromQuery,
} from "./bxid";
export { loadPage } from "./navigate";
