import { StrictMode, useState } from "react";
import { createRoot } from "react-dom/client";
import { Camera, ClipboardCheck, Package, Search } from "lucide-react";
import {
  BentoGrid,
  Button,
  Card,
  ChipTray,
  ChoiceChip,
  FeatureCard,
  GradeBadge,
  MotionProvider,
  PressButton,
  PressDiv,
  ScreenHeader,
  StatCard,
  TextField,
  TintedTile,
  ToggleSwitch,
} from "../../src/ui";
import "./gallery.css";

function Toggles() {
  const [a, setA] = useState(false);
  const [b, setB] = useState(true);
  return (
    <div className="flex gap-4">
      <ToggleSwitch
        id="toggle-off"
        aria-label="off"
        checked={a}
        onCheckedChange={setA}
      />
      <ToggleSwitch
        id="toggle-on"
        aria-label="on"
        checked={b}
        onCheckedChange={setB}
      />
    </div>
  );
}

function Chips() {
  const [chosen, setChosen] = useState("A");
  return (
    <div className="flex gap-2">
      {["A", "B"].map((g) => (
        <ChoiceChip
          key={g}
          id={`chip-${g}`}
          kind="condition"
          selected={chosen === g}
          onClick={() => setChosen(g)}
        >
          {g}
        </ChoiceChip>
      ))}
      <ChoiceChip id="chip-filter" kind="filter" selected={false}>
        All Grades
      </ChoiceChip>
      <ChipTray>
        <ChoiceChip id="tab-on" kind="tab" selected icon={Camera}>
          On
        </ChoiceChip>
        <ChoiceChip id="tab-off" kind="tab" selected={false} icon={Camera}>
          Off
        </ChoiceChip>
      </ChipTray>
    </div>
  );
}

function Gallery() {
  const [clicks, setClicks] = useState(0);
  return (
    <div className="flex flex-col gap-6 p-8">
      <ScreenHeader
        title="Gallery"
        subtitle="Shared widgets"
        action={
          <Button
            id="primary"
            icon={ClipboardCheck}
            onClick={() => setClicks((c) => c + 1)}
          >
            Primary
          </Button>
        }
      />
      <output id="clicks">{clicks}</output>
      <div className="flex items-center gap-4">
        <Button id="disabled" size="large" disabled>
          Disabled
        </Button>
        <Button id="secondary" tone="secondary">
          Secondary
        </Button>
        <Button id="outline" tone="outline">
          Outline
        </Button>
        <PressButton
          id="icon"
          press="icon"
          className="rounded-lg bg-bg-tertiary p-3"
        >
          <Camera className="size-5" />
        </PressButton>
        <PressButton id="none" press="none" className="p-3">
          none
        </PressButton>
      </div>
      <PressDiv
        id="card-press"
        className="w-64 rounded-xl border border-border bg-bg-card p-6"
      >
        <Button id="nested" block>
          Nested
        </Button>
      </PressDiv>
      <Card id="card">standard card</Card>
      <TextField id="field" placeholder="Plain" />
      <TextField id="search" leadingIcon={Search} placeholder="Search" />
      <Toggles />
      <Chips />
      <TintedTile id="tint" accent="red" notice>
        notice
      </TintedTile>
      <GradeBadge
        id="badge"
        grade="A"
        colors={{ bg: "bg-accent-green/20", text: "text-accent-green" }}
      />
      <div className="grid grid-cols-4 gap-4">
        {[0, 1, 2, 3].map((i) => (
          <div key={i} id={`stat-${i}`}>
            <StatCard
              title="Stat"
              value="1"
              icon={Package}
              iconClassName="text-accent-blue"
              change="+1%"
              positive={i !== 3}
              index={i}
            />
          </div>
        ))}
      </div>
      <BentoGrid className="md:auto-rows-[20rem]">
        <FeatureCard
          className="md:col-span-2"
          header={<div id="feature-header" />}
          icon={<ClipboardCheck className="size-4 text-bx-yellow" />}
          title="Feature"
          description="Description"
        />
        <FeatureCard
          header={null}
          icon={null}
          title="Two"
          description="Second"
        />
        <FeatureCard
          header={null}
          icon={null}
          title="Three"
          description="Third"
        />
      </BentoGrid>
    </div>
  );
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <MotionProvider>
      <Gallery />
    </MotionProvider>
  </StrictMode>,
);
