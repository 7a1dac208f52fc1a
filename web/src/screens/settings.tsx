import { ScreenHeader } from "../ui";

export function SettingsScreen() {
  return <ScreenHeader title="Settings" subtitle="Manage your preferences" />;
}
