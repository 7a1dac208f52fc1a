import { ScreenHeader } from "../ui";

export function ReportsScreen() {
  return (
    <ScreenHeader title="Reports" subtitle="Analytics and export options" />
  );
}
