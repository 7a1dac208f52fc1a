// Shared widgets. Screens import from "../ui".
export { cn } from "./cn";
export {
  m,
  AnimatePresence,
  MotionProvider,
  scaleSpring,
  offsetSpring,
  defaultTween,
  easeInOutTween,
} from "./motion";
export { enterMotion, type EnterFrom } from "./enter";
export { PRESS_SCALES, type PressVariant } from "./press";
export { usePressFeedback } from "./usePressFeedback";
export {
  useSingleChoice,
  keyTarget,
  type ChoiceItemProps,
  type ChoiceRole,
} from "./singleChoice";
export { isCommitEnter } from "./keys";
export { useMediaQuery } from "./useMediaQuery";
export {
  PressButton,
  PressDiv,
  type PressButtonProps,
  type PressDivProps,
} from "./Pressable";
export {
  Button,
  type ButtonProps,
  type ButtonTone,
  type ButtonSize,
} from "./Button";
export { Card, cardClass, type CardProps, type CardPadding } from "./Card";
export {
  InnerTile,
  TintedTile,
  innerTileClass,
  accentText,
  type Accent,
  type InnerTileProps,
  type TintedTileProps,
} from "./Tile";
export {
  TextField,
  TextArea,
  fieldClass,
  type TextFieldProps,
} from "./TextField";
export {
  ChoiceChip,
  ChipTray,
  type ChipKind,
  type ChoiceChipProps,
} from "./ChoiceChip";
export {
  GradeBadge,
  type BadgeColors,
  type GradeBadgeProps,
} from "./GradeBadge";
export { ScreenHeader, type ScreenHeaderProps } from "./ScreenHeader";
export { ToggleSwitch, type ToggleSwitchProps } from "./ToggleSwitch";
export { StatCard, type StatCardProps } from "./StatCard";
export {
  BentoGrid,
  FeatureCard,
  type BentoGridProps,
  type FeatureCardProps,
} from "./Bento";
