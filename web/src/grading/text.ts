// Case mapping for identifiers and search. The plain String methods use the
// Unicode default mapping, whatever the user's locale (no Turkish dotless i).

export function upperCase(text: string): string {
  return text.toUpperCase();
}

export function lowerCase(text: string): string {
  return text.toLowerCase();
}
