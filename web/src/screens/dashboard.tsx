import { ScreenHeader } from "../ui";

export function DashboardScreen() {
  return (
    <ScreenHeader title="Dashboard" subtitle="Inventory grading overview" />
  );
}
