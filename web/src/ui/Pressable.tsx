import { forwardRef, type Ref } from "react";
import type { HTMLMotionProps } from "motion/react";
import { m } from "./motion";
import type { PressVariant } from "./press";
import { usePressFeedback, type PressHandlers } from "./usePressFeedback";

type Handlers<E extends Element> = Partial<PressHandlers<E>>;

/** Runs the caller's handler, then ours, for each press-related event. */
function mergeHandlers<E extends Element>(
  own: PressHandlers<E>,
  theirs: Handlers<E>,
): PressHandlers<E> {
  const out = {} as PressHandlers<E>;
  for (const key of Object.keys(own) as (keyof PressHandlers<E>)[]) {
    const a = theirs[key] as ((e: unknown) => void) | undefined;
    const b = own[key] as (e: unknown) => void;
    out[key] = ((e: unknown) => {
      a?.(e);
      b(e);
    }) as never;
  }
  return out;
}

export type PressButtonProps = HTMLMotionProps<"button"> & {
  /** Which scales hover and press give; standard by default. */
  press?: PressVariant;
};

/** A button that scales about its centre on hover and press. */
export const PressButton = forwardRef(function PressButton(
  { press = "standard", disabled, type = "button", ...rest }: PressButtonProps,
  ref: Ref<HTMLButtonElement>,
) {
  const fb = usePressFeedback<HTMLButtonElement>(press, Boolean(disabled));
  return (
    <m.button
      ref={ref}
      type={type}
      disabled={disabled}
      animate={{ scale: fb.scale }}
      transition={fb.transition}
      {...rest}
      {...mergeHandlers(fb.handlers, rest)}
    />
  );
});

export type PressDivProps = HTMLMotionProps<"div"> & {
  press?: PressVariant;
};

/** A block (such as a card) with press feedback; card variant by default. */
export const PressDiv = forwardRef(function PressDiv(
  { press = "card", ...rest }: PressDivProps,
  ref: Ref<HTMLDivElement>,
) {
  const fb = usePressFeedback<HTMLDivElement>(press);
  return (
    <m.div
      ref={ref}
      animate={{ scale: fb.scale }}
      transition={fb.transition}
      {...rest}
      {...mergeHandlers(fb.handlers, rest)}
    />
  );
});
