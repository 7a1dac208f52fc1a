import { fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { describe, expect, it, vi } from "vitest";
import { AppRoutes } from "../app/routes";
import { MotionProvider } from "../ui";

// Whole-app renders in jsdom; the suite runs files in parallel on busy machines.
vi.setConfig({ testTimeout: 20_000 });

function renderAt(path: string) {
  return render(
    <MotionProvider>
      <MemoryRouter initialEntries={[path]}>
        <AppRoutes />
      </MemoryRouter>
    </MotionProvider>,
  );
}

const field = () =>
  screen.getByLabelText<HTMLInputElement>("Enter BXID or scan barcode");
const card = () => screen.queryByTestId("item-card");
const cardBxid = () => screen.getByTestId("item-bxid").textContent;
const button = (text: string) =>
  screen.getByText(text, { selector: "button, button *" }).closest("button")!;
const lookupButton = () => button("Lookup");
const save = () => button("Save Grade");
const cancel = () => button("Cancel");
const navLink = (href: string) =>
  document.querySelector<HTMLElement>(
    `[data-sidebar="desktop"] a[href="${href}"]`,
  )!;
const notes = () => screen.getByLabelText<HTMLTextAreaElement>("Notes");
const chip = (criterion: string, option: string) =>
  within(screen.getByRole("radiogroup", { name: criterion })).getByRole(
    "radio",
    { name: option },
  );
const gradeButton = (value: string) =>
  document.querySelector<HTMLButtonElement>(`[data-grade="${value}"]`)!;
const selectedChips = () =>
  Array.from(
    document.querySelectorAll('[data-criterion] [aria-checked="true"]'),
  ).map((b) => b.textContent);
const chosenGrade = () =>
  document.querySelector<HTMLElement>('[data-grade][aria-checked="true"]')
    ?.dataset.grade ?? null;

function typeLookup(text: string) {
  fireEvent.change(field(), { target: { value: text } });
}

function spyLog() {
  return vi.spyOn(console, "log").mockImplementation(() => {});
}

describe("opening", () => {
  it.each([
    ["/grade?bxid=BX-2026-00147", "BX-2026-00147"],
    ["/grade", ""],
    ["/grade?bxid=", ""],
    ["/grade?other=1", ""],
    ["/grade?bxid=bx+2026%2B1%23x%26y", "bx 2026+1#x&y"],
    ["/grade?bxid=%20BX%20%20", " BX  "],
  ])("%s puts %j in the field, unfocused, without a card", (path, text) => {
    renderAt(path);
    expect(field().value).toBe(text);
    expect(field()).not.toHaveFocus();
    expect(card()).toBeNull();
  });

  it("keeps its state when the address loses the parameter", async () => {
    renderAt("/grade?bxid=BX-2026-00147");
    fireEvent.click(lookupButton());
    fireEvent.click(gradeButton("C"));
    fireEvent.click(navLink("/grade"));
    expect(field().value).toBe("BX-2026-00147");
    expect(cardBxid()).toBe("BX-2026-00147");
    expect(chosenGrade()).toBe("C");
  });

  it("starts afresh after another screen", async () => {
    renderAt("/grade?bxid=BX-2026-00147");
    fireEvent.click(lookupButton());
    fireEvent.click(gradeButton("A"));
    fireEvent.click(navLink("/items"));
    fireEvent.click(navLink("/grade"));
    expect(field().value).toBe("");
    expect(card()).toBeNull();
  });
});

describe("lookup", () => {
  it.each([
    ["bx-2026-00147", "BX-2026-00147"],
    ["   ", "   "],
    ["widget", "WIDGET"],
    [" bx 7 ", " BX 7 "],
  ])("%j shows the item as %j, field unchanged", (typed, shown) => {
    for (const how of ["enter", "button"] as const) {
      const view = renderAt("/grade");
      typeLookup(typed);
      if (how === "enter") fireEvent.keyDown(field(), { key: "Enter" });
      else fireEvent.click(lookupButton());
      expect(cardBxid()).toBe(shown);
      expect(field().value).toBe(typed);
      expect(screen.getByText("Samsung Galaxy S23 Ultra 256GB")).toBeVisible();
      expect(screen.getByText("Electronics > Phones")).toBeVisible();
      expect(screen.getByText("Supplier: RiviVuzizuvidud")).toBeVisible();
      view.unmount();
    }
  });

  it("does nothing for an empty field, by Enter or button", () => {
    renderAt("/grade");
    fireEvent.keyDown(field(), { key: "Enter" });
    fireEvent.click(lookupButton());
    expect(card()).toBeNull();
    expect(lookupButton()).toBeEnabled();
  });

  // An input method commits its composition with Enter: that Enter is the
  // composer's, whichever way the engine reports it.
  it.each([
    ["the composing flag", { isComposing: true }],
    ["key code 229", { keyCode: 229 }],
  ])("ignores Enter during composition (%s)", (_, init) => {
    renderAt("/grade");
    typeLookup("bx-1");
    fireEvent.keyDown(field(), { key: "Enter", ...init });
    expect(card()).toBeNull();
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(cardBxid()).toBe("BX-1");
  });

  it("replaces the BXID of a shown card and keeps the answers", async () => {
    renderAt("/grade?bxid=a");
    fireEvent.click(lookupButton());
    const first = card();
    fireEvent.click(chip("Body Condition", "Light wear"));
    typeLookup("b");
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(card()).toBe(first);
    expect(cardBxid()).toBe("B");
    expect(selectedChips()).toEqual(["Light wear"]);
  });
});

describe("answers and grade", () => {
  it("lists the criteria and nine grades in order", async () => {
    renderAt("/grade?bxid=x");
    fireEvent.click(lookupButton());
    // Each group is named by its visible caption.
    const captions = screen
      .getAllByRole("radiogroup")
      .map(
        (g) =>
          document.getElementById(g.getAttribute("aria-labelledby")!)!
            .textContent,
      );
    expect(captions).toEqual([
      "Screen Condition",
      "Body Condition",
      "Functionality",
      "Accessories",
      "Assign Grade",
    ]);
    const grid = screen.getByTestId("grade-grid");
    expect(
      within(grid)
        .getAllByRole("radio")
        .map((b) => b.textContent),
    ).toEqual([
      "A+Like New",
      "AExcellent",
      "A-Very Good",
      "B+Good",
      "BFair",
      "B-Acceptable",
      "CPoor",
      "DParts Only",
      "FScrap",
    ]);
    expect(grid).toHaveClass("grid-cols-3", "md:grid-cols-5");
  });

  it("replaces answers and grades but never withdraws them", async () => {
    renderAt("/grade?bxid=x");
    fireEvent.click(lookupButton());
    fireEvent.click(chip("Screen Condition", "Cracked"));
    fireEvent.click(chip("Screen Condition", "Perfect"));
    fireEvent.click(chip("Screen Condition", "Perfect"));
    expect(selectedChips()).toEqual(["Perfect"]);

    expect(screen.queryByTestId("grade-description")).toBeNull();
    fireEvent.click(gradeButton("A"));
    fireEvent.click(gradeButton("B-"));
    fireEvent.click(gradeButton("B-"));
    expect(chosenGrade()).toBe("B-");
    expect(screen.getByTestId("grade-description")).toHaveTextContent(
      "Heavy wear, works",
    );
    expect(gradeButton("B-")).toHaveClass(
      "bg-bx-yellow/80",
      "text-bx-black",
      "ring-2",
      "ring-bx-yellow",
      "ring-offset-2",
      "ring-offset-bg-card",
    );
    expect(gradeButton("A")).toHaveClass(
      "bg-bg-tertiary",
      "text-text-secondary",
    );
    expect(gradeButton("A")).not.toHaveClass("ring-2");
  });

  it("shows a three-row notes field that cannot be resized", () => {
    renderAt("/grade?bxid=x");
    fireEvent.click(lookupButton());
    expect(notes()).toHaveAttribute("rows", "3");
    expect(notes()).toHaveClass("resize-none");
    expect(notes()).toHaveAttribute(
      "placeholder",
      "Additional observations...",
    );
  });
});

describe("save", () => {
  it("is disabled until a grade is chosen", async () => {
    const log = spyLog();
    renderAt("/grade?bxid=x");
    fireEvent.click(lookupButton());
    fireEvent.click(chip("Accessories", "None"));
    expect(save()).toBeDisabled();
    expect(save()).toHaveClass(
      "disabled:cursor-not-allowed",
      "disabled:opacity-50",
    );
    fireEvent.click(save());
    expect(log).not.toHaveBeenCalled();
    fireEvent.click(gradeButton("F"));
    expect(save()).toBeEnabled();
  });

  it.each([
    {
      name: "only a grade",
      chips: [] as [string, string][],
      notes: "",
      conditions: {},
    },
    {
      name: "answers in first-answered order, notes as typed",
      chips: [
        ["Functionality", "Major issues"],
        ["Screen Condition", "Deep scratches"],
        ["Functionality", "Partial issues"],
        ["Accessories", "Few included"],
      ] as [string, string][],
      notes: "  line one\nline two  ",
      conditions: {
        functional: "Partial issues",
        screen: "Deep scratches",
        accessories: "Few included",
      },
    },
  ])("logs one record: $name", async (c) => {
    const log = spyLog();
    renderAt("/grade?bxid=bx-2026-00147");
    fireEvent.click(lookupButton());
    for (const [criterion, option] of c.chips) {
      fireEvent.click(chip(criterion, option));
    }
    fireEvent.click(gradeButton("A-"));
    if (c.notes) fireEvent.change(notes(), { target: { value: c.notes } });
    fireEvent.click(save());

    expect(log).toHaveBeenCalledTimes(1);
    const [record, ...rest] = log.mock.calls[0];
    expect(rest).toEqual([]);
    expect(typeof record).toBe("object");
    expect(JSON.stringify(record)).toBe(
      JSON.stringify({
        bxid: "BX-2026-00147",
        grade: "A-",
        conditions: c.conditions,
        notes: c.notes,
      }),
    );
  });

  it("clears everything afterwards", async () => {
    spyLog();
    renderAt("/grade?bxid=x");
    fireEvent.click(lookupButton());
    fireEvent.click(chip("Body Condition", "Damaged"));
    fireEvent.click(gradeButton("D"));
    fireEvent.change(notes(), { target: { value: "dent" } });
    save().focus();
    fireEvent.click(save());
    expect(card()).toBeNull();
    expect(field().value).toBe("");
    // The pressed button is gone; the next scan must land in the field.
    expect(field()).toHaveFocus();

    typeLookup("y");
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(selectedChips()).toEqual([]);
    expect(chosenGrade()).toBeNull();
    expect(notes().value).toBe("");
    expect(save()).toBeDisabled();
  });
});

describe("cancel", () => {
  it("removes only the card; the next lookup brings the answers back", async () => {
    const log = spyLog();
    renderAt("/grade?bxid=first");
    fireEvent.click(lookupButton());
    fireEvent.click(chip("Screen Condition", "Minor scratches"));
    fireEvent.click(gradeButton("B+"));
    fireEvent.change(notes(), { target: { value: "scuff" } });
    cancel().focus();
    fireEvent.click(cancel());
    expect(card()).toBeNull();
    expect(field().value).toBe("first");
    // Focused with its text selected: a scan replaces it.
    expect(field()).toHaveFocus();
    expect([field().selectionStart, field().selectionEnd]).toEqual([0, 5]);
    expect(log).not.toHaveBeenCalled();

    typeLookup("second");
    fireEvent.keyDown(field(), { key: "Enter" });
    expect(cardBxid()).toBe("SECOND");
    expect(selectedChips()).toEqual(["Minor scratches"]);
    expect(chosenGrade()).toBe("B+");
    expect(notes().value).toBe("scuff");
    expect(save()).toBeEnabled();
  });

  it("the camera button does nothing", async () => {
    const log = spyLog();
    renderAt("/grade?bxid=x");
    fireEvent.click(lookupButton());
    fireEvent.click(
      document.querySelector<HTMLElement>('[aria-label="Camera"]')!,
    );
    expect(card()).not.toBeNull();
    expect(log).not.toHaveBeenCalled();
  });
});
