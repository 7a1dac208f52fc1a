import type { KeyboardEvent } from "react";

/**
 * Enter that ends what the user typed. During an input method's composition
 * Enter commits the composed text instead (some engines then report key code
 * 229 rather than the composing flag), so it must not submit.
 */
export function isCommitEnter(e: KeyboardEvent): boolean {
  return e.key === "Enter" && !e.nativeEvent.isComposing && e.keyCode !== 229;
}
