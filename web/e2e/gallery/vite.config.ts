import { defineConfig } from "vite";
import react from "@vitejs/plugin-react";
import tailwindcss from "@tailwindcss/vite";

// A fixture page that mounts the shared widgets for the browser suite. It is
// built by e2e/run.mjs into a temporary folder and never ships.
export default defineConfig({
  root: import.meta.dirname,
  plugins: [react(), tailwindcss()],
  logLevel: "warn",
  build: {
    outDir: process.env.SORTIVO_GALLERY_OUT ?? "dist",
    emptyOutDir: true,
  },
});
