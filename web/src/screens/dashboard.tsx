import {
  ClipboardCheck,
  Clock,
  Package,
  Star,
  TrendingUp,
  TriangleAlert,
  type LucideIcon,
} from "lucide-react";
import {
  BentoGrid,
  Button,
  FeatureCard,
  GradeBadge,
  InnerTile,
  PressButton,
  ScreenHeader,
  StatCard,
  TintedTile,
  accentText,
  cn,
  innerTileClass,
  type Accent,
} from "../ui";
import {
  DISTRIBUTION,
  RECENT_GRADES,
  STATS,
  recentBadgeColors,
} from "./dashboard-data";

/** Overview of grading activity; fixed sample figures, no state. */
export function DashboardScreen() {
  return (
    <div className="flex flex-col gap-6">
      <ScreenHeader
        title="Dashboard"
        subtitle="Inventory grading overview"
        action={<Button icon={ClipboardCheck}>Grade New Item</Button>}
      />

      <div
        className="grid grid-cols-2 gap-4 md:grid-cols-4"
        data-testid="stats"
      >
        {STATS.map((stat, i) => (
          <StatCard key={stat.title} {...stat} index={i} />
        ))}
      </div>

      <BentoGrid className="md:auto-rows-[20rem]">
        <FeatureCard
          className="md:col-span-2"
          header={<RecentGrades />}
          icon={<ClipboardCheck className="size-4 text-bx-yellow" />}
          title="Recent Grades"
          description="Latest items processed through the grading system"
        />
        <FeatureCard
          headerClassName="justify-center"
          header={<Distribution />}
          icon={<TrendingUp className="size-4 text-accent-blue" />}
          title="Grade Distribution"
          description="Breakdown of grades assigned this week"
        />
        <FeatureCard
          header={<AttentionNotices />}
          icon={<TriangleAlert className="size-4 text-accent-red" />}
          title="Attention Required"
          description="Items needing manual review"
        />
        <FeatureCard
          header={<QuickActions />}
          icon={<Star className="size-4 text-accent-purple" />}
          title="Quick Actions"
          description="Common grading operations"
        />
      </BentoGrid>
    </div>
  );
}

function RecentGrades() {
  return (
    <div className="flex flex-col gap-2" data-testid="recent-grades">
      {RECENT_GRADES.map((r) => (
        <InnerTile key={r.bxid} data-bxid={r.bxid}>
          <div className="flex items-center gap-2">
            <span className="font-mono text-xs text-bx-yellow">{r.bxid}</span>
            <span className="text-xs text-text-muted">{r.category}</span>
          </div>
          <div className="flex items-center gap-2">
            <GradeBadge
              data-badge
              grade={r.grade}
              colors={recentBadgeColors(r.grade)}
            />
            <span className="text-xs text-text-muted">{r.time}</span>
          </div>
        </InnerTile>
      ))}
    </div>
  );
}

function Distribution() {
  return (
    <div className="flex flex-col gap-2" data-testid="distribution">
      {DISTRIBUTION.map((row) => (
        <div key={row.grade}>
          <div className="flex items-center justify-between">
            <span className="text-xs text-text-secondary">{row.grade}</span>
            <span className="text-xs text-text-muted">{row.count} items</span>
          </div>
          <div className="mt-1 h-2 overflow-hidden rounded-full bg-bg-tertiary">
            <div
              className={cn("h-full rounded-full", row.color)}
              style={{ width: `${row.percent}%` }}
            />
          </div>
        </div>
      ))}
    </div>
  );
}

const NOTICES: readonly {
  accent: Accent;
  icon: LucideIcon;
  title: string;
  detail: string;
}[] = [
  {
    accent: "red",
    icon: TriangleAlert,
    title: "3 items need review",
    detail: "Unclear condition",
  },
  {
    accent: "yellow",
    icon: Clock,
    title: "5 items aging",
    detail: "Pending >24h",
  },
];

function AttentionNotices() {
  return (
    <div className="flex flex-col gap-2">
      {NOTICES.map(({ accent, icon: Icon, title, detail }) => (
        <TintedTile
          key={title}
          accent={accent}
          notice
          className="flex items-center gap-2"
        >
          <Icon className={cn("size-4 shrink-0", accentText(accent))} />
          <div className="text-xs">
            <p className="text-text-primary">{title}</p>
            <p className="text-text-muted">{detail}</p>
          </div>
        </TintedTile>
      ))}
    </div>
  );
}

const QUICK_ACTIONS: readonly {
  icon: LucideIcon;
  iconClassName: string;
  label: string;
}[] = [
  { icon: Package, iconClassName: "text-accent-blue", label: "Bulk Grade" },
  {
    icon: ClipboardCheck,
    iconClassName: "text-accent-green",
    label: "Export CSV",
  },
];

function QuickActions() {
  return (
    <div className="grid flex-1 grid-cols-2 gap-2">
      {QUICK_ACTIONS.map(({ icon: Icon, iconClassName, label }) => (
        <PressButton
          key={label}
          className={cn(
            innerTileClass,
            "flex flex-col items-start justify-center p-3 text-left hover:bg-border",
          )}
        >
          <Icon className={cn("mb-2 size-5", iconClassName)} />
          <span className="text-xs font-medium text-text-primary">{label}</span>
        </PressButton>
      ))}
    </div>
  );
}
