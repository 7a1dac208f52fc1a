import { useId, useState, type ReactNode } from "react";
import {
  Bell,
  Database,
  Palette,
  Save,
  User,
  type LucideIcon,
} from "lucide-react";
import { API_ORIGIN } from "../config/api";
import {
  Button,
  Card,
  ScreenHeader,
  TextField,
  ToggleSwitch,
  cn,
  useSingleChoice,
} from "../ui";

/** Values the fields hold each time the screen opens. */
export const DEFAULT_DISPLAY_NAME = "Devra";
export const DEFAULT_EMAIL = "devra@example.com";

/*
 * Nothing on this screen is stored or read elsewhere: the fields are
 * uncontrolled and the two switches are plain local state, so leaving the
 * screen (or reloading) starts everything afresh. "Save Changes" has no
 * action yet.
 */

function SettingsCard({
  icon: Icon,
  iconClassName,
  heading,
  headingId,
  children,
}: {
  icon: LucideIcon;
  iconClassName: string;
  heading: string;
  /** For a row that its heading names (the appearance tiles). */
  headingId?: string;
  children: ReactNode;
}) {
  return (
    <Card>
      <div className="mb-4 flex items-center gap-3">
        <Icon className={cn("size-5 shrink-0", iconClassName)} />
        <h2 id={headingId} className="text-base font-medium text-text-primary">
          {heading}
        </h2>
      </div>
      <div className="flex flex-col gap-4">{children}</div>
    </Card>
  );
}

function FieldRow({
  caption,
  defaultValue,
  type = "text",
  mono = false,
}: {
  caption: string;
  defaultValue: string;
  type?: "text" | "email";
  mono?: boolean;
}) {
  const id = useId();
  return (
    <div>
      <label htmlFor={id} className="mb-1 block text-sm text-text-secondary">
        {caption}
      </label>
      <TextField
        id={id}
        type={type}
        defaultValue={defaultValue}
        spellCheck={false}
        className={mono ? "font-mono text-sm" : "text-base"}
      />
    </div>
  );
}

function SwitchRow({
  name,
  explanation,
  checked,
  onCheckedChange,
}: {
  name: string;
  explanation: string;
  checked: boolean;
  onCheckedChange: (next: boolean) => void;
}) {
  const id = useId();
  return (
    <div className="flex items-center justify-between gap-4">
      <div>
        <p className="text-sm text-text-primary">{name}</p>
        <p id={`${id}-explanation`} className="text-xs text-text-muted">
          {explanation}
        </p>
      </div>
      <ToggleSwitch
        aria-label={name}
        aria-describedby={`${id}-explanation`}
        checked={checked}
        onCheckedChange={onCheckedChange}
      />
    </div>
  );
}

const APPEARANCES = [
  {
    name: "Dark",
    chosen: true,
    tile: "border-2 border-bx-yellow bg-bg-primary",
    swatch: "bg-bx-black",
  },
  {
    name: "Light",
    chosen: false,
    tile: "border border-border bg-bg-tertiary opacity-50",
    swatch: "bg-white",
  },
  {
    name: "System",
    chosen: false,
    tile: "border border-border bg-bg-tertiary opacity-50",
    swatch: "bg-linear-to-r from-bx-black to-white",
  },
] as const;

const APPEARANCE_NAMES = APPEARANCES.map((a) => a.name);
const CHOSEN_APPEARANCE = APPEARANCES.find((a) => a.chosen)!.name;

/**
 * Only the dark theme exists: the tiles are fixed and have no action. As a
 * radio group the arrows still walk all three; the other two are announced
 * unavailable, as they look.
 */
function AppearanceTiles({ labelledBy }: { labelledBy: string }) {
  const choice = useSingleChoice(
    APPEARANCE_NAMES,
    CHOSEN_APPEARANCE,
    () => {},
    { unavailable: (name) => name !== CHOSEN_APPEARANCE },
  );
  return (
    <div
      role="radiogroup"
      aria-labelledby={labelledBy}
      className="grid grid-cols-3 gap-3"
    >
      {APPEARANCES.map((a) => (
        <button
          key={a.name}
          type="button"
          {...choice(a.name)}
          className={cn(
            "flex flex-col items-center rounded-lg p-3 text-center",
            a.tile,
          )}
        >
          <span
            data-swatch
            className={cn("mb-2 block h-4 w-full rounded", a.swatch)}
          />
          <span
            className={cn(
              "text-xs",
              a.chosen ? "text-text-primary" : "text-text-muted",
            )}
          >
            {a.name}
          </span>
        </button>
      ))}
    </div>
  );
}

export function SettingsScreen() {
  const appearanceHeading = useId();
  const [pushNotifications, setPushNotifications] = useState(true);
  const [autoSave, setAutoSave] = useState(true);

  return (
    <div className="flex max-w-2xl flex-col gap-6">
      <ScreenHeader title="Settings" subtitle="Manage your preferences" />

      <SettingsCard
        icon={User}
        iconClassName="text-bx-yellow"
        heading="Profile"
      >
        <FieldRow caption="Display Name" defaultValue={DEFAULT_DISPLAY_NAME} />
        <FieldRow caption="Email" type="email" defaultValue={DEFAULT_EMAIL} />
      </SettingsCard>

      <SettingsCard
        icon={Bell}
        iconClassName="text-accent-blue"
        heading="Notifications"
      >
        <SwitchRow
          name="Push Notifications"
          explanation="Receive alerts for pending items"
          checked={pushNotifications}
          onCheckedChange={setPushNotifications}
        />
      </SettingsCard>

      <SettingsCard
        icon={Database}
        iconClassName="text-accent-green"
        heading="Data & Sync"
      >
        <SwitchRow
          name="Auto-Save Grades"
          explanation="Automatically save grades as you work"
          checked={autoSave}
          onCheckedChange={setAutoSave}
        />
        <FieldRow caption="API Endpoint" defaultValue={API_ORIGIN} mono />
      </SettingsCard>

      <SettingsCard
        icon={Palette}
        iconClassName="text-accent-purple"
        heading="Appearance"
        headingId={appearanceHeading}
      >
        <AppearanceTiles labelledBy={appearanceHeading} />
      </SettingsCard>

      <Button size="large" block icon={Save} iconClassName="size-5">
        Save Changes
      </Button>
    </div>
  );
}
