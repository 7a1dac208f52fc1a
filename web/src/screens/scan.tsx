import { useEffect, useId, useRef, useState, type KeyboardEvent } from "react";
import { Camera, Check, Keyboard, Scan } from "lucide-react";
import {
  Button,
  Card,
  ChipTray,
  ChoiceChip,
  PressButton,
  ScreenHeader,
  TextField,
  cn,
  enterMotion,
  innerTileClass,
  isCommitEnter,
  m,
  useSingleChoice,
} from "../ui";
import {
  BXID_PLACEHOLDER,
  addRecentScan,
  gradeAddress,
  isScanText,
  loadPage,
} from "../grading";

type Mode = "manual" | "camera";

const MODES: readonly { mode: Mode; label: string; icon: typeof Camera }[] = [
  { mode: "manual", label: "Manual Entry", icon: Keyboard },
  { mode: "camera", label: "Camera Scan", icon: Camera },
];

export function ScanScreen() {
  const [mode, setMode] = useState<Mode>("manual");
  const [scanText, setScanText] = useState("");
  const [recent, setRecent] = useState<string[]>([]);
  const field = useRef<HTMLInputElement>(null);
  const ids = useId();
  const modeChoice = useSingleChoice(
    MODES.map((x) => x.mode),
    mode,
    setMode,
    { role: "tab" },
  );

  // A scanner types into whatever has the focus: give it the field on
  // opening and whenever the manual panel comes back.
  useEffect(() => {
    if (mode === "manual") field.current?.focus();
  }, [mode]);

  const submit = (text: string) => {
    if (!isScanText(text)) return;
    setRecent((list) => addRecentScan(list, text));
    setScanText("");
    loadPage(gradeAddress(text));
  };

  const onFieldKey = (e: KeyboardEvent<HTMLInputElement>) => {
    // The field's own value, so a scanner's Enter right after its last
    // character never submits a stale text.
    if (isCommitEnter(e)) submit(e.currentTarget.value);
  };

  return (
    <div className="flex max-w-2xl flex-col gap-6">
      <ScreenHeader
        title="Scan & Grade"
        subtitle="Scan barcode or enter BXID to grade"
      />

      <ChipTray className="self-start" role="tablist" aria-label="Mode">
        {MODES.map((x) => (
          <ChoiceChip
            key={x.mode}
            kind="tab"
            icon={x.icon}
            id={`${ids}-${x.mode}`}
            aria-controls={`${ids}-panel`}
            {...modeChoice(x.mode)}
            selected={mode === x.mode}
            onClick={() => setMode(x.mode)}
          >
            {x.label}
          </ChoiceChip>
        ))}
      </ChipTray>

      <Card
        padding="entry"
        id={`${ids}-panel`}
        role="tabpanel"
        aria-labelledby={`${ids}-${mode}`}
        className="flex flex-col gap-4"
      >
        {mode === "manual" ? (
          <>
            <div className="self-center rounded-full bg-bg-tertiary p-6">
              <Scan className="size-12 text-bx-yellow" />
            </div>
            <p
              id={`${ids}-hint`}
              className="text-center text-sm text-text-secondary"
            >
              Scan with barcode scanner or type BXID below
            </p>
            <TextField
              ref={field}
              aria-label="BXID"
              aria-describedby={`${ids}-hint`}
              data-testid="scan-field"
              className="rounded-xl border-2 p-4 text-center font-mono text-xl"
              placeholder={BXID_PLACEHOLDER}
              value={scanText}
              onChange={(e) => setScanText(e.target.value)}
              onKeyDown={onFieldKey}
            />
            <Button
              size="large"
              block
              icon={Check}
              iconClassName="size-5"
              disabled={!isScanText(scanText)}
              onClick={() => submit(scanText)}
            >
              Grade Item
            </Button>
          </>
        ) : (
          <>
            <div
              data-testid="camera-panel"
              className="flex aspect-video flex-col items-center justify-center rounded-xl border-2 border-dashed border-border bg-bg-primary"
            >
              <Camera className="mb-2 size-12 text-text-muted" />
              <p className="text-sm text-text-muted">Camera access required</p>
              <p className="mt-1 text-xs text-text-muted">
                Click to enable camera
              </p>
            </div>
            <p className="text-center text-xs text-text-secondary">
              Position the barcode within the frame
            </p>
          </>
        )}
      </Card>

      {recent.length > 0 && (
        <Card padding="compact" data-testid="recent-scans">
          <h2 className="mb-3 text-sm font-medium text-text-secondary">
            Recent Scans
          </h2>
          <div className="flex flex-col gap-2">
            {recent.map((text, i) => (
              // A row is its text at its place: a shifted entry is a new row.
              <m.div
                key={`${i}:${text}`}
                {...enterMotion({ x: -10 })}
                className={cn(
                  innerTileClass,
                  "flex items-center justify-between gap-2 p-2",
                )}
              >
                <span className="min-w-0 font-mono text-sm break-all whitespace-pre-wrap text-bx-yellow">
                  {text}
                </span>
                <PressButton
                  press="icon"
                  aria-label={`Re-scan ${text}`}
                  className="shrink-0 text-xs text-text-secondary hover:text-text-primary"
                  onClick={() => submit(text)}
                >
                  Re-scan
                </PressButton>
              </m.div>
            ))}
          </div>
        </Card>
      )}
    </div>
  );
}
