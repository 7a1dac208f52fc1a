import { fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter } from "react-router";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { AppRoutes } from "../app/routes";
import { loadPage } from "../grading/navigate";
import { MotionProvider } from "../ui";

// Whole-app renders in jsdom; the suite runs files in parallel on busy machines.
vi.setConfig({ testTimeout: 20_000 });

vi.mock("../grading/navigate", () => ({ loadPage: vi.fn() }));
const navigated = vi.mocked(loadPage);

beforeEach(() => navigated.mockReset());

function renderScan() {
  return render(
    <MotionProvider>
      <MemoryRouter initialEntries={["/scan"]}>
        <AppRoutes />
      </MemoryRouter>
    </MotionProvider>,
  );
}

const field = () => screen.queryByTestId<HTMLInputElement>("scan-field");
const button = (text: string) =>
  screen.getByText(text, { selector: "button, button *" }).closest("button")!;
const gradeItem = () => button("Grade Item");
const tab = (text: string) => button(text);
const recentRows = () =>
  Array.from(
    document.querySelectorAll('[data-testid="recent-scans"] .font-mono'),
  ).map((e) => e.textContent);

const type = (text: string) =>
  fireEvent.change(field()!, { target: { value: text } });
const enter = () => fireEvent.keyDown(field()!, { key: "Enter" });

describe("opening and modes", () => {
  it("opens in manual mode with the field focused and no recent scans", () => {
    renderScan();
    expect(field()).toHaveFocus();
    expect(field()).toHaveAttribute("placeholder", "BX-2026-00001");
    expect(tab("Manual Entry")).toHaveAttribute("aria-selected", "true");
    expect(tab("Camera Scan")).toHaveAttribute("aria-selected", "false");
    expect(screen.queryByTestId("recent-scans")).toBeNull();
  });

  it("keeps the text across modes and refocuses the field", () => {
    renderScan();
    type("bx-1");
    fireEvent.click(tab("Camera Scan"));
    expect(field()).toBeNull();
    expect(screen.getByTestId("camera-panel")).toHaveTextContent(
      "Camera access requiredClick to enable camera",
    );
    expect(
      screen.getByText("Position the barcode within the frame"),
    ).toBeVisible();
    fireEvent.click(screen.getByTestId("camera-panel"));
    expect(navigated).not.toHaveBeenCalled();

    fireEvent.click(tab("Manual Entry"));
    expect(field()!.value).toBe("bx-1");
    expect(field()).toHaveFocus();
  });

  it("leaves the focus alone when the active tab is pressed", () => {
    renderScan();
    const manual = tab("Manual Entry");
    manual.focus();
    fireEvent.click(manual);
    expect(manual).toHaveFocus();
  });
});

describe("submit", () => {
  it.each([
    ["the composing flag", { isComposing: true }],
    ["key code 229", { keyCode: 229 }],
  ])("ignores Enter during composition (%s)", (_, init) => {
    renderScan();
    type("bx-1");
    fireEvent.keyDown(field()!, { key: "Enter", ...init });
    expect(navigated).not.toHaveBeenCalled();
    enter();
    expect(navigated).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["", false],
    ["   ", false],
    ["\t \n", false],
    ["x", true],
    ["  BX-2026-00147  ", true],
  ])("%j: Grade Item enabled %s", (text, enabled) => {
    renderScan();
    type(text);
    expect(gradeItem().disabled).toBe(!enabled);
    enter();
    expect(navigated).toHaveBeenCalledTimes(enabled ? 1 : 0);
  });

  it.each([
    ["BX-2026-00147", "/grade?bxid=BX-2026-00147"],
    ["bx-2026-00147", "/grade?bxid=bx-2026-00147"],
    [" BX 1 ", "/grade?bxid=+BX+1+"],
    ["BX+1#2&x=3", "/grade?bxid=BX%2B1%232%26x%3D3"],
  ])("%j goes to %s and heads the list unchanged", (text, address) => {
    for (const how of ["enter", "button"] as const) {
      const view = renderScan();
      type(text);
      if (how === "enter") enter();
      else fireEvent.click(gradeItem());
      expect(navigated).toHaveBeenCalledExactlyOnceWith(address);
      expect(recentRows()).toEqual([text]);
      expect(field()!.value).toBe("");
      view.unmount();
      navigated.mockReset();
    }
  });

  it("keeps the newest ten, duplicates included; Re-scan adds again", () => {
    renderScan();
    for (let i = 1; i <= 12; i++) {
      type(`S${i}`);
      enter();
    }
    // Under the screen's h1, the card's heading is the next level down.
    expect(
      screen.getByRole("heading", { name: "Recent Scans", level: 2 }),
    ).toBeVisible();
    type("S12");
    enter();
    expect(recentRows()).toEqual([
      "S12",
      "S12",
      "S11",
      "S10",
      "S9",
      "S8",
      "S7",
      "S6",
      "S5",
      "S4",
    ]);

    // Re-scan works from camera mode too, and clears the text.
    type("pending");
    fireEvent.click(tab("Camera Scan"));
    navigated.mockReset();
    fireEvent.click(screen.getAllByText("Re-scan")[3]);
    expect(navigated).toHaveBeenCalledExactlyOnceWith("/grade?bxid=S10");
    expect(recentRows().slice(0, 3)).toEqual(["S10", "S12", "S12"]);
    fireEvent.click(tab("Manual Entry"));
    expect(field()!.value).toBe("");
  });

  // Ten in a row at full speed runs in the browser suite; here a few
  // back-to-back scans show that Enter reads the latest keystroke.
  it("submits every character a fast scanner types", async () => {
    const user = userEvent.setup({ delay: null });
    renderScan();
    for (let i = 0; i < 3; i++) {
      const bxid = `BX-2026-0014${i}`;
      await user.keyboard(`${bxid}{Enter}`);
      expect(navigated).toHaveBeenLastCalledWith(`/grade?bxid=${bxid}`);
    }
    expect(navigated).toHaveBeenCalledTimes(3);
  });
});
