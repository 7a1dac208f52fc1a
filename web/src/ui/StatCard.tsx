import type { LucideIcon } from "lucide-react";
import { cardClass } from "./Card";
import { cn } from "./cn";
import { enterMotion } from "./enter";
import { m } from "./motion";

export interface StatCardProps {
  title: string;
  value: string;
  icon: LucideIcon;
  /** Accent text class for the icon, e.g. "text-accent-blue". */
  iconClassName: string;
  change: string;
  /** Alone decides the change colour: green when true, red otherwise. */
  positive: boolean;
  /** Position in its row; the enter animation waits 0.1 s per step. */
  index?: number;
}

/** Compact card: title and icon, value, change; rises in on first show. */
export function StatCard({
  title,
  value,
  icon: Icon,
  iconClassName,
  change,
  positive,
  index = 0,
}: StatCardProps) {
  return (
    <m.div
      className={cn(cardClass, "p-4")}
      {...enterMotion({ y: 20, delay: 0.1 * index })}
    >
      <div className="mb-2 flex items-center justify-between">
        <span className="text-xs text-text-muted">{title}</span>
        <Icon className={cn("size-4", iconClassName)} />
      </div>
      <div className="text-2xl font-bold text-text-primary">{value}</div>
      <div
        className={cn(
          "mt-1 text-xs",
          positive ? "text-accent-green" : "text-accent-red",
        )}
      >
        {change}
      </div>
    </m.div>
  );
}
