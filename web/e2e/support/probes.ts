/*
 * Reading painted colours and animation progress in a way that holds in any
 * engine and under load.
 */
import { expect } from "vitest";

/**
 * Body returning a colour of the element that the script expression `expr`
 * yields, as the engine paints it: [r, g, b, a] in 0-255, whatever notation
 * getComputedStyle uses (rgb(), oklab(), color()).
 */
export const paint = (expr: string, prop: string) => `
  const e = ${expr};
  if (!e) throw new Error("no element for paint()");
  const c = document.createElement("canvas");
  c.width = c.height = 1;
  const x = c.getContext("2d");
  x.fillStyle = getComputedStyle(e).getPropertyValue(${JSON.stringify(prop)});
  x.fillRect(0, 0, 1, 1);
  return [...x.getImageData(0, 0, 1, 1).data];`;

/** Each channel within `tol` (translucent colours lose precision on canvas). */
export function expectPaint(got: number[], want: number[], tol = 6): void {
  expect(got).toHaveLength(4);
  got.forEach((v, i) => expect(Math.abs(v - want[i])).toBeLessThanOrEqual(tol));
}

const bezier = (p1: number, p2: number, s: number) =>
  3 * (1 - s) ** 2 * s * p1 + 3 * (1 - s) * s * s * p2 + s ** 3;

/**
 * Seconds into the default tween (0.3 s, cubic-bezier(0.25, 0.1, 0.35, 1))
 * at which an opacity fade-in shows `opacity`. The animation library clamps
 * long frames, so its clock runs behind the wall clock on a busy machine;
 * comparing two elements through this inverse measures the delay between
 * them in the animation's own time.
 */
export function tweenElapsed(opacity: number): number {
  let lo = 0;
  let hi = 1;
  for (let i = 0; i < 40; i++) {
    const mid = (lo + hi) / 2;
    if (bezier(0.1, 1, mid) < opacity) lo = mid;
    else hi = mid;
  }
  return 0.3 * bezier(0.25, 0.35, (lo + hi) / 2);
}

/**
 * From frames of opacities (one array per frame, one entry per element in
 * order), the animation-time lag of each element behind the one before it,
 * measured on every frame where both are mid-fade. Null where they never
 * overlap mid-fade.
 */
export function fadeLags(frames: number[][]): (number[] | null)[] {
  const n = Math.max(0, ...frames.map((f) => f.length));
  const out: (number[] | null)[] = [];
  for (let i = 1; i < n; i++) {
    const lags = frames
      .filter((f) => [f[i - 1], f[i]].every((o) => o > 0.03 && o < 0.95))
      .map((f) => tweenElapsed(f[i - 1]) - tweenElapsed(f[i]));
    out.push(lags.length ? lags : null);
  }
  return out;
}
