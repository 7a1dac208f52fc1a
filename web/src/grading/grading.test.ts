import { describe, expect, it } from "vitest";
import {
  CONDITION_CRITERIA,
  GRADE_BADGE_COLORS,
  GRADE_SCALE,
  GRADE_VALUES,
  addRecentScan,
  answerCriterion,
  badgeColors,
  bxidFromQuery,
  findGrade,
  gradeAddress,
  gradingRecord,
  isGradeValue,
  isLookupText,
  isScanText,
  lookedUpBxid,
  lowerCase,
  upperCase,
  type ConditionAnswers,
} from ".";

describe("grade scale", () => {
  it("lists the nine grades best first with their words and colours", () => {
    expect(GRADE_SCALE.map((g) => [g.value, g.label, g.color])).toEqual([
      ["A+", "Like New", "bg-accent-green"],
      ["A", "Excellent", "bg-accent-green"],
      ["A-", "Very Good", "bg-accent-green/80"],
      ["B+", "Good", "bg-bx-yellow"],
      ["B", "Fair", "bg-bx-yellow"],
      ["B-", "Acceptable", "bg-bx-yellow/80"],
      ["C", "Poor", "bg-accent-blue"],
      ["D", "Parts Only", "bg-accent-red/80"],
      ["F", "Scrap", "bg-accent-red"],
    ]);
    expect(GRADE_SCALE.map((g) => g.value)).toEqual([...GRADE_VALUES]);
    expect(Object.keys(GRADE_SCALE[0])).toEqual([
      "value",
      "label",
      "description",
      "color",
    ]);
  });

  it.each([
    ["A+", "Perfect condition, all accessories"],
    ["A", "Minor signs of use"],
    ["B-", "Heavy wear, works"],
    ["D", "Non-functional"],
    ["F", "No value"],
  ])("finds %s by its exact value", (value, description) => {
    expect(findGrade(value)?.description).toBe(description);
    expect(isGradeValue(value)).toBe(true);
  });

  it.each(["a+", "A ", " A", "AA", "B+-", "", "E", "toString", "__proto__"])(
    "knows no grade %j",
    (text) => {
      expect(findGrade(text)).toBeUndefined();
      expect(isGradeValue(text)).toBe(false);
      expect(badgeColors(text)).toBeUndefined();
    },
  );
});

describe("badge colours", () => {
  it.each([
    ["A+", "bg-accent-green/20", "text-accent-green"],
    ["A", "bg-accent-green/20", "text-accent-green"],
    ["A-", "bg-accent-green/15", "text-accent-green"],
    ["B+", "bg-bx-yellow/20", "text-bx-yellow"],
    ["B", "bg-bx-yellow/20", "text-bx-yellow"],
    ["B-", "bg-bx-yellow/15", "text-bx-yellow"],
    ["C", "bg-accent-blue/20", "text-accent-blue"],
    ["D", "bg-accent-red/20", "text-accent-red"],
    ["F", "bg-accent-red/20", "text-accent-red"],
  ])("%s: %s on %s", (grade, bg, text) => {
    expect(badgeColors(grade)).toEqual({ bg, text });
  });

  it("covers exactly the scale", () => {
    expect(Object.keys(GRADE_BADGE_COLORS)).toEqual([...GRADE_VALUES]);
  });
});

