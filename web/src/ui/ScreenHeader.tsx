import type { ReactNode } from "react";

export interface ScreenHeaderProps {
  title: string;
  subtitle: string;
  /** Shown at the row's right end, centred with the title block. */
  action?: ReactNode;
}

/**
 * Title and subtitle at the top of every screen. The title can take the
 * focus from script (after a change of screen) but is no Tab stop.
 */
export function ScreenHeader({ title, subtitle, action }: ScreenHeaderProps) {
  const titles = (
    <div>
      <h1
        tabIndex={-1}
        className="text-2xl font-bold text-text-primary md:text-3xl"
      >
        {title}
      </h1>
      <p className="mt-1 text-sm text-text-muted">{subtitle}</p>
    </div>
  );
  if (action === undefined) return titles;
  return (
    <div className="flex items-center justify-between gap-4">
      {titles}
      {action}
    </div>
  );
}
