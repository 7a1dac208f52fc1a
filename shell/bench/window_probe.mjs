// What the window benchmarks read from outside the process: a command's
// output, the window of a process, and how much brand yellow (#f1c40f, on
// both the app's first screen and the bare window's page) a screenshot of it
// holds.

import { execFileSync } from "node:child_process";

/** A command's standard output, or nothing when it fails. */
export const sh = (cmd, args) => {
  try {
    return execFileSync(cmd, args, {
      encoding: "buffer",
      maxBuffer: 1 << 26,
      stdio: ["ignore", "pipe", "ignore"],
    });
  } catch {
    return Buffer.alloc(0);
  }
};

/** The first visible window of pid whose title matches title, or "". */
export const findWindow = (pid, title) =>
  sh("xdotool", ["search", "--onlyvisible", "--pid", String(pid), "--name", title])
    .toString()
    .split("\n")[0]
    .trim();

/** Brand-yellow pixels in a screenshot of the window (ImageMagick import). */
export function yellowPixels(id) {
  const rgb = sh("import", ["-silent", "-window", id, "-depth", "8", "rgb:-"]);
  let n = 0;
  for (let i = 0; i + 2 < rgb.length; i += 3) {
    if (
      Math.abs(rgb[i] - 0xf1) < 12 &&
      Math.abs(rgb[i + 1] - 0xc4) < 12 &&
      Math.abs(rgb[i + 2] - 0x0f) < 20
    )
      n++;
  }
  return n;
}