describe("condition criteria and answers", () => {
  it("has four criteria of four options each, in order", () => {
    expect(CONDITION_CRITERIA.map((c) => [c.id, c.label])).toEqual([
      ["screen", "Screen Condition"],
      ["body", "Body Condition"],
      ["functional", "Functionality"],
      ["accessories", "Accessories"],
    ]);
    expect(CONDITION_CRITERIA[2].options).toEqual([
      "Fully functional",
      "Partial issues",
      "Major issues",
      "Non-functional",
    ]);
    for (const c of CONDITION_CRITERIA) expect(c.options).toHaveLength(4);
  });

  it("keeps first-answered order, replacing in place", () => {
    let a: ConditionAnswers = {};
    a = answerCriterion(a, "functional", "Major issues");
    a = answerCriterion(a, "screen", "Perfect");
    a = answerCriterion(a, "functional", "Partial issues");
    expect(Object.entries(a)).toEqual([
      ["functional", "Partial issues"],
      ["screen", "Perfect"],
    ]);
    expect(JSON.stringify(a)).toBe(
      '{"functional":"Partial issues","screen":"Perfect"}',
    );
  });

  it("returns the same answers when the answer is already chosen", () => {
    const a = answerCriterion({}, "body", "Damaged");
    expect(answerCriterion(a, "body", "Damaged")).toBe(a);
  });
});

describe("grading record", () => {
  it("has bxid, grade, conditions, notes in that order", () => {
    const conditions: ConditionAnswers = { body: "Light wear" };
    const r = gradingRecord("BX-2026-00147", "B", conditions, " a\nb ");
    expect(Object.keys(r)).toEqual(["bxid", "grade", "conditions", "notes"]);
    expect(r).toEqual({
      bxid: "BX-2026-00147",
      grade: "B",
      conditions: { body: "Light wear" },
      notes: " a\nb ",
    });
    // Later answers do not reach a record already made.
    conditions.screen = "Cracked";
    expect(r.conditions).toEqual({ body: "Light wear" });
  });
});

describe("BXID handling", () => {
  it.each([
    ["bx-2026-00147", "BX-2026-00147"],
    ["   ", "   "],
    ["widget", "WIDGET"],
    [" bx 1 ", " BX 1 "],
    ["straße", "STRASSE"],
    ["istanbul", "ISTANBUL"],
  ])("lookup of %j shows %j", (typed, shown) => {
    expect(isLookupText(typed)).toBe(true);
    expect(lookedUpBxid(typed)).toBe(shown);
  });

  it("lower-cases without locale rules", () => {
    expect(lowerCase("BX-İ")).toBe("bx-i̇");
    expect(upperCase("i")).toBe("I");
  });

  it.each([
    ["", false, false],
    ["   ", true, false],
    ["\t\n", true, false],
    ["x", true, true],
    ["  bx-2026-00147 ", true, true],
  ])("%j: lookup %s, scan %s", (text, lookup, scan) => {
    expect(isLookupText(text)).toBe(lookup);
    expect(isScanText(text)).toBe(scan);
  });

  it("adds scans at the head, keeps duplicates, holds ten", () => {
    let list: string[] = [];
    for (let i = 1; i <= 12; i++) list = addRecentScan(list, `s${i}`);
    expect(list).toEqual([
      "s12",
      "s11",
      "s10",
      "s9",
      "s8",
      "s7",
      "s6",
      "s5",
      "s4",
      "s3",
    ]);
    expect(addRecentScan(["a", "b"], "a")).toEqual(["a", "a", "b"]);
  });

  it.each([
    "bx-2026-00147",
    "BX-2026-00147",
    "BX+1",
    "BX#1",
    "BX&x=1",
    "BX 1  ",
    "  BX 1",
    "100%25",
    "a=b?c/d",
    "ünï",
  ])("%j survives the trip through the address", (text) => {
    const url = new URL(gradeAddress(text), "sortivo://localhost/");
    expect(url.pathname).toBe("/grade");
    expect(url.hash).toBe("");
    expect(bxidFromQuery(url.search)).toBe(text);
  });

  it("leaves a plain BXID readable in the address", () => {
    expect(gradeAddress("bx-2026-00147")).toBe("/grade?bxid=bx-2026-00147");
  });

  it.each([
    ["", ""],
    ["?x=1", ""],
    ["?bxid=", ""],
    ["?bxid=a+b%2B", "a b+"],
    ["?bxid=A&bxid=B", "A"],
  ])("query %j gives %j", (search, bxid) => {
    expect(bxidFromQuery(search)).toBe(bxid);
  });
});
