import {
  ChartColumn,
  ClipboardCheck,
  LayoutDashboard,
  LogOut,
  Package,
  ScanLine,
  Settings,
  type LucideIcon,
} from "lucide-react";

export interface NavEntry {
  label: string;
  href: string;
  icon: LucideIcon;
}

export const NAV_ENTRIES: readonly NavEntry[] = [
  { label: "Dashboard", href: "/", icon: LayoutDashboard },
  { label: "Grade Item", href: "/grade", icon: ClipboardCheck },
  { label: "Scan & Grade", href: "/scan", icon: ScanLine },
  { label: "Items", href: "/items", icon: Package },
  { label: "Reports", href: "/reports", icon: ChartColumn },
  { label: "Settings", href: "/settings", icon: Settings },
];

/** Leads to a path with no route, which empties the page. */
export const LOGOUT_ENTRY: NavEntry = {
  label: "Logout",
  href: "/logout",
  icon: LogOut,
};

/**
 * An entry is active only when the location's path equals its href exactly:
 * no case folding, no trailing-slash tolerance (unlike route matching), so
 * "/Grade" shows the Grade Item screen yet highlights nothing.
 */
export function isActive(pathname: string, href: string): boolean {
  return pathname === href;
}
