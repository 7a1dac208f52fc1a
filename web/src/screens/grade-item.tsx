import { useId, useRef, useState, type KeyboardEvent } from "react";
import { useLocation } from "react-router";
import { Camera, Check, Search, X } from "lucide-react";
import {
  Button,
  Card,
  ChoiceChip,
  PressButton,
  ScreenHeader,
  TextArea,
  TextField,
  cardClass,
  cn,
  enterMotion,
  isCommitEnter,
  m,
  useSingleChoice,
} from "../ui";
import {
  BXID_PLACEHOLDER,
  CONDITION_CRITERIA,
  GRADE_SCALE,
  answerCriterion,
  bxidFromQuery,
  findGrade,
  gradingRecord,
  isLookupText,
  lookedUpBxid,
  type ConditionAnswers,
  type ConditionCriterion,
  type CriterionId,
  type GradeValue,
} from "../grading";

interface LookedUpItem {
  bxid: string;
  name: string;
  category: string;
  supplier: string;
}

// Every lookup yields this item for now; only the BXID changes.
const SAMPLE_ITEM = {
  name: "Samsung Galaxy S23 Ultra 256GB",
  category: "Electronics > Phones",
  supplier: "RiviVuzizuvidud",
} as const;

const sectionHeading = "text-sm font-medium text-text-secondary";

// Transform stays out of the transition: the press scale is driven by the
// spring frame by frame, and a stylesheet transition would drag behind it.
const gradeButtonBase =
  "flex flex-col items-center justify-center rounded-xl p-3 text-center transition-[color,background-color,box-shadow] duration-150 ease-[cubic-bezier(0.4,0,0.2,1)]";

