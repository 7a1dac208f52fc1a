import { useState } from "react";
import { ChevronLeft, ChevronRight, Download, Search } from "lucide-react";
import { GRADE_BADGE_COLORS } from "../grading";
import {
  Button,
  Card,
  ChoiceChip,
  GradeBadge,
  ScreenHeader,
  TextField,
  enterMotion,
  m,
  useSingleChoice,
} from "../ui";
import {
  GRADE_FILTERS,
  SAMPLE_ITEMS,
  filterItems,
  type GradeFilter,
  type ItemRecord,
} from "./items-filter";

const COLUMNS = ["BXID", "Item", "Category", "Grade", "Graded", "By"];
const CELL = "px-4 py-3";

/** Searchable, filterable table of graded items (sample data). */
export function ItemsScreen() {
  const [search, setSearch] = useState("");
  const [grade, setGrade] = useState<GradeFilter>(null);
  const visible = filterItems(SAMPLE_ITEMS, search, grade);
  const chips = [null, ...GRADE_FILTERS];
  const gradeChoice = useSingleChoice(chips, grade, setGrade);

  return (
    <div className="flex flex-col gap-6">
      <ScreenHeader
        title="Items"
        subtitle="Browse and manage graded inventory"
        action={
          <Button tone="secondary" icon={Download} className="hover:bg-border">
            Export
          </Button>
        }
      />

      <div className="flex flex-col gap-4 md:flex-row">
        <TextField
          aria-label="Search by BXID or name"
          leadingIcon={Search}
          wrapperClassName="flex-1"
          className="bg-bg-card py-2.5"
          placeholder="Search by BXID or name..."
          value={search}
          onChange={(e) => setSearch(e.target.value)}
        />
        {/* The padding holds the chips' focus rings inside the scroll box;
            the negative margin keeps the chips where they were. */}
        <div
          role="radiogroup"
          aria-label="Grade filter"
          className="-mx-1 -mt-1 flex gap-2 overflow-x-auto px-1 pt-1 pb-2"
        >
          {chips.map((chip) => (
            <ChoiceChip
              key={chip ?? "all"}
              kind="filter"
              {...gradeChoice(chip)}
              selected={grade === chip}
              className="shrink-0 whitespace-nowrap"
              onClick={() => setGrade(chip)}
            >
              {chip ?? "All Grades"}
            </ChoiceChip>
          ))}
        </div>
      </div>

      <Card padding="none">
        <div className="overflow-x-auto">
          <table className="w-full">
            <thead>
              <tr className="border-b border-border">
                {COLUMNS.map((c) => (
                  <th
                    key={c}
                    className={`${CELL} text-left text-xs font-semibold tracking-wider text-text-muted uppercase`}
                  >
                    {c}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {visible.map((item, i) => (
                <ItemRow key={item.bxid} item={item} position={i} />
              ))}
            </tbody>
          </table>
        </div>
        <div className="flex items-center justify-between border-t border-border px-4 py-3">
          <span className="text-sm text-text-muted">
            {`Showing ${visible.length} of ${SAMPLE_ITEMS.length} items`}
          </span>
          <div className="flex gap-2">
            <PagerButton label="Previous page" icon={ChevronLeft} />
            <PagerButton label="Next page" icon={ChevronRight} />
          </div>
        </div>
      </Card>
    </div>
  );
}

function ItemRow({ item, position }: { item: ItemRecord; position: number }) {
  // The delay is fixed by the position the row had when it was added; rows
  // that stay across a filter change neither replay nor re-time.
  const [delay] = useState(() => 0.05 * position);
  return (
    <m.tr
      data-bxid={item.bxid}
      className="cursor-pointer border-b border-border last:border-b-0 hover:bg-bg-tertiary"
      {...enterMotion({ y: 10, delay })}
    >
      <td className={`${CELL} font-mono text-sm text-bx-yellow`}>
        {item.bxid}
      </td>
      <td className={`${CELL} text-sm text-text-primary`}>{item.name}</td>
      <td className={`${CELL} text-sm text-text-secondary`}>{item.category}</td>
      <td className={CELL}>
        <GradeBadge
          data-badge
          grade={item.grade}
          colors={GRADE_BADGE_COLORS[item.grade]}
        />
      </td>
      <td className={`${CELL} text-sm text-text-muted`}>{item.gradedAt}</td>
      <td className={`${CELL} text-sm text-text-secondary`}>{item.gradedBy}</td>
    </m.tr>
  );
}

function PagerButton({
  label,
  icon: Icon,
}: {
  label: string;
  icon: typeof ChevronLeft;
}) {
  // No press feedback and no action yet: the table shows every visible row.
  return (
    <button
      type="button"
      aria-label={label}
      className="rounded-lg bg-bg-tertiary p-2 text-text-muted hover:text-text-primary"
    >
      <Icon aria-hidden className="size-4" />
    </button>
  );
}
