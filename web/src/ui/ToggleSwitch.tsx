import type { ButtonHTMLAttributes } from "react";
import { cn } from "./cn";
import { m, offsetSpring } from "./motion";

export type ToggleSwitchProps = Omit<
  ButtonHTMLAttributes<HTMLButtonElement>,
  "onChange"
> & {
  checked: boolean;
  onCheckedChange: (next: boolean) => void;
};

/** Knob offsets from the track's left edge, in px. */
export const KNOB_OFF = 4;
export const KNOB_ON = 24;

/**
 * On/off switch. The knob names only its target, so on first show it slides
 * in from offset 0; it moves on the offset spring. No press feedback.
 */
export function ToggleSwitch({
  checked,
  onCheckedChange,
  className,
  onClick,
  ...rest
}: ToggleSwitchProps) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={checked}
      className={cn(
        "relative h-6 w-12 shrink-0 rounded-full transition-colors",
        checked ? "bg-bx-yellow" : "bg-bg-tertiary",
        className,
      )}
      onClick={(e) => {
        onClick?.(e);
        onCheckedChange(!checked);
      }}
      {...rest}
    >
      <m.span
        aria-hidden
        className="absolute top-1 left-0 block size-4 rounded-full bg-white"
        animate={{ x: checked ? KNOB_ON : KNOB_OFF }}
        transition={offsetSpring}
      />
    </button>
  );
}
