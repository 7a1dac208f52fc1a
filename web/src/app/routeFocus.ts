import { useEffect, useRef } from "react";
import { useLocation } from "react-router";

/**
 * After a change of screen, moves the focus to the new screen's heading, so
 * that the change is announced and the next Tab starts at the top of the
 * screen. A screen that focused a field of its own keeps it; the first screen
 * after a page load leaves the focus alone. Returns the ref for the panel
 * the screens are drawn in.
 */
export function useHeadingFocusOnRouteChange() {
  const panel = useRef<HTMLElement>(null);
  const { pathname } = useLocation();
  const shown = useRef(pathname);
  useEffect(() => {
    if (shown.current === pathname) return;
    shown.current = pathname;
    const root = panel.current;
    if (!root || root.contains(document.activeElement)) return;
    // The page keeps its scroll position across a screen change.
    root.querySelector<HTMLElement>("h1")?.focus({ preventScroll: true });
  }, [pathname]);
  return panel;
}
