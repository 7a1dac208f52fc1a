/*
 * axe-core in the page under test. Its source is sent through WebDriver as
 * the script body itself, so the page's policy (no eval, no inline script)
 * has nothing to refuse.
 */
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { WebDriver } from "selenium-webdriver";

const require = createRequire(import.meta.url);
const AXE_SOURCE = readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

export interface AxeNode {
  target: string[];
  html: string;
  /** color-contrast: fgColor, bgColor, contrastRatio, ... */
  data: Record<string, unknown> | null;
}

export interface AxeViolation {
  id: string;
  impact: string | null;
  nodes: AxeNode[];
}

/** Runs every rule axe enables by default over the whole document. */
export async function runAxe(driver: WebDriver): Promise<AxeViolation[]> {
  const present = await driver.executeScript("return !!window.axe");
  if (!present) {
    await driver.executeScript(`${AXE_SOURCE}\n;return !!window.axe;`);
  }
  await driver.manage().setTimeouts({ script: 30_000 });
  const out = (await driver.executeAsyncScript(`
    const done = arguments[arguments.length - 1];
    axe.run(document, { resultTypes: ["violations"] }).then(
      (r) => done(JSON.stringify(r.violations.map((v) => ({
        id: v.id,
        impact: v.impact,
        nodes: v.nodes.map((n) => ({
          target: n.target.map(String),
          html: n.html,
          data: (n.any[0] || n.all[0] || n.none[0] || {}).data ?? null,
        })),
      })))),
      (e) => done(JSON.stringify({ error: String(e) })),
    );`)) as string;
  const parsed = JSON.parse(out) as AxeViolation[] | { error: string };
  if (!Array.isArray(parsed)) throw new Error(`axe failed: ${parsed.error}`);
  return parsed;
}
