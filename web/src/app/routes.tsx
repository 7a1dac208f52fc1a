import { Route, Routes } from "react-router";
import { DashboardScreen } from "../screens/dashboard";
import { GradeItemScreen } from "../screens/grade-item";
import { ItemsScreen } from "../screens/items";
import { ReportsScreen } from "../screens/reports";
import { ScanScreen } from "../screens/scan";
import { SettingsScreen } from "../screens/settings";
import { Frame } from "./Frame";

/**
 * The route table. Matching (case-insensitive, trailing slash ignored,
 * segments percent-decoded, whole path only) is react-router's own. Nothing
 * matches "/logout": Routes then renders null, frame included, and warns
 * `No routes matched location "…" ` on the console.
 */
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" element={<Frame />}>
        <Route index element={<DashboardScreen />} />
        <Route path="grade" element={<GradeItemScreen />} />
        <Route path="scan" element={<ScanScreen />} />
        <Route path="items" element={<ItemsScreen />} />
        <Route path="reports" element={<ReportsScreen />} />
        <Route path="settings" element={<SettingsScreen />} />
      </Route>
    </Routes>
  );
}
