import { ScreenHeader } from "../ui";

export function ScanScreen() {
  return (
    <ScreenHeader
      title="Scan & Grade"
      subtitle="Scan barcode or enter BXID to grade"
    />
  );
}
