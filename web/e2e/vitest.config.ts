import { defineConfig } from "vitest/config";
import { RetriedReporter } from "./support/retried.ts";

// The browser suite: one file at a time (each owns a browser session), with
// room for a slow engine start.
export default defineConfig({
  root: import.meta.dirname,
  test: {
    include: ["*.test.ts"],
    pool: "forks",
    fileParallelism: false,
    maxWorkers: 1,
    testTimeout: 60_000,
    hookTimeout: 90_000,
    // A busy machine can starve a frame-timed check once; a real fault
    // fails both tries. Tests that needed the retry are named at the end.
    retry: 1,
    reporters: ["default", new RetriedReporter()],
  },
});
