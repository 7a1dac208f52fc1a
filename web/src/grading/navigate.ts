/**
 * A full page load of `address` on this origin: every piece of front-end
 * state goes, and the router starts afresh there. Its own module so unit
 * tests can stand in for the browser's navigation.
 */
export function loadPage(address: string): void {
  window.location.assign(address);
}
