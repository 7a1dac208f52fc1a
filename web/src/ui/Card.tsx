import type { HTMLAttributes } from "react";
import { cn } from "./cn";

export type CardPadding = "standard" | "compact" | "entry" | "none";

const PADDING: Record<CardPadding, string> = {
  standard: "p-6",
  compact: "p-4",
  entry: "p-8",
  // Unpadded cards (tables) clip their content to the rounded outline.
  none: "overflow-hidden",
};

export const cardClass = "rounded-xl border border-border bg-bg-card";

export type CardProps = HTMLAttributes<HTMLDivElement> & {
  padding?: CardPadding;
};

/** A raised panel: card colour, hairline border, 0.75rem corners. */
export function Card({ padding = "standard", className, ...rest }: CardProps) {
  return (
    <div className={cn(cardClass, PADDING[padding], className)} {...rest} />
  );
}
