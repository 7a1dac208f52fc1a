import { forwardRef, type ReactNode, type Ref } from "react";
import type { LucideIcon } from "lucide-react";
import { cn } from "./cn";
import { PressButton, type PressButtonProps } from "./Pressable";

export type ButtonTone = "primary" | "secondary" | "outline";
export type ButtonSize = "compact" | "large";

const TONES: Record<ButtonTone, string> = {
  primary: "bg-bx-yellow text-bx-black font-semibold",
  secondary: "bg-bg-tertiary text-text-secondary font-medium",
  // The outlined secondary sits on the card colour behind a hairline.
  outline: "bg-bg-card border border-border text-text-secondary font-medium",
};

const SIZES: Record<ButtonSize, string> = {
  compact: "px-4 py-2 text-sm",
  large: "px-6 py-3 text-base",
};

export type ButtonProps = Omit<PressButtonProps, "children"> & {
  children?: ReactNode;
  tone?: ButtonTone;
  size?: ButtonSize;
  /** Fill the container's width, content centred. */
  block?: boolean;
  /** Leading icon, 1rem unless iconClassName says otherwise. */
  icon?: LucideIcon;
  iconClassName?: string;
};

/**
 * Primary / secondary / outlined button with standard press feedback.
 * Disabled draws at 50%; add `disabled:cursor-not-allowed` where wanted.
 */
export const Button = forwardRef(function Button(
  {
    tone = "primary",
    size = "compact",
    block = false,
    icon: Icon,
    iconClassName,
    className,
    children,
    ...rest
  }: ButtonProps,
  ref: Ref<HTMLButtonElement>,
) {
  return (
    <PressButton
      ref={ref}
      className={cn(
        "inline-flex items-center justify-center gap-2 rounded-lg disabled:opacity-50",
        TONES[tone],
        SIZES[size],
        block && "w-full",
        className,
      )}
      {...rest}
    >
      {Icon && <Icon className={cn("size-4 shrink-0", iconClassName)} />}
      {children}
    </PressButton>
  );
});
