import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it } from "vitest";
import { MotionProvider } from "../ui";
import { ItemsScreen } from "./items";
import { SAMPLE_ITEMS, filterItems, type GradeFilter } from "./items-filter";

const ALL = SAMPLE_ITEMS.map((i) => i.bxid);
const ids = (...seqs: number[]) => seqs.map((n) => `BX-2026-00${n}`);

describe("filterItems", () => {
  it.each<[string, string, GradeFilter, string[]]>([
    ["nothing set shows all, in list order", "", null, ALL],
    ["chip A is exact: no A+ or A-", "", "A", ids(147, 140)],
    ["chip B is exact: no B+ or B-", "", "B", ids(143)],
    ["chip C", "", "C", ids(144)],
    ["chip D matches no sample item", "", "D", []],
    ["name substring, categories not searched", "a", null, ids(147, 146, 142)],
    ["upper-case search", "SONY", null, ids(145)],
    ["lower-case search", "sony", null, ids(145)],
    ["BXID prefix", "bx-2026-0014", null, ALL],
    ["BXID tail", "00141", null, ids(141)],
    ["leading blank takes part", " sony", null, []],
    ["trailing blank takes part", "sony ", null, ids(145)],
    ["a single blank is in every name", " ", null, ALL],
    ["the inch sign", '"', null, ids(146, 142)],
    ["dot is plain text, not a pattern", ".", null, ids(142)],
    ["regex syntax is plain text", ".*", null, []],
    ["technician is not searched", "Jory", null, []],
    ["category is not searched", "Audio", null, []],
    ["both tests must pass", "dell", "A", ids(140)],
    ["B- does not pass chip B", "bose", "B", []],
  ])("%s", (_, search, grade, expected) => {
    expect(filterItems(SAMPLE_ITEMS, search, grade).map((i) => i.bxid)).toEqual(
      expected,
    );
  });
});

function open() {
  return render(
    <MotionProvider>
      <ItemsScreen />
    </MotionProvider>,
  );
}

const rows = () =>
  Array.from(document.querySelectorAll("tbody tr")).map((r) =>
    r.getAttribute("data-bxid"),
  );
const countLine = () =>
  screen.getByText(/^Showing \d+ of 8 items$/).textContent;
const chip = (name: string) => screen.getByRole("radio", { name });

describe("Items screen", () => {
  it("opens with all eight records, exactly as listed", () => {
    open();
    expect(rows()).toEqual(ALL);
    expect(countLine()).toBe("Showing 8 of 8 items");
    const cells = Array.from(
      document.querySelectorAll("tbody tr:nth-child(2) td"),
    ).map((td) => td.textContent);
    expect(cells).toEqual([
      "BX-2026-00146",
      'Apple MacBook Pro 14"',
      "Electronics",
      "B+",
      "5 min ago",
      "Devra",
    ]);
    expect(chip("All Grades")).toHaveAttribute("aria-checked", "true");
  });

  it("narrows on every keystroke and keeps the chip while typing", async () => {
    const user = userEvent.setup();
    open();
    await user.click(chip("A"));
    const field = screen.getByPlaceholderText("Search by BXID or name...");
    await user.type(field, "d");
    // Of the two "A" items only "Dell XPS 15" holds a "d".
    expect(rows()).toEqual(ids(140));
    await user.type(field, "x");
    expect(rows()).toEqual([]);
    expect(countLine()).toBe("Showing 0 of 8 items");
    expect(chip("A")).toHaveAttribute("aria-checked", "true");
    await user.clear(field);
    expect(rows()).toEqual(ids(147, 140));
  });

  it("chips select exactly one grade, leave the search alone, and only All Grades clears", async () => {
    const user = userEvent.setup();
    open();
    const field = screen.getByPlaceholderText("Search by BXID or name...");
    fireEvent.change(field, { target: { value: "o" } });
    await user.click(chip("B"));
    await user.click(chip("B"));
    expect(field).toHaveValue("o");
    expect(rows()).toEqual(ids(143));
    const pressed = ["All Grades", "A", "B", "C", "D"].filter(
      (n) => chip(n).getAttribute("aria-checked") === "true",
    );
    expect(pressed).toEqual(["B"]);
    await user.click(chip("All Grades"));
    expect(rows()).toEqual(
      filterItems(SAMPLE_ITEMS, "o", null).map((i) => i.bxid),
    );
  });

  it("Export, pager buttons and rows change nothing", async () => {
    const user = userEvent.setup();
    open();
    const before = document.querySelector("tbody")!.textContent;
    await user.click(screen.getByRole("button", { name: "Export" }));
    await user.click(screen.getByRole("button", { name: "Previous page" }));
    await user.click(screen.getByRole("button", { name: "Next page" }));
    await user.click(
      within(document.querySelector("tbody")!).getByText("Dell XPS 15"),
    );
    expect(rows()).toEqual(ALL);
    expect(countLine()).toBe("Showing 8 of 8 items");
    expect(document.querySelector("tbody")!.textContent).toBe(before);
  });
});
