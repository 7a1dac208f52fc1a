import { BrowserRouter } from "react-router";
import { MotionProvider } from "../ui";
import { AppRoutes } from "./routes";

/** History routing over the page's own origin, no base path. */
export function App() {
  return (
    <MotionProvider>
      <BrowserRouter>
        <AppRoutes />
      </BrowserRouter>
    </MotionProvider>
  );
}
