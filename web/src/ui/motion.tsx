import type { ReactNode } from "react";
import {
  LazyMotion,
  MotionConfig,
  domAnimation,
  type Transition,
} from "motion/react";

// Screens animate through `m.*` elements only: LazyMotion (strict) keeps the
// bundle to the DOM animation feature set and fails loudly on a stray
// `motion.*` element, which would pull the whole library back in.
export { m, AnimatePresence } from "motion/react";

/*
 * The app's animation conventions. Springs start from the value's current
 * position and velocity, so a retarget mid-flight continues smoothly.
 * A spring rests once its speed is <= 10 units/s and it is within restDelta
 * of the target: 0.005 for scales (changes under 5 units), 0.5 for pixels.
 */

/** Scales: press feedback. Damping ratio 0.64. */
export const scaleSpring = {
  type: "spring",
  stiffness: 550,
  damping: 30,
  mass: 1,
  restSpeed: 10,
  restDelta: 0.005,
} as const satisfies Transition;

/** Offsets: enter slides and the toggle knob. Damping ratio 0.559. */
export const offsetSpring = {
  type: "spring",
  stiffness: 500,
  damping: 25,
  mass: 1,
  restSpeed: 10,
  restDelta: 0.5,
} as const satisfies Transition;

/** Everything else: opacity, width, display. */
export const defaultTween = {
  type: "tween",
  duration: 0.3,
  ease: [0.25, 0.1, 0.35, 1],
} as const satisfies Transition;

/** "easeInOut" as a plain tween, used by the mobile drawer. */
export const easeInOutTween = {
  type: "tween",
  duration: 0.3,
  ease: [0.42, 0, 0.58, 1],
} as const satisfies Transition;

/**
 * Wraps the app once. Animations play even when the OS asks for reduced
 * motion: they are short and carry state (the sidebar, the drawer).
 */
export function MotionProvider({ children }: { children: ReactNode }) {
  return (
    <LazyMotion features={domAnimation} strict>
      <MotionConfig reducedMotion="never">{children}</MotionConfig>
    </LazyMotion>
  );
}
