import { ScreenHeader } from "../ui";

export function ItemsScreen() {
  return (
    <ScreenHeader title="Items" subtitle="Browse and manage graded inventory" />
  );
}
