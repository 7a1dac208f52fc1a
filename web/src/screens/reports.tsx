import {
  Calendar,
  ChartColumn,
  ChartPie,
  Download,
  TrendingUp,
  type LucideIcon,
} from "lucide-react";
import {
  Button,
  Card,
  PressButton,
  PressDiv,
  ScreenHeader,
  TintedTile,
  accentText,
  cardClass,
  cn,
  type Accent,
} from "../ui";

export interface ReportCardInfo {
  title: string;
  subtitle: string;
  accent: Accent;
  icon: LucideIcon;
  /** Stands in for the chart until reports are computed. */
  placeholderIcon: LucideIcon;
  exportLabel: string;
}

export const REPORT_CARDS: readonly ReportCardInfo[] = [
  {
    title: "Grading Summary",
    subtitle: "Weekly performance",
    accent: "green",
    icon: TrendingUp,
    placeholderIcon: ChartColumn,
    exportLabel: "Export CSV",
  },
  {
    title: "Grade Distribution",
    subtitle: "By category",
    accent: "yellow",
    icon: ChartPie,
    placeholderIcon: ChartPie,
    exportLabel: "Export PDF",
  },
  {
    title: "Technician Stats",
    subtitle: "Individual performance",
    accent: "blue",
    icon: ChartColumn,
    placeholderIcon: ChartColumn,
    exportLabel: "Export CSV",
  },
];

export const QUICK_EXPORTS = [
  "All Graded Items",
  "Today's Items",
  "Pending Review",
  "Grade A Items",
] as const;

/*
 * Nothing here has an action yet: no report is computed and nothing is
 * exported. Cards and buttons keep their full look and press feedback.
 */

function ReportCard({ info }: { info: ReportCardInfo }) {
  const { icon: Icon, placeholderIcon: Placeholder } = info;
  return (
    // The card only grows under the pointer; the export button's own scale
    // composes on top of it because it is a child transform.
    <PressDiv
      press="card"
      data-report-card={info.title}
      className={cn(cardClass, "cursor-pointer p-6")}
    >
      <div className="mb-4 flex items-center gap-3">
        <TintedTile accent={info.accent}>
          <Icon className={cn("size-5", accentText(info.accent))} />
        </TintedTile>
        <div>
          <h2 className="text-base font-medium text-text-primary">
            {info.title}
          </h2>
          <p className="text-xs text-text-muted">{info.subtitle}</p>
        </div>
      </div>
      <div
        data-chart-placeholder
        className="flex h-32 w-full items-center justify-center rounded-lg bg-bg-tertiary"
      >
        <Placeholder className="size-8 text-text-muted" />
      </div>
      <Button tone="secondary" block icon={Download} className="mt-4 px-0">
        {info.exportLabel}
      </Button>
    </PressDiv>
  );
}

export function ReportsScreen() {
  return (
    <div className="flex flex-col gap-6">
      <ScreenHeader
        title="Reports"
        subtitle="Analytics and export options"
        action={
          <div className="flex gap-2">
            <Button tone="outline" icon={Calendar}>
              Last 7 Days
            </Button>
          </div>
        }
      />

      <div
        data-report-grid
        className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:grid-cols-3"
      >
        {REPORT_CARDS.map((info) => (
          <ReportCard key={info.title} info={info} />
        ))}
      </div>

      <Card>
        <h2 className="mb-4 text-base font-medium text-text-primary">
          Quick Export
        </h2>
        <div
          data-quick-exports
          className="grid grid-cols-2 gap-3 md:grid-cols-4"
        >
          {QUICK_EXPORTS.map((label) => (
            <PressButton
              key={label}
              className="flex items-center justify-center gap-2 rounded-lg bg-bg-tertiary p-3 text-sm font-normal text-text-secondary hover:bg-border"
            >
              <Download className="size-4 shrink-0" />
              {label}
            </PressButton>
          ))}
        </div>
      </Card>
    </div>
  );
}
