import type { HTMLAttributes } from "react";
import { cn } from "./cn";

/** Background and text classes, e.g. { bg: "bg-accent-green/20", text: "text-accent-green" }. */
export interface BadgeColors {
  bg: string;
  text: string;
}

export type GradeBadgeProps = HTMLAttributes<HTMLSpanElement> & {
  grade: string;
  colors: BadgeColors;
};

/** Inline grade label; its colours come from the caller's map. */
export function GradeBadge({
  grade,
  colors,
  className,
  ...rest
}: GradeBadgeProps) {
  return (
    <span
      className={cn(
        "rounded px-2 py-0.5 text-xs font-bold",
        colors.bg,
        colors.text,
        className,
      )}
      {...rest}
    >
      {grade}
    </span>
  );
}
