import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useLocation } from "react-router";
import { describe, expect, it } from "vitest";
import { MotionProvider, StatCard } from "../ui";
import { Package } from "lucide-react";
import { DashboardScreen } from "./dashboard";
import { recentBadgeColors } from "./dashboard-data";

const GREEN = { bg: "bg-accent-green/20", text: "text-accent-green" };
const YELLOW = { bg: "bg-bx-yellow/20", text: "text-bx-yellow" };
const RED = { bg: "bg-accent-red/20", text: "text-accent-red" };

describe("recent grades badge colours", () => {
  it.each([
    ["A+", GREEN],
    ["A", GREEN],
    ["A-", GREEN], // same 20% as "A", unlike the shared badge map
    ["B+", YELLOW],
    ["B", YELLOW],
    ["B-", YELLOW],
    ["C", RED], // red here, blue on the Items screen
    ["D", RED],
    ["F", RED],
    ["", RED],
  ])("%j", (grade, colors) => {
    expect(recentBadgeColors(grade)).toEqual(colors);
  });
});

function Where() {
  const loc = useLocation();
  return <output data-testid="where">{loc.pathname + loc.search}</output>;
}

function open() {
  return render(
    <MotionProvider>
      <MemoryRouter initialEntries={["/"]}>
        <DashboardScreen />
        <Where />
      </MemoryRouter>
    </MotionProvider>,
  );
}

describe("Dashboard", () => {
  it("colours each recent grade badge by its first letter", () => {
    open();
    const badges = Array.from(
      screen.getByTestId("recent-grades").querySelectorAll("[data-badge]"),
    ).map((b) => [b.textContent, b.className]);
    expect(badges.map(([g]) => g)).toEqual(["A", "B+", "C", "A-", "B"]);
    for (const [grade, cls] of badges) {
      const want = recentBadgeColors(grade!);
      expect(cls).toContain(want.bg);
      expect(cls).toContain(want.text);
    }
  });

  it("draws the distribution fills at their stored percentages", () => {
    open();
    const rows = Array.from(screen.getByTestId("distribution").children).map(
      (row) => [
        row.textContent,
        (row.querySelector(".rounded-full > div") as HTMLElement).style.width,
      ],
    );
    expect(rows).toEqual([
      ["A/A+23 items", "35%"],
      ["B/B+28 items", "42%"],
      ["C12 items", "18%"],
      ["D/F3 items", "5%"],
    ]);
  });

  it("shows every change in green because all four cards are positive", () => {
    open();
    for (const change of ["+12%", "-8%", "Stable", "-15%"]) {
      expect(screen.getByText(change)).toHaveClass("text-accent-green");
    }
  });

  it("a card not marked positive is red whatever its text", () => {
    render(
      <MotionProvider>
        <StatCard
          title="t"
          value="1"
          icon={Package}
          iconClassName="text-accent-blue"
          change="+99%"
          positive={false}
        />
      </MotionProvider>,
    );
    expect(screen.getByText("+99%")).toHaveClass("text-accent-red");
  });

  it("its three buttons have no action", async () => {
    const user = userEvent.setup();
    open();
    const before = document.body.textContent;
    for (const name of ["Grade New Item", "Bulk Grade", "Export CSV"]) {
      await user.click(screen.getByRole("button", { name }));
    }
    expect(screen.getByTestId("where")).toHaveTextContent(/^\/$/);
    expect(document.body.textContent).toBe(before);
  });
});
