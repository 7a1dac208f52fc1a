import { StrictMode, useLayoutEffect, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./app/App";
import "./theme/index.css";

// Phases of a page load on the Performance timeline, read by the start-up
// benchmark: every module of the bundle has run once this line runs.
performance.mark("script-evaluated");

/** Marks the first commit of the whole tree (its layout effects run last). */
function FirstRenderMark({ children }: { children: ReactNode }) {
  useLayoutEffect(() => {
    performance.mark("first-render");
  }, []);
  return children;
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <FirstRenderMark>
      <App />
    </FirstRenderMark>
  </StrictMode>,
);
