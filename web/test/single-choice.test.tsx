import { fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { describe, expect, it } from "vitest";
import { keyTarget, useSingleChoice } from "../src/ui";

describe("keyTarget", () => {
  it.each([
    ["ArrowRight", 0, 1],
    ["ArrowDown", 0, 1],
    ["ArrowRight", 3, 0],
    ["ArrowLeft", 0, 3],
    ["ArrowUp", 2, 1],
    ["Home", 2, 0],
    ["End", 1, 3],
    ["Tab", 1, null],
    ["Enter", 1, null],
    [" ", 1, null],
  ])("%j from %i of 4 goes to %s", (key, from, to) => {
    expect(keyTarget(key, from, 4)).toBe(to);
  });
});

function Group({ unavailable }: { unavailable?: (v: string) => boolean }) {
  const [chosen, setChosen] = useState<string | null>(null);
  const item = useSingleChoice(["a", "b", "c"], chosen, setChosen, {
    unavailable,
  });
  return (
    <div role="radiogroup" aria-label="g">
      {["a", "b", "c"].map((v) => (
        <button key={v} type="button" {...item(v)}>
          {v}
        </button>
      ))}
    </div>
  );
}

const radio = (name: string) => screen.getByRole("radio", { name });
const stops = () =>
  screen.getAllByRole("radio").filter((r) => r.tabIndex === 0);

describe("useSingleChoice", () => {
  it("has one tab stop: the first while none is chosen, then the chosen", () => {
    render(<Group />);
    expect(stops()).toEqual([radio("a")]);
    radio("a").focus();
    fireEvent.keyDown(radio("a"), { key: "End" });
    expect(radio("c")).toHaveFocus();
    expect(radio("c")).toHaveAttribute("aria-checked", "true");
    expect(stops()).toEqual([radio("c")]);
    fireEvent.keyDown(radio("c"), { key: "ArrowRight" });
    expect(radio("a")).toHaveFocus();
    expect(radio("a")).toHaveAttribute("aria-checked", "true");
    expect(radio("c")).toHaveAttribute("aria-checked", "false");
  });

  it("moves over unavailable options without choosing them", () => {
    render(<Group unavailable={(v) => v === "b"} />);
    fireEvent.keyDown(radio("a"), { key: "ArrowRight" });
    expect(radio("b")).toHaveFocus();
    expect(radio("b")).toHaveAttribute("aria-disabled", "true");
    expect(screen.queryAllByRole("radio", { checked: true })).toEqual([]);
  });

  it("leaves modified arrows to the page", () => {
    render(<Group />);
    fireEvent.keyDown(radio("a"), { key: "ArrowRight", altKey: true });
    expect(radio("b")).toHaveAttribute("aria-checked", "false");
  });
});
