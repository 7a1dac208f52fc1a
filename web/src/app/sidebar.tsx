import {
  createContext,
  useContext,
  useState,
  type Dispatch,
  type ReactNode,
  type SetStateAction,
} from "react";
import { Link, useLocation } from "react-router";
import { Menu, X } from "lucide-react";
import { AnimatePresence, cn, defaultTween, easeInOutTween, m } from "../ui";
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

/**
 * From 48rem: a column that opens on pointer enter and closes on leave. Its
 * stylesheet width is the open one, so it collapses as the page starts.
 */
export function DesktopSidebar({ className, children }: PanelProps) {
  const { open, setOpen, animate } = useSidebar();
  return (
    <m.div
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
    </m.div>
  );
}

/** Below 48rem: a top bar with the menu icon, and the full-screen drawer. */
export function MobileSidebar({ className, children }: PanelProps) {
  const { open, setOpen } = useSidebar();
  return (
    <div
      data-sidebar="topbar"
      className="flex h-10 w-full flex-row items-center justify-between bg-bg-secondary p-4 md:hidden"
    >
      <div className="z-20 flex w-full justify-end">
        <Menu
          data-sidebar="menu"
          className="cursor-pointer text-text-primary"
          onClick={() => setOpen((o) => !o)}
        />
      </div>
      <AnimatePresence>
        {open && (
          <m.div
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
            <X
              data-sidebar="close"
              className="absolute top-10 right-10 z-50 cursor-pointer text-text-primary"
              onClick={() => setOpen((o) => !o)}
            />
            {children}
          </m.div>
        )}
      </AnimatePresence>
    </div>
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
    <Link
      to={link.href}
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
  return (
    <div className={cn("flex items-center gap-1", className)}>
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
