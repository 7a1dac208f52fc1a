import { ScreenHeader } from "../ui";

export function GradeItemScreen() {
  return (
    <ScreenHeader
      title="Grade Item"
      subtitle="Assign condition grades to inventory items"
    />
  );
}
