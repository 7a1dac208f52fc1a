import type { ReactNode } from "react";
import { cardClass } from "./Card";
import { cn } from "./cn";

export interface BentoGridProps {
  /** Extra classes; e.g. "md:auto-rows-[20rem]" replaces the 18rem rows. */
  className?: string;
  children: ReactNode;
}

/** One column below 48rem; from 48rem three columns of 18rem rows. */
export function BentoGrid({ className, children }: BentoGridProps) {
  return (
    <div
      className={cn(
        "mx-auto grid w-full max-w-7xl grid-cols-1 gap-4 md:auto-rows-[18rem] md:grid-cols-3",
        className,
      )}
    >
      {children}
    </div>
  );
}

export interface FeatureCardProps {
  /** Top block; it takes the height the text block leaves. */
  header: ReactNode;
  /** 1rem icon, coloured by the caller. */
  icon: ReactNode;
  title: string;
  description: string;
  /** E.g. "md:col-span-2" to span two columns. */
  className?: string;
  headerClassName?: string;
}

/**
 * One bento cell. Under the pointer it gains a soft shadow and its text block
 * shifts 0.5rem right, both over 200 ms.
 */
export function FeatureCard({
  header,
  icon,
  title,
  description,
  className,
  headerClassName,
}: FeatureCardProps) {
  return (
    <div
      className={cn(
        cardClass,
        "group/feature row-span-1 flex flex-col justify-between gap-4 p-4 transition-shadow duration-200 hover:shadow-feature",
        className,
      )}
    >
      <div className={cn("flex min-h-0 flex-1 flex-col", headerClassName)}>
        {header}
      </div>
      <div className="transition-transform duration-200 group-hover/feature:translate-x-2">
        {icon}
        <h2 className="my-2 font-bold text-text-primary">{title}</h2>
        <div className="text-xs text-text-secondary">{description}</div>
      </div>
    </div>
  );
}
