/*
 * A reporter that names, at the end of the run, every test that failed once
 * and passed on its retry: the retry absorbs a starved frame on a busy
 * machine, but the test must not look as solid as one that passed at once.
 */
import { relative } from "node:path";
import type { Reporter, TestModule } from "vitest/node";

/** "file > test", with the first line of what failed the earlier try. */
export function retriedTests(modules: ReadonlyArray<TestModule>): string[] {
  const out: string[] = [];
  for (const m of modules) {
    for (const t of m.children.allTests()) {
      const retries = t.diagnostic()?.retryCount ?? 0;
      const result = t.result();
      if (result.state !== "passed" || retries === 0) continue;
      const first = result.errors?.[0]?.message.split("\n")[0];
      out.push(
        `${relative(m.project.config.root, m.moduleId)} > ${t.fullName}` +
          (first ? ` (first try: ${first})` : ""),
      );
    }
  }
  return out;
}

export class RetriedReporter implements Reporter {
  onTestRunEnd(modules: ReadonlyArray<TestModule>) {
    const names = retriedTests(modules);
    const lines = names.length
      ? [
          `Passed only on retry (${names.length}):`,
          ...names.map((n) => `  ${n}`),
        ]
      : ["Passed only on retry: none"];
    process.stdout.write(`\n${lines.join("\n")}\n`);
  }
}
