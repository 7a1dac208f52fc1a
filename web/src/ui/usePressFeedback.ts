import {
  useCallback,
  useEffect,
  useRef,
  useState,
  type FocusEvent,
  type KeyboardEvent,
  type PointerEvent,
} from "react";
import {
  REST,
  pressReducer,
  targetScale,
  type PressEvent,
  type PressState,
  type PressVariant,
} from "./press";
import { scaleSpring } from "./motion";

export interface PressHandlers<E extends Element> {
  onPointerEnter: (e: PointerEvent<E>) => void;
  onPointerLeave: (e: PointerEvent<E>) => void;
  onPointerDown: (e: PointerEvent<E>) => void;
  onKeyDown: (e: KeyboardEvent<E>) => void;
  onKeyUp: (e: KeyboardEvent<E>) => void;
  onBlur: (e: FocusEvent<E>) => void;
}

export interface PressFeedback<E extends Element> {
  /** Spread onto the element (merge with your own handlers first). */
  handlers: PressHandlers<E>;
  /** The scale to animate to, for an `m.*` element's `animate`. */
  scale: number;
  transition: typeof scaleSpring;
  state: PressState;
}

/**
 * Tracks hover and press for one element and yields the scale its variant
 * asks for. The release is watched on the window, so a press ends wherever
 * the pointer is let go.
 */
export function usePressFeedback<E extends Element = HTMLElement>(
  variant: PressVariant,
  disabled = false,
): PressFeedback<E> {
  const [state, setState] = useState<PressState>(REST);
  const disabledRef = useRef(disabled);
  disabledRef.current = disabled;

  const send = useCallback((event: PressEvent) => {
    setState((s) => pressReducer(s, event, disabledRef.current));
  }, []);

  useEffect(() => {
    if (disabled) send({ type: "disable" });
  }, [disabled, send]);

  const pointerPressed = state.pressedBy === "pointer";
  useEffect(() => {
    if (!pointerPressed) return;
    const up = () => send({ type: "pointerup" });
    const cancel = () => send({ type: "pointercancel" });
    window.addEventListener("pointerup", up);
    window.addEventListener("pointercancel", cancel);
    return () => {
      window.removeEventListener("pointerup", up);
      window.removeEventListener("pointercancel", cancel);
    };
  }, [pointerPressed, send]);

  const handlers: PressHandlers<E> = {
    onPointerEnter: (e) =>
      send({ type: "pointerenter", pointerType: e.pointerType }),
    onPointerLeave: () => send({ type: "pointerleave" }),
    onPointerDown: (e) =>
      send({
        type: "pointerdown",
        pointerType: e.pointerType,
        button: e.button,
        isPrimary: e.isPrimary,
      }),
    onKeyDown: (e) => send({ type: "keydown", key: e.key }),
    onKeyUp: (e) => send({ type: "keyup", key: e.key }),
    onBlur: () => send({ type: "blur" }),
  };

  return {
    handlers,
    scale: targetScale(variant, state),
    transition: scaleSpring,
    state,
  };
}
