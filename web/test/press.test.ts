import { describe, expect, it } from "vitest";
import {
  REST,
  pressReducer,
  targetScale,
  type PressEvent,
  type PressVariant,
} from "../src/ui/press";

const enter = (pointerType = "mouse"): PressEvent => ({
  type: "pointerenter",
  pointerType,
});
const leave: PressEvent = { type: "pointerleave" };
const down = (
  pointerType = "mouse",
  button = 0,
  isPrimary = true,
): PressEvent => ({
  type: "pointerdown",
  pointerType,
  button,
  isPrimary,
});
const up: PressEvent = { type: "pointerup" };
const cancel: PressEvent = { type: "pointercancel" };
const keyDown = (key: string): PressEvent => ({ type: "keydown", key });
const keyUp = (key: string): PressEvent => ({ type: "keyup", key });
const blur: PressEvent = { type: "blur" };

function run(events: PressEvent[], disabled = false) {
  return events.reduce((s, e) => pressReducer(s, e, disabled), REST);
}

describe("press feedback", () => {
  // [case, events, disabled, expected scale for standard/icon/card/press/none]
  const cases: [
    string,
    PressEvent[],
    boolean,
    [number, number, number, number, number],
  ][] = [
    ["at rest", [], false, [1, 1, 1, 1, 1]],
    ["mouse over", [enter()], false, [1.02, 1.05, 1.01, 1, 1]],
    ["pen over", [enter("pen")], false, [1.02, 1.05, 1.01, 1, 1]],
    ["touch never hovers", [enter("touch")], false, [1, 1, 1, 1, 1]],
    [
      "pressed wins over hover",
      [enter(), down()],
      false,
      [0.98, 0.95, 1.01, 0.98, 1],
    ],
    [
      "released while over: hover value",
      [enter(), down(), up],
      false,
      [1.02, 1.05, 1.01, 1, 1],
    ],
    // Leaving while pressed still counts as under the pointer...
    [
      "left while pressed",
      [enter(), down(), leave],
      false,
      [0.98, 0.95, 1.01, 0.98, 1],
    ],
    // ...until the press ends, anywhere.
    [
      "released after leaving",
      [enter(), down(), leave, up],
      false,
      [1, 1, 1, 1, 1],
    ],
    [
      "left and came back while pressed",
      [enter(), down(), leave, enter(), up],
      false,
      [1.02, 1.05, 1.01, 1, 1],
    ],
    [
      "left while Enter held",
      [enter(), keyDown("Enter"), leave],
      false,
      [0.98, 0.95, 1, 0.98, 1],
    ],
    [
      "cancelled pointer",
      [enter(), down(), cancel],
      false,
      [1.02, 1.05, 1.01, 1, 1],
    ],
    ["touch press", [down("touch")], false, [0.98, 0.95, 1, 0.98, 1]],
    [
      "touch secondary contact",
      [down("touch", 0, false)],
      false,
      [1, 1, 1, 1, 1],
    ],
    [
      "right mouse button",
      [enter(), down("mouse", 2)],
      false,
      [1.02, 1.05, 1.01, 1, 1],
    ],
    ["Enter held", [keyDown("Enter")], false, [0.98, 0.95, 1, 0.98, 1]],
    [
      "Enter released",
      [keyDown("Enter"), keyUp("Enter")],
      false,
      [1, 1, 1, 1, 1],
    ],
    ["Space gives none", [keyDown(" ")], false, [1, 1, 1, 1, 1]],
    [
      "other key up keeps Enter press",
      [keyDown("Enter"), keyUp("a")],
      false,
      [0.98, 0.95, 1, 0.98, 1],
    ],
    ["blur ends a key press", [keyDown("Enter"), blur], false, [1, 1, 1, 1, 1]],
    [
      "pointer up does not end a key press",
      [keyDown("Enter"), up],
      false,
      [0.98, 0.95, 1, 0.98, 1],
    ],
    [
      "disabled: pointer press ignored",
      [enter(), down()],
      true,
      [1.02, 1.05, 1.01, 1, 1],
    ],
    ["disabled: Enter ignored", [keyDown("Enter")], true, [1, 1, 1, 1, 1]],
  ];
  const variants: PressVariant[] = [
    "standard",
    "icon",
    "card",
    "press",
    "none",
  ];

  it.each(cases)("%s", (_name, events, disabled, expected) => {
    const state = run(events, disabled);
    expect(variants.map((v) => targetScale(v, state))).toEqual(expected);
  });

  it("becoming disabled ends a press in progress", () => {
    const pressed = run([enter(), down()]);
    const after = pressReducer(pressed, { type: "disable" }, true);
    expect(targetScale("standard", after)).toBe(1.02);
  });
});
