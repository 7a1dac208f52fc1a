import { useCallback, useSyncExternalStore } from "react";

const noMedia = typeof matchMedia !== "function";

/**
 * Whether a media query matches now; re-renders when that changes. Where
 * the environment has no media queries (a test DOM) nothing matches.
 */
export function useMediaQuery(query: string): boolean {
  const subscribe = useCallback(
    (changed: () => void) => {
      if (noMedia) return () => {};
      const list = matchMedia(query);
      list.addEventListener("change", changed);
      return () => list.removeEventListener("change", changed);
    },
    [query],
  );
  return useSyncExternalStore(
    subscribe,
    () => !noMedia && matchMedia(query).matches,
  );
}
