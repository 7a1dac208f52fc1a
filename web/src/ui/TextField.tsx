import {
  forwardRef,
  type InputHTMLAttributes,
  type Ref,
  type TextareaHTMLAttributes,
} from "react";
import type { LucideIcon } from "lucide-react";
import { cn } from "./cn";

// Focus swaps the border colour at once: no outline, no transition.
export const fieldClass =
  "w-full rounded-lg border border-border bg-bg-primary px-4 py-2 text-text-primary placeholder:text-text-muted focus:border-bx-yellow focus:outline-none";

export type TextFieldProps = InputHTMLAttributes<HTMLInputElement> & {
  /** A leading icon (normally Search): 1rem, text-muted, 0.75rem in. */
  leadingIcon?: LucideIcon;
  /** Classes for the wrapper that positions the icon. */
  wrapperClassName?: string;
};

/** Single-line text field. */
export const TextField = forwardRef(function TextField(
  {
    leadingIcon: Icon,
    wrapperClassName,
    className,
    type = "text",
    ...rest
  }: TextFieldProps,
  ref: Ref<HTMLInputElement>,
) {
  const input = (
    <input
      ref={ref}
      type={type}
      className={cn(fieldClass, Icon && "pl-10", className)}
      {...rest}
    />
  );
  if (!Icon) return input;
  return (
    <div className={cn("relative w-full", wrapperClassName)}>
      <Icon className="pointer-events-none absolute top-1/2 left-3 size-4 -translate-y-1/2 text-text-muted" />
      {input}
    </div>
  );
});

export type TextAreaProps = TextareaHTMLAttributes<HTMLTextAreaElement>;

/** Multi-line text field. */
export const TextArea = forwardRef(function TextArea(
  { className, ...rest }: TextAreaProps,
  ref: Ref<HTMLTextAreaElement>,
) {
  return <textarea ref={ref} className={cn(fieldClass, className)} {...rest} />;
});
