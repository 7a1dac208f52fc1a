import {
  createContext,
  useContext,
  useRef,
  useState,
  type Dispatch,
  type ReactNode,
  type SetStateAction,
} from "react";
import { Link, useLocation } from "react-router";
import { Menu, X } from "lucide-react";
import {
  AnimatePresence,
  cn,
  defaultTween,
  easeInOutTween,
  m,
  useMediaQuery,
} from "../ui";
import { isActive, type NavEntry } from "./nav";

interface SidebarState {
  open: boolean;
  setOpen: Dispatch<SetStateAction<boolean>>;
  animate: boolean;
}

const SidebarContext = createContext<SidebarState | undefined>(undefined);

export function useSidebar(): SidebarState {
  const ctx = useContext(SidebarContext);
  if (!ctx) throw new Error("useSidebar must be used within a SidebarProvider");
  return ctx;
}

export interface SidebarProviderProps {
  children: ReactNode;
  /** Controlled state; without it the provider keeps its own, closed. */
  open?: boolean;
  setOpen?: Dispatch<SetStateAction<boolean>>;
  animate?: boolean;
}

export function SidebarProvider({
  children,
  open: openProp,
  setOpen: setOpenProp,
  animate = true,
}: SidebarProviderProps) {
  const [openState, setOpenState] = useState(false);
  const open = openProp ?? openState;
  const setOpen = setOpenProp ?? setOpenState;
  return (
    <SidebarContext.Provider value={{ open, setOpen, animate }}>
      {children}
    </SidebarContext.Provider>
  );
}

export interface PanelProps {
  className?: string;
  children: ReactNode;
}

/** Both panels; each hides itself in the other layout. */
export function SidebarBody(props: PanelProps) {
  return (
    <>
      <DesktopSidebar {...props} />
      <MobileSidebar {...props} />
    </>
  );
}

/** The width from which the desktop sidebar replaces the top bar. */
const WIDE_LAYOUT = "(min-width: 48rem)";

/**
 * From 48rem: a column that opens on pointer enter and closes on leave. Its
 * stylesheet width is the open one, so it collapses as the page starts.
 */
export function DesktopSidebar({ className, children }: PanelProps) {
  const { open, setOpen, animate } = useSidebar();
  return (
    <m.nav
      aria-label="Main"
      data-sidebar="desktop"
      className={cn(
        "hidden w-[300px] shrink-0 flex-col border-r border-border bg-bg-secondary p-4 md:flex",
        className,
      )}
      animate={{ width: animate ? (open ? "300px" : "70px") : "300px" }}
      transition={defaultTween}
      onMouseEnter={() => setOpen(true)}
      onMouseLeave={() => setOpen(false)}
    >
      {children}
    </m.nav>
  );
}

/**
 * Below 48rem: a top bar with the menu button, and the full-screen drawer.
 * The drawer exists only in this layout, so opening the desktop sidebar does
 * not build a hidden second navigation.
 */
export function MobileSidebar({ className, children }: PanelProps) {
  const { open, setOpen } = useSidebar();
  const wide = useMediaQuery(WIDE_LAYOUT);
  const menu = useRef<HTMLButtonElement>(null);
  const close = () => {
    // The close button goes with the drawer; keep the focus in the bar.
    const inDrawer = document.activeElement?.closest('[data-sidebar="drawer"]');
    setOpen((o) => !o);
    if (inDrawer) menu.current?.focus();
  };
  return (
    <header
      data-sidebar="topbar"
      className="flex h-10 w-full flex-row items-center justify-between bg-bg-secondary p-4 md:hidden"
    >
      <div className="z-20 flex w-full justify-end">
        <button
          ref={menu}
          type="button"
          data-sidebar="menu"
          aria-label="Menu"
          aria-expanded={open && !wide}
          className="cursor-pointer text-text-primary"
          onClick={() => setOpen((o) => !o)}
        >
          <Menu aria-hidden />
        </button>
      </div>
      <AnimatePresence>
        {open && !wide && (
          <m.nav
            aria-label="Main"
            data-sidebar="drawer"
            initial={{ x: "-100%", opacity: 0 }}
            animate={{ x: 0, opacity: 1 }}
            exit={{ x: "-100%", opacity: 0 }}
            transition={easeInOutTween}
            className={cn(
              "fixed inset-0 z-[100] flex h-full w-full flex-col justify-between bg-bg-secondary p-10",
              className,
            )}
          >
            <button
              type="button"
              data-sidebar="close"
              aria-label="Close menu"
              className="absolute top-10 right-10 z-50 cursor-pointer text-text-primary"
              onClick={close}
            >
              <X aria-hidden />
            </button>
            {children}
          </m.nav>
        )}
      </AnimatePresence>
    </header>
  );
}

export interface SidebarLinkProps {
  link: NavEntry;
  className?: string;
  /** Icon colour that holds in every state (Logout's red). */
  iconClassName?: string;
}

/**
 * A navigation entry. Following it pushes a history entry, or replaces the
 * current one when the location would not change (react-router's Link).
 */
export function SidebarLink({
  link,
  className,
  iconClassName,
}: SidebarLinkProps) {
  const { open, animate } = useSidebar();
  const { pathname } = useLocation();
  const active = isActive(pathname, link.href);
  const Icon = link.icon;
  return (
    // The label leaves the layout while the sidebar is closed, so the link
    // carries its name itself.
    <Link
      to={link.href}
      aria-label={link.label}
      aria-current={active ? "page" : undefined}
      data-active={active || undefined}
      className={cn(
        "group/link flex items-center justify-start gap-2 rounded-lg px-3 py-2 transition-all",
        active
          ? "bg-bx-yellow text-bx-black"
          : "text-text-secondary hover:bg-bg-tertiary hover:text-text-primary",
        className,
      )}
    >
      <Icon
        aria-hidden
        className={cn(
          "size-5 shrink-0",
          active
            ? "text-bx-black"
            : "text-text-secondary group-hover/link:text-text-primary",
          iconClassName,
        )}
      />
      <m.span
        className="inline-block text-sm whitespace-pre"
        animate={{
          display: animate ? (open ? "inline-block" : "none") : "inline-block",
          opacity: animate ? (open ? 1 : 0) : 1,
        }}
        transition={defaultTween}
      >
        {link.label}
      </m.span>
    </Link>
  );
}

export interface LogoProps {
  /** Whether the wordmark may show; it also needs the sidebar open. */
  showText?: boolean;
  className?: string;
  textClassName?: string;
}

/** The emblem, and while open the wordmark that completes the name. */
export function Logo({ showText = true, className, textClassName }: LogoProps) {
  const { open } = useSidebar();
  // Emblem and wordmark read as one name, whether the wordmark shows or not.
  return (
    <div
      role="img"
      aria-label="Sortivo"
      className={cn("flex items-center gap-1", className)}
    >
      <img
        src="/logo-s.jpg"
        alt="S"
        className="size-8 shrink-0 rounded-full object-cover"
      />
      {showText && open && (
        <span
          className={cn(
            "text-xl font-bold whitespace-pre text-bx-yellow",
            textClassName,
          )}
        >
          ortivo
        </span>
      )}
    </div>
  );
}
