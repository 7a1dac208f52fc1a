/*
 * Press feedback as a small state machine, kept free of React and motion so
 * the rules can be tested on their own.
 *
 *   - pressed wins over hover;
 *   - a mouse/pen pointer hovers, a touch contact never does;
 *   - while pressed, the element counts as hovered even after the pointer
 *     has left, until the press ends;
 *   - Enter held on a focused button presses it; Space does not;
 *   - a disabled element never presses.
 */

export type PressVariant = "standard" | "icon" | "card" | "press" | "none";

/** Scale under the pointer and while pressed; null means "no change". */
export const PRESS_SCALES: Record<
  PressVariant,
  { hover: number | null; press: number | null }
> = {
  standard: { hover: 1.02, press: 0.98 },
  icon: { hover: 1.05, press: 0.95 },
  card: { hover: 1.01, press: null },
  press: { hover: null, press: 0.98 },
  none: { hover: null, press: null },
};

export interface PressState {
  /** The pointer is over the element. */
  hover: boolean;
  /** What holds the press, if anything. */
  pressedBy: "pointer" | "key" | null;
  /** The pointer left during a pointer press; hover ends with the press. */
  leftWhilePressed: boolean;
}

export const REST: PressState = {
  hover: false,
  pressedBy: null,
  leftWhilePressed: false,
};

export type PressEvent =
  | { type: "pointerenter"; pointerType: string }
  | { type: "pointerleave" }
  | {
      type: "pointerdown";
      pointerType: string;
      button: number;
      isPrimary: boolean;
    }
  | { type: "pointerup" }
  | { type: "pointercancel" }
  | { type: "keydown"; key: string }
  | { type: "keyup"; key: string }
  | { type: "blur" }
  | { type: "disable" };

function endPress(state: PressState): PressState {
  return {
    hover: state.hover && !state.leftWhilePressed,
    pressedBy: null,
    leftWhilePressed: false,
  };
}

export function pressReducer(
  state: PressState,
  event: PressEvent,
  disabled = false,
): PressState {
  switch (event.type) {
    case "pointerenter":
      if (event.pointerType === "touch") return state;
      return { ...state, hover: true, leftWhilePressed: false };
    case "pointerleave":
      if (!state.hover) return state;
      return state.pressedBy === "pointer"
        ? { ...state, leftWhilePressed: true }
        : { ...state, hover: false };
    case "pointerdown": {
      if (disabled || state.pressedBy) return state;
      // Mouse: the primary button only. Pen and touch: the primary contact.
      const primary =
        event.pointerType === "mouse" ? event.button === 0 : event.isPrimary;
      return primary ? { ...state, pressedBy: "pointer" } : state;
    }
    case "pointerup":
    case "pointercancel":
      return state.pressedBy === "pointer" ? endPress(state) : state;
    case "keydown":
      if (disabled || state.pressedBy || event.key !== "Enter") return state;
      return { ...state, pressedBy: "key" };
    case "keyup":
      return state.pressedBy === "key" && event.key === "Enter"
        ? { ...state, pressedBy: null }
        : state;
    case "blur":
      return state.pressedBy === "key" ? { ...state, pressedBy: null } : state;
    case "disable":
      return state.pressedBy ? endPress(state) : state;
  }
}

/** The scale an element in `state` should animate to. */
export function targetScale(variant: PressVariant, state: PressState): number {
  const { hover, press } = PRESS_SCALES[variant];
  const pressed = state.pressedBy !== null;
  if (pressed && press !== null) return press;
  if (state.hover && hover !== null) return hover;
  return 1;
}
