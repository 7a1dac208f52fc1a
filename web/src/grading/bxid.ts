import { upperCase } from "./text";

/** Placeholder of every BXID entry field. */
export const BXID_PLACEHOLDER = "BX-2026-00001";

/** Lookup takes any non-empty text; blanks count, nothing is trimmed. */
export function isLookupText(text: string): boolean {
  return text !== "";
}

/** The looked-up item's BXID: the lookup text upper-cased as a whole. */
export function lookedUpBxid(text: string): string {
  return upperCase(text);
}

/** A scan is submitted when something other than white space was typed. */
export function isScanText(text: string): boolean {
  return text.trim() !== "";
}

export const RECENT_SCANS_MAX = 10;

/** `text` at the head of `recent`, cut to the newest ten; no merging. */
export function addRecentScan(
  recent: readonly string[],
  text: string,
): string[] {
  return [text, ...recent].slice(0, RECENT_SCANS_MAX);
}

/**
 * The Grade Item address for a scanned text. The value is query-encoded so
 * that the lookup field receives the text exactly as scanned: written raw,
 * "#" would end the address, "&" the parameter, "+" would read back as a
 * blank and trailing blanks would be dropped.
 */
export function gradeAddress(text: string): string {
  return "/grade?" + new URLSearchParams({ bxid: text }).toString();
}

/** The `bxid` parameter of a query string; empty when absent. */
export function bxidFromQuery(search: string): string {
  return new URLSearchParams(search).get("bxid") ?? "";
}
