import { useRef, type KeyboardEvent } from "react";

/*
 * One tab stop for a group in which one option is chosen (radios, tabs):
 * the chosen option takes the Tab key's stop (the first option while none
 * is), and the arrow keys, Home and End move the focus and choose.
 */

export type ChoiceRole = "radio" | "tab";

export interface ChoiceItemProps {
  role: ChoiceRole;
  "aria-checked"?: boolean;
  "aria-selected"?: boolean;
  "aria-disabled"?: true;
  tabIndex: number;
  ref: (el: HTMLElement | null) => void;
  onKeyDown: (e: KeyboardEvent<HTMLElement>) => void;
}

const STEP: Record<string, number> = {
  ArrowRight: 1,
  ArrowDown: 1,
  ArrowLeft: -1,
  ArrowUp: -1,
};

/** Where a key moves the focus from `index` among `count` options; null if nowhere. */
export function keyTarget(
  key: string,
  index: number,
  count: number,
): number | null {
  if (count === 0) return null;
  if (key === "Home") return 0;
  if (key === "End") return count - 1;
  const step = STEP[key];
  if (step === undefined) return null;
  return (index + step + count) % count;
}

export interface SingleChoiceOptions<T> {
  role?: ChoiceRole;
  /** Options that look unavailable: focusable, announced disabled, never chosen. */
  unavailable?: (value: T) => boolean;
}

export function useSingleChoice<T>(
  values: readonly T[],
  chosen: T | null | undefined,
  choose: (value: T) => void,
  { role = "radio", unavailable = () => false }: SingleChoiceOptions<T> = {},
): (value: T) => ChoiceItemProps {
  const elements = useRef(new Map<number, HTMLElement>());
  const chosenIndex = values.indexOf(chosen as T);
  const stop = chosenIndex >= 0 ? chosenIndex : 0;

  return (value: T) => {
    const index = values.indexOf(value);
    const off = unavailable(value);
    return {
      role,
      ...(role === "radio"
        ? { "aria-checked": index === chosenIndex }
        : { "aria-selected": index === chosenIndex }),
      ...(off ? { "aria-disabled": true as const } : {}),
      tabIndex: index === stop ? 0 : -1,
      ref: (el) => {
        if (el) elements.current.set(index, el);
        else elements.current.delete(index);
      },
      onKeyDown: (e) => {
        if (e.altKey || e.ctrlKey || e.metaKey) return;
        const target = keyTarget(e.key, index, values.length);
        if (target === null) return;
        // The arrows would otherwise scroll the page.
        e.preventDefault();
        elements.current.get(target)?.focus();
        if (!unavailable(values[target])) choose(values[target]);
      },
    };
  };
}
