import {
  forwardRef,
  type ReactNode,
  type HTMLAttributes,
  type Ref,
} from "react";
import type { LucideIcon } from "lucide-react";
import { cn } from "./cn";
import { PressButton, type PressButtonProps } from "./Pressable";
import type { PressVariant } from "./press";

export type ChipKind = "condition" | "filter" | "tab";

const KIND: Record<
  ChipKind,
  { base: string; off: string; press: PressVariant }
> = {
  // Condition answers: small, colours ease, standard press feedback.
  condition: {
    base: "px-3 py-1.5 text-xs transition-colors",
    off: "bg-bg-tertiary text-text-secondary hover:bg-border",
    press: "standard",
  },
  // Grade filters: colours switch at once, no hover change.
  filter: {
    base: "px-3 py-2 text-sm",
    off: "bg-bg-card text-text-secondary",
    press: "press",
  },
  // Mode tabs sit on a ChipTray; unselected shows the tray.
  tab: {
    base: "inline-flex items-center gap-2 rounded-md px-4 py-2 text-sm transition-colors",
    off: "text-text-secondary hover:text-text-primary",
    press: "press",
  },
};

export type ChoiceChipProps = Omit<PressButtonProps, "children"> & {
  children?: ReactNode;
  kind: ChipKind;
  selected: boolean;
  /** Tabs show a 1rem icon before the label. */
  icon?: LucideIcon;
};

/**
 * One selectable chip of a group; selected is yellow on black. A chip in a
 * single-choice group gets its role and state from the group (useSingleChoice);
 * on its own it is a toggle button.
 */
export const ChoiceChip = forwardRef(function ChoiceChip(
  { kind, selected, icon: Icon, className, children, ...rest }: ChoiceChipProps,
  ref: Ref<HTMLButtonElement>,
) {
  const k = KIND[kind];
  return (
    <PressButton
      ref={ref}
      press={k.press}
      aria-pressed={rest.role ? undefined : selected}
      className={cn(
        "rounded-lg font-medium",
        k.base,
        selected ? "bg-bx-yellow text-bx-black" : k.off,
        className,
      )}
      {...rest}
    >
      {Icon && <Icon aria-hidden className="size-4 shrink-0" />}
      {children}
    </PressButton>
  );
});

/** The tray behind mode-switch tabs. */
export function ChipTray({
  className,
  ...rest
}: HTMLAttributes<HTMLDivElement>) {
  return (
    <div
      className={cn("inline-flex gap-2 rounded-lg bg-bg-card p-1", className)}
      {...rest}
    />
  );
}
