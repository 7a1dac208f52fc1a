import type { HTMLAttributes } from "react";
import { cn } from "./cn";

export type TileLayout = "row" | "action" | "plain";

const LAYOUT: Record<TileLayout, string> = {
  // List rows: one line, ends pushed apart.
  row: "flex items-center justify-between p-2",
  action: "p-3",
  plain: "",
};

export const innerTileClass = "rounded-lg bg-bg-tertiary";

export type InnerTileProps = HTMLAttributes<HTMLDivElement> & {
  layout?: TileLayout;
};

/** A surface inside a card. */
export function InnerTile({
  layout = "row",
  className,
  ...rest
}: InnerTileProps) {
  return (
    <div className={cn(innerTileClass, LAYOUT[layout], className)} {...rest} />
  );
}

export type Accent = "green" | "yellow" | "red" | "blue" | "purple";

// Spelled out in full so the stylesheet build sees every class.
const TINT: Record<Accent, { bg: string; border: string; text: string }> = {
  green: {
    bg: "bg-accent-green/10",
    border: "border-accent-green/20",
    text: "text-accent-green",
  },
  yellow: {
    bg: "bg-bx-yellow/10",
    border: "border-bx-yellow/20",
    text: "text-bx-yellow",
  },
  red: {
    bg: "bg-accent-red/10",
    border: "border-accent-red/20",
    text: "text-accent-red",
  },
  blue: {
    bg: "bg-accent-blue/10",
    border: "border-accent-blue/20",
    text: "text-accent-blue",
  },
  purple: {
    bg: "bg-accent-purple/10",
    border: "border-accent-purple/20",
    text: "text-accent-purple",
  },
};

/** Text colour class of an accent, for icons inside a tinted tile. */
export const accentText = (accent: Accent) => TINT[accent].text;

export type TintedTileProps = HTMLAttributes<HTMLDivElement> & {
  accent: Accent;
  /** Notice rows add a border of the accent at 20%. */
  notice?: boolean;
};

/** An accent-tinted notice row or icon holder: accent at 10%, 0.5rem padding. */
export function TintedTile({
  accent,
  notice = false,
  className,
  ...rest
}: TintedTileProps) {
  const t = TINT[accent];
  return (
    <div
      className={cn(
        "rounded-lg p-2",
        t.bg,
        notice && ["border", t.border],
        className,
      )}
      {...rest}
    />
  );
}
