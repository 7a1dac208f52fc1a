import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";
import { readFileSync } from "node:fs";

// The warehouse-management API origin is written once, beside the host's
// configuration: its content security policy admits the same origin.
const apiOrigin = readFileSync(
  new URL("../shell/src/config/api-origin.txt", import.meta.url),
  "utf8",
).trim();

// The host embeds ../dist and answers every unknown path with the page, so
// the build must keep one entry script and one stylesheet with root paths.
export default defineConfig({
  plugins: [react(), tailwindcss()],
  base: "/",
  define: { __SORTIVO_API_ORIGIN__: JSON.stringify(apiOrigin) },
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    modulePreload: { polyfill: false },
    assetsInlineLimit: 0,
  },
  server: { host: "127.0.0.1", port: 5173, strictPort: true },
});
