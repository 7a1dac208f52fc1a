import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useLocation } from "react-router";
import { describe, expect, it } from "vitest";
import { MotionProvider } from "../ui";
import { ReportsScreen } from "./reports";

function Where() {
  const loc = useLocation();
  return <output data-testid="where">{loc.pathname}</output>;
}

function open() {
  return render(
    <MotionProvider>
      <MemoryRouter initialEntries={["/reports"]}>
        <ReportsScreen />
        <Where />
      </MemoryRouter>
    </MotionProvider>,
  );
}

/** The lucide glyph name an svg was drawn from. */
const glyph = (svg: Element | null) =>
  /\blucide-([a-z-]+)/.exec(svg?.getAttribute("class") ?? "")?.[1];

describe("Reports", () => {
  it("shows the three report cards in order, with their icons and export buttons", () => {
    open();
    const cards = Array.from(
      document.querySelectorAll<HTMLElement>("[data-report-card]"),
    );
    const seen = cards.map((card) => ({
      title: within(card).getByRole("heading").textContent,
      subtitle: card.querySelector("h2 + p")?.textContent,
      heading: glyph(card.querySelector("svg")),
      placeholder: glyph(card.querySelector("[data-chart-placeholder] svg")),
      button: within(card).getByRole("button").textContent,
    }));
    expect(seen).toEqual([
      {
        title: "Grading Summary",
        subtitle: "Weekly performance",
        heading: "trending-up",
        placeholder: "chart-column",
        button: "Export CSV",
      },
      {
        title: "Grade Distribution",
        subtitle: "By category",
        heading: "chart-pie",
        placeholder: "chart-pie",
        button: "Export PDF",
      },
      {
        title: "Technician Stats",
        subtitle: "Individual performance",
        heading: "chart-column",
        placeholder: "chart-column",
        button: "Export CSV",
      },
    ]);
    // Placeholders hold only their icon: no chart, axis or figure.
    for (const p of document.querySelectorAll("[data-chart-placeholder]")) {
      expect(p.children).toHaveLength(1);
      expect(p.textContent).toBe("");
    }
  });

  it("offers the period button and four quick exports in order", () => {
    open();
    expect(
      screen.getByRole("button", { name: "Last 7 Days" }),
    ).toBeInTheDocument();
    const tiles = within(
      document.querySelector<HTMLElement>("[data-quick-exports]")!,
    ).getAllByRole("button");
    expect(tiles.map((t) => t.textContent)).toEqual([
      "All Graded Items",
      "Today's Items",
      "Pending Review",
      "Grade A Items",
    ]);
    expect(tiles.map((t) => glyph(t.querySelector("svg")))).toEqual(
      Array(4).fill("download"),
    );
  });

  it("pressing any button or card changes nothing", async () => {
    const { container } = open();
    const user = userEvent.setup();
    const text = container.textContent;
    for (const b of screen.getAllByRole("button")) await user.click(b);
    for (const c of document.querySelectorAll<HTMLElement>(
      "[data-report-card]",
    ))
      await user.click(c);
    expect(container.textContent).toBe(text);
    expect(screen.getByTestId("where")).toHaveTextContent("/reports");
  });
});
