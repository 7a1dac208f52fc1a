import { lowerCase, type GradeValue } from "../grading";

/** One graded item as the Items table shows it; every field is shown as is. */
export interface ItemRecord {
  bxid: string;
  name: string;
  category: string;
  grade: GradeValue;
  gradedAt: string;
  gradedBy: string;
}

/** The Items screen's own sample list, in table order. */
export const SAMPLE_ITEMS: readonly ItemRecord[] = [
  {
    bxid: "BX-2026-00147",
    name: "Samsung Galaxy S23 Ultra",
    category: "Electronics",
    grade: "A",
    gradedAt: "2 min ago",
    gradedBy: "Jory",
  },
  {
    bxid: "BX-2026-00146",
    name: 'Apple MacBook Pro 14"',
    category: "Electronics",
    grade: "B+",
    gradedAt: "5 min ago",
    gradedBy: "Devra",
  },
  {
    bxid: "BX-2026-00145",
    name: "Sony WH-1000XM5",
    category: "Audio",
    grade: "A-",
    gradedAt: "8 min ago",
    gradedBy: "Jory",
  },
  {
    bxid: "BX-2026-00144",
    name: "Dyson V15 Detect",
    category: "Appliances",
    grade: "C",
    gradedAt: "12 min ago",
    gradedBy: "Devra",
  },
  {
    bxid: "BX-2026-00143",
    name: "Nintendo Switch OLED",
    category: "Gaming",
    grade: "B",
    gradedAt: "15 min ago",
    gradedBy: "Jory",
  },
  {
    bxid: "BX-2026-00142",
    name: 'iPad Pro 12.9"',
    category: "Electronics",
    grade: "A+",
    gradedAt: "20 min ago",
    gradedBy: "Devra",
  },
  {
    bxid: "BX-2026-00141",
    name: "Bose QuietComfort",
    category: "Audio",
    grade: "B-",
    gradedAt: "25 min ago",
    gradedBy: "Jory",
  },
  {
    bxid: "BX-2026-00140",
    name: "Dell XPS 15",
    category: "Electronics",
    grade: "A",
    gradedAt: "30 min ago",
    gradedBy: "Devra",
  },
];

/** The grades the filter chips offer; null is "All Grades". */
export const GRADE_FILTERS = ["A", "B", "C", "D"] as const;
export type GradeFilter = (typeof GRADE_FILTERS)[number] | null;

/**
 * The items that pass both tests, in list order. The search is plain,
 * case-insensitive substring matching on name or BXID, blanks included; the
 * grade filter matches one grade value exactly ("A" leaves out "A+" and "A-").
 */
export function filterItems(
  items: readonly ItemRecord[],
  search: string,
  grade: GradeFilter,
): ItemRecord[] {
  const needle = lowerCase(search);
  return items.filter(
    (item) =>
      (lowerCase(item.name).includes(needle) ||
        lowerCase(item.bxid).includes(needle)) &&
      (grade === null || item.grade === grade),
  );
}
