import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, useLocation } from "react-router";
import { describe, expect, it } from "vitest";
import { AppRoutes } from "../app/routes";
import { API_ORIGIN } from "../config/api";
import { MotionProvider } from "../ui";

function Where() {
  const loc = useLocation();
  return <output data-testid="where">{loc.pathname + loc.search}</output>;
}

function open(path = "/settings") {
  render(
    <MotionProvider>
      <MemoryRouter initialEntries={[path]}>
        <AppRoutes />
        <Where />
      </MemoryRouter>
    </MotionProvider>,
  );
}

const field = (caption: string) =>
  screen.getByLabelText<HTMLInputElement>(caption);
const toggle = (name: string) => screen.getByRole("switch", { name });
const values = () =>
  ["Display Name", "Email", "API Endpoint"].map((c) => field(c).value);
const switches = () =>
  ["Push Notifications", "Auto-Save Grades"].map((n) =>
    toggle(n).getAttribute("aria-checked"),
  );
const nav = (label: string) =>
  within(document.querySelector<HTMLElement>('[data-sidebar="desktop"]')!)
    .getByText(label)
    .closest("a")!;

describe("Settings: opening", () => {
  it("starts with the sample profile, the API origin and both switches on", () => {
    open();
    expect(values()).toEqual(["Devra", "devra@example.com", API_ORIGIN]);
    expect(switches()).toEqual(["true", "true"]);
    expect(toggle("Push Notifications")).toHaveClass("bg-bx-yellow");
  });

  it("shows an https origin for the API: scheme and host, no path or slash", () => {
    open();
    const v = field("API Endpoint").value;
    const url = new URL(v);
    expect(url.protocol).toBe("https:");
    expect(url.origin).toBe(v);
    expect(field("API Endpoint")).toHaveClass("font-mono");
  });

  it("has no placeholders and no form, so Enter submits nothing", async () => {
    open();
    expect(document.querySelector("form")).toBeNull();
    for (const c of ["Display Name", "Email", "API Endpoint"]) {
      expect(field(c)).not.toHaveAttribute("placeholder");
    }
    const user = userEvent.setup();
    await user.type(
      field("Email"),
      "{Control>}a{/Control}not an address{Enter}",
    );
    expect(field("Email").value).toBe("not an address");
    expect(screen.getByTestId("where")).toHaveTextContent("/settings");
    expect(screen.queryByRole("alert")).toBeNull();
  });
});

describe("Settings: switches", () => {
  it("each switch flips on its own", () => {
    open();
    fireEvent.click(toggle("Push Notifications"));
    expect(switches()).toEqual(["false", "true"]);
    expect(toggle("Push Notifications")).toHaveClass("bg-bg-tertiary");
    fireEvent.click(toggle("Auto-Save Grades"));
    expect(switches()).toEqual(["false", "false"]);
    fireEvent.click(toggle("Push Notifications"));
    expect(switches()).toEqual(["true", "false"]);
  });
});

describe("Settings: fixed controls", () => {
  it("Save Changes keeps every edit and switch as it is", async () => {
    open();
    const user = userEvent.setup();
    await user.clear(field("Display Name"));
    await user.type(field("Display Name"), "Ana");
    await user.click(toggle("Auto-Save Grades"));
    await user.click(screen.getByRole("button", { name: "Save Changes" }));
    expect(values()[0]).toBe("Ana");
    expect(switches()).toEqual(["true", "false"]);
    expect(screen.getByTestId("where")).toHaveTextContent("/settings");
  });

  it("the appearance tiles do nothing: Dark stays framed, the others at 50%", async () => {
    open();
    const user = userEvent.setup();
    const tile = (n: string) => screen.getByRole("radio", { name: n });
    const before = ["Dark", "Light", "System"].map((n) => tile(n).className);
    await user.click(tile("Light"));
    await user.click(tile("System"));
    expect(["Dark", "Light", "System"].map((n) => tile(n).className)).toEqual(
      before,
    );
    expect(tile("Dark")).toHaveClass("border-bx-yellow");
    expect(tile("Dark")).toHaveAttribute("aria-checked", "true");
    for (const n of ["Light", "System"]) {
      expect(tile(n)).toHaveClass("opacity-50");
      expect(tile(n)).toHaveAttribute("aria-checked", "false");
    }
  });
});

describe("Settings: lifetime", () => {
  it("starts afresh after leaving the screen and coming back", async () => {
    open();
    const user = userEvent.setup();
    await user.clear(field("Display Name"));
    await user.type(field("Display Name"), "Someone else");
    await user.clear(field("API Endpoint"));
    await user.click(toggle("Push Notifications"));
    await user.click(toggle("Auto-Save Grades"));

    await user.click(nav("Reports"));
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent(
      "Reports",
    );
    await user.click(nav("Settings"));
    expect(values()).toEqual(["Devra", "devra@example.com", API_ORIGIN]);
    expect(switches()).toEqual(["true", "true"]);
  });

  it("choosing Settings while on it keeps the edits", async () => {
    open();
    const user = userEvent.setup();
    await user.type(field("Display Name"), "!");
    await user.click(toggle("Push Notifications"));
    await user.click(nav("Settings"));
    expect(values()[0]).toBe("Devra!");
    expect(switches()).toEqual(["false", "true"]);
  });
});