export function GradeItemScreen() {
  const location = useLocation();
  // Read once on opening; later address changes leave the screen alone.
  const [lookupText, setLookupText] = useState(() =>
    bxidFromQuery(location.search),
  );
  const [item, setItem] = useState<LookedUpItem | null>(null);
  const [answers, setAnswers] = useState<ConditionAnswers>({});
  const [grade, setGrade] = useState<GradeValue | null>(null);
  const [notes, setNotes] = useState("");
  const lookupField = useRef<HTMLInputElement>(null);
  const ids = useId();

  const lookup = (text: string) => {
    if (!isLookupText(text)) return;
    setItem({ bxid: lookedUpBxid(text), ...SAMPLE_ITEM });
  };

  const onLookupKey = (e: KeyboardEvent<HTMLInputElement>) => {
    // The field's own value: the latest keystroke, whatever has rendered.
    if (isCommitEnter(e)) lookup(e.currentTarget.value);
  };

  const answer = (id: CriterionId, option: string) =>
    setAnswers((a) => answerCriterion(a, id, option));

  const gradeChoice = useSingleChoice(
    GRADE_SCALE.map((g) => g.value),
    grade,
    setGrade,
  );

  // The card and its focused button go away: the lookup field takes the
  // focus, so a scanner's next BXID lands there. Text kept by Cancel is
  // selected, so that the scan replaces it instead of adding to it.
  const readyForNext = () => {
    lookupField.current?.focus();
    lookupField.current?.select();
  };

  const save = () => {
    if (!item || !grade) return;
    console.log(gradingRecord(item.bxid, grade, answers, notes));
    setItem(null);
    setLookupText("");
    setAnswers({});
    setGrade(null);
    setNotes("");
    readyForNext();
  };

  const cancel = () => {
    setItem(null);
    readyForNext();
  };

  const description = grade ? findGrade(grade)?.description : undefined;
  const descriptionId = `${ids}-description`;

  return (
    <div className="flex max-w-4xl flex-col gap-6">
      <ScreenHeader
        title="Grade Item"
        subtitle="Assign condition grades to inventory items"
      />

      <Card>
        <label
          htmlFor="grade-lookup"
          className={cn("mb-2 block", sectionHeading)}
        >
          Enter BXID or scan barcode
        </label>
        <div className="flex gap-2">
          <TextField
            ref={lookupField}
            id="grade-lookup"
            leadingIcon={Search}
            wrapperClassName="min-w-0 flex-1"
            className="py-3 pr-4 pl-10"
            placeholder={BXID_PLACEHOLDER}
            value={lookupText}
            onChange={(e) => setLookupText(e.target.value)}
            onKeyDown={onLookupKey}
          />
          <Button size="large" onClick={() => lookup(lookupText)}>
            Lookup
          </Button>
        </div>
      </Card>

      {item && (
        <m.div
          {...enterMotion({ y: 20 })}
          data-testid="item-card"
          className={cn(cardClass, "flex flex-col gap-6 p-6")}
        >
          <div className="flex items-start justify-between gap-4">
            <div className="min-w-0">
              <p
                data-testid="item-bxid"
                className="font-mono text-sm break-all whitespace-pre-wrap text-bx-yellow"
              >
                {item.bxid}
              </p>
              <h2 className="mt-1 text-xl font-semibold text-text-primary">
                {item.name}
              </h2>
              <p className="text-sm text-text-muted">{item.category}</p>
              <p className="mt-1 text-xs text-text-muted">
                Supplier: {item.supplier}
              </p>
            </div>
            <PressButton
              press="icon"
              aria-label="Camera"
              className="shrink-0 rounded-lg bg-bg-tertiary p-3"
            >
              <Camera className="size-5 text-text-secondary" />
            </PressButton>
          </div>

          <section className="flex flex-col gap-4">
            <h3 className={sectionHeading}>Condition Assessment</h3>
            {CONDITION_CRITERIA.map((criterion) => (
              <CriterionChips
                key={criterion.id}
                criterion={criterion}
                answer={answers[criterion.id]}
                onAnswer={(option) => answer(criterion.id, option)}
              />
            ))}
          </section>

          <section className="flex flex-col gap-4">
            <h3 id={`${ids}-grade`} className={sectionHeading}>
              Assign Grade
            </h3>
            <div
              role="radiogroup"
              aria-labelledby={`${ids}-grade`}
              data-testid="grade-grid"
              className="grid grid-cols-3 gap-2 md:grid-cols-5"
            >
              {GRADE_SCALE.map((entry) => {
                const chosen = entry.value === grade;
                return (
                  <PressButton
                    key={entry.value}
                    {...gradeChoice(entry.value)}
                    aria-describedby={
                      chosen && description ? descriptionId : undefined
                    }
                    data-grade={entry.value}
                    onClick={() => setGrade(entry.value)}
                    className={cn(
                      gradeButtonBase,
                      chosen
                        ? [
                            entry.color,
                            "text-bx-black ring-2 ring-bx-yellow ring-offset-2 ring-offset-bg-card",
                          ]
                        : "bg-bg-tertiary text-text-secondary hover:bg-border",
                    )}
                  >
                    <span className="text-lg font-bold">{entry.value}</span>
                    <span className="text-xs opacity-80">{entry.label}</span>
                  </PressButton>
                );
              })}
            </div>
            {description && (
              <p
                id={descriptionId}
                data-testid="grade-description"
                className="text-xs text-text-muted"
              >
                {description}
              </p>
            )}
          </section>

          <div>
            <label
              htmlFor="grade-notes"
              className={cn("mb-2 block", sectionHeading)}
            >
              Notes
            </label>
            <TextArea
              id="grade-notes"
              rows={3}
              className="resize-none px-4 py-3"
              placeholder="Additional observations..."
              value={notes}
              onChange={(e) => setNotes(e.target.value)}
            />
          </div>

          <div className="flex gap-3 border-t border-border pt-4">
            <Button
              size="large"
              icon={Check}
              disabled={grade === null}
              className="flex-1 disabled:cursor-not-allowed"
              onClick={save}
            >
              Save Grade
            </Button>
            <Button tone="secondary" size="large" icon={X} onClick={cancel}>
              Cancel
            </Button>
          </div>
        </m.div>
      )}
    </div>
  );
}

/** A criterion's caption and its answers as one radio group. */
function CriterionChips({
  criterion,
  answer,
  onAnswer,
}: {
  criterion: ConditionCriterion;
  answer: string | undefined;
  onAnswer: (option: string) => void;
}) {
  const captionId = useId();
  const choice = useSingleChoice(criterion.options, answer, onAnswer);
  return (
    <div data-criterion={criterion.id}>
      <p id={captionId} className="mb-2 text-xs text-text-muted">
        {criterion.label}
      </p>
      <div
        role="radiogroup"
        aria-labelledby={captionId}
        className="flex flex-wrap gap-2"
      >
        {criterion.options.map((option) => (
          <ChoiceChip
            key={option}
            kind="condition"
            {...choice(option)}
            selected={answer === option}
            onClick={() => onAnswer(option)}
          >
            {option}
          </ChoiceChip>
        ))}
      </div>
    </div>
  );
}
