import { fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter, useLocation, useNavigationType } from "react-router";
import { describe, expect, it, vi } from "vitest";
import { AppRoutes } from "../src/app/routes";
import { isActive, LOGOUT_ENTRY, NAV_ENTRIES } from "../src/app/nav";
import { Logo, SidebarLink, useSidebar } from "../src/app/sidebar";
import { MotionProvider } from "../src/ui";

function Probe() {
  const loc = useLocation();
  const type = useNavigationType();
  return (
    <output data-testid="probe">
      {type} {loc.pathname + loc.search + loc.hash}
    </output>
  );
}

function renderAt(path: string) {
  return render(
    <MotionProvider>
      <MemoryRouter initialEntries={[path]}>
        <AppRoutes />
        <Probe />
      </MemoryRouter>
    </MotionProvider>,
  );
}

const desktop = () =>
  document.querySelector<HTMLElement>('[data-sidebar="desktop"]')!;
const activeLabels = () =>
  Array.from(desktop().querySelectorAll("a[data-active]")).map(
    (a) => a.textContent,
  );

describe("route table", () => {
  it.each([
    ["/", "Dashboard", ["Dashboard"]],
    ["/grade?bxid=BX-2026-00147", "Grade Item", ["Grade Item"]],
    ["/grade#notes", "Grade Item", ["Grade Item"]],
    ["/scan", "Scan & Grade", ["Scan & Grade"]],
    ["/items", "Items", ["Items"]],
    ["/reports", "Reports", ["Reports"]],
    ["/settings", "Settings", ["Settings"]],
    // Matching ignores case and trailing slashes and decodes segments;
    // highlighting compares the raw path, so these highlight nothing.
    ["/Grade", "Grade Item", []],
    ["/GRADE", "Grade Item", []],
    ["/grade/", "Grade Item", []],
    ["/items/", "Items", []],
    ["/gr%61de", "Grade Item", []],
  ])("%s shows %s", (path, title, active) => {
    renderAt(path);
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent(title);
    expect(activeLabels()).toEqual(active);
  });

  it.each(["/logout", "/grade/extra", "/nope", "/settings/x?y=1#z"])(
    "%s draws nothing and warns",
    (path) => {
      const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
      renderAt(path);
      // Only the probe (outside the routes) is left; no frame, no screen.
      expect(document.querySelector("[data-sidebar]")).toBeNull();
      expect(screen.queryByRole("main")).toBeNull();
      expect(warn).toHaveBeenCalledWith(
        `No routes matched location "${path}" `,
      );
    },
  );
});

describe("following an entry", () => {
  const click = (label: string, init: MouseEventInit = {}) =>
    fireEvent.click(within(desktop()).getByRole("link", { name: label }), init);

  it.each([
    ["/", "Grade Item", "PUSH /grade"],
    ["/grade", "Grade Item", "REPLACE /grade"],
    // The query is part of the location, so this is a change: push.
    ["/grade?bxid=BX-1", "Grade Item", "PUSH /grade"],
    ["/Grade", "Grade Item", "PUSH /grade"],
    ["/", "Dashboard", "REPLACE /"],
    ["/items", "Logout", "PUSH /logout"],
  ])("at %s, %s gives %s", (start, label, expected) => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
    renderAt(start);
    click(label);
    expect(screen.getByTestId("probe")).toHaveTextContent(expected);
  });

  it.each([
    ["ctrl", { ctrlKey: true }],
    ["meta", { metaKey: true }],
    ["shift", { shiftKey: true }],
    ["alt", { altKey: true }],
    ["middle button", { button: 1 }],
  ])("a %s click is left to the browser", (_name, init) => {
    renderAt("/");
    click("Items", init);
    expect(screen.getByTestId("probe")).toHaveTextContent("POP /");
  });

  it("keeps the sidebar state across screens", () => {
    renderAt("/");
    fireEvent.mouseEnter(desktop());
    expect(within(desktop()).getByText("ortivo")).toBeInTheDocument();
    click("Items");
    expect(screen.getByRole("heading", { level: 1 })).toHaveTextContent(
      "Items",
    );
    expect(within(desktop()).getByText("ortivo")).toBeInTheDocument();
    fireEvent.mouseLeave(desktop());
    expect(within(desktop()).queryByText("ortivo")).toBeNull();
  });
});

describe("focus after a change of screen", () => {
  const h1 = () => screen.getByRole("heading", { level: 1 });

  it("stays where it was after a page load", () => {
    renderAt("/items");
    expect(h1()).not.toHaveFocus();
  });

  it.each([
    ["/", "Items", "Items"],
    ["/scan", "Reports", "Reports"],
    ["/items", "Grade Item", "Grade Item"],
  ])("at %s, following %s focuses the heading %s", (start, label, title) => {
    renderAt(start);
    const link = within(desktop()).getByRole("link", { name: label });
    link.focus();
    fireEvent.click(link);
    expect(h1()).toHaveTextContent(title);
    expect(h1()).toHaveFocus();
  });

  it("leaves a screen's own field focused (Scan & Grade)", () => {
    renderAt("/");
    fireEvent.click(
      within(desktop()).getByRole("link", { name: "Scan & Grade" }),
    );
    expect(screen.getByTestId("scan-field")).toHaveFocus();
  });

  it("does not move when the same screen is chosen again", () => {
    renderAt("/items");
    const link = within(desktop()).getByRole("link", { name: "Items" });
    link.focus();
    fireEvent.click(link);
    expect(link).toHaveFocus();
  });
});

describe("navigation entries", () => {
  it("name themselves while their labels are out of the layout", () => {
    renderAt("/");
    const names = within(desktop())
      .getAllByRole("link")
      .map((a) => a.getAttribute("aria-label"));
    expect(names).toEqual([...NAV_ENTRIES, LOGOUT_ENTRY].map((e) => e.label));
    expect(
      within(desktop()).getByRole("link", { current: "page" }),
    ).toHaveTextContent("Dashboard");
  });

  it("are the six screens plus Logout, in order", () => {
    expect(NAV_ENTRIES.map((e) => [e.label, e.href])).toEqual([
      ["Dashboard", "/"],
      ["Grade Item", "/grade"],
      ["Scan & Grade", "/scan"],
      ["Items", "/items"],
      ["Reports", "/reports"],
      ["Settings", "/settings"],
    ]);
    expect([LOGOUT_ENTRY.label, LOGOUT_ENTRY.href]).toEqual([
      "Logout",
      "/logout",
    ]);
  });

  it.each([
    ["/", "/", true],
    ["", "/", false],
    ["/grade", "/grade", true],
    ["/grade/", "/grade", false],
    ["/Grade", "/grade", false],
    ["/grade", "/", false],
  ])("isActive(%j, %j) is %s", (path, href, expected) => {
    expect(isActive(path, href)).toBe(expected);
  });
});

describe("sidebar parts outside a provider", () => {
  function Bare() {
    useSidebar();
    return null;
  }
  it.each([
    ["useSidebar", <Bare />],
    ["Logo", <Logo />],
    ["SidebarLink", <SidebarLink link={LOGOUT_ENTRY} />],
  ])("%s fails at once", (_name, element) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() =>
      render(
        <MemoryRouter>
          <MotionProvider>{element}</MotionProvider>
        </MemoryRouter>,
      ),
    ).toThrow(new Error("useSidebar must be used within a SidebarProvider"));
  });
});
