import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "./theme/index.css";

function App() {
  return <h1 className="p-8 text-3xl font-bold text-bx-yellow">Sortivo</h1>;
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
