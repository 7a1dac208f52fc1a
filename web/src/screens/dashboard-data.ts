import { Clock, ClipboardCheck, Package, Star } from "lucide-react";
import type { BadgeColors, StatCardProps } from "../ui";

/** One headline figure: a stat card without its position. */
export type StatRecord = Omit<StatCardProps, "index">;

export const STATS: readonly StatRecord[] = [
  {
    title: "Items Graded Today",
    value: "47",
    icon: ClipboardCheck,
    iconClassName: "text-bx-yellow",
    change: "+12%",
    positive: true,
  },
  {
    title: "Pending Items",
    value: "156",
    icon: Package,
    iconClassName: "text-accent-blue",
    change: "-8%",
    positive: true,
  },
  {
    title: "Avg Grade",
    value: "B+",
    icon: Star,
    iconClassName: "text-accent-green",
    change: "Stable",
    positive: true,
  },
  {
    title: "Processing Time",
    value: "2.4m",
    icon: Clock,
    iconClassName: "text-accent-purple",
    change: "-15%",
    positive: true,
  },
];

/**
 * The Dashboard's own list of latest grades; it is not the Items screen's
 * list, and its grades and categories differ from it on purpose.
 */
export interface RecentGrade {
  bxid: string;
  grade: string;
  category: string;
  time: string;
}

export const RECENT_GRADES: readonly RecentGrade[] = [
  {
    bxid: "BX-2026-00147",
    grade: "A",
    category: "Electronics",
    time: "2m ago",
  },
  {
    bxid: "BX-2026-00146",
    grade: "B+",
    category: "Appliances",
    time: "5m ago",
  },
  {
    bxid: "BX-2026-00145",
    grade: "C",
    category: "Electronics",
    time: "8m ago",
  },
  { bxid: "BX-2026-00144", grade: "A-", category: "Tools", time: "12m ago" },
  {
    bxid: "BX-2026-00143",
    grade: "B",
    category: "Electronics",
    time: "15m ago",
  },
];

/**
 * Badge colours of the recent grades list: by the first letter only, so
 * every A is green, every B yellow and anything else (C included) red.
 */
export function recentBadgeColors(grade: string): BadgeColors {
  if (grade.startsWith("A"))
    return { bg: "bg-accent-green/20", text: "text-accent-green" };
  if (grade.startsWith("B"))
    return { bg: "bg-bx-yellow/20", text: "text-bx-yellow" };
  return { bg: "bg-accent-red/20", text: "text-accent-red" };
}

/** One bar of the week's grade spread; `percent` is stored, not derived. */
export interface DistributionRow {
  grade: string;
  count: number;
  percent: number;
  /** Background class of the fill. */
  color: string;
}

export const DISTRIBUTION: readonly DistributionRow[] = [
  { grade: "A/A+", count: 23, percent: 35, color: "bg-accent-green" },
  { grade: "B/B+", count: 28, percent: 42, color: "bg-bx-yellow" },
  { grade: "C", count: 12, percent: 18, color: "bg-accent-blue" },
  { grade: "D/F", count: 3, percent: 5, color: "bg-accent-red" },
];
