import { defaultTween, offsetSpring } from "./motion";

export interface EnterFrom {
  /** Start this many px to the right (negative: left) of the place. */
  x?: number;
  /** Start this many px below (negative: above) the place. */
  y?: number;
  /** Seconds to hold both the slide and the fade. */
  delay?: number;
}

/**
 * Props for an `m.*` element that fades in and slides into place once, when
 * it is added: the slide on the offset spring, the fade on the default tween.
 * Spread them: <m.div {...enterMotion({ y: 20, delay: 0.1 * i })} />.
 */
export function enterMotion({ x = 0, y = 0, delay = 0 }: EnterFrom) {
  return {
    initial: { opacity: 0, x, y },
    animate: { opacity: 1, x: 0, y: 0 },
    transition: {
      x: { ...offsetSpring, delay },
      y: { ...offsetSpring, delay },
      opacity: { ...defaultTween, delay },
    },
  };
}
