import { useState } from "react";
import { Outlet } from "react-router";
import { LOGOUT_ENTRY, NAV_ENTRIES } from "./nav";
import { Logo, SidebarBody, SidebarLink, SidebarProvider } from "./sidebar";
import { useHeadingFocusOnRouteChange } from "./routeFocus";

/** The layout route: sidebar (or top bar + drawer) and the main panel. */
export function Frame() {
  // The frame's only state; it survives screen changes, not reloads.
  const [open, setOpen] = useState(false);
  const main = useHeadingFocusOnRouteChange();
  return (
    <div className="flex min-h-screen w-full flex-col overflow-hidden bg-bg-primary md:flex-row">
      <SidebarProvider open={open} setOpen={setOpen} animate>
        <SidebarBody className="justify-between gap-10">
          {/* The padding holds the entries' focus rings inside the scroll
              box; the negative margin keeps everything where it was. */}
          <div className="-m-1 flex flex-1 flex-col overflow-x-hidden overflow-y-auto p-1">
            <Logo showText={open} />
            <div className="mt-8 flex flex-col gap-2">
              {NAV_ENTRIES.map((entry) => (
                <SidebarLink key={entry.href} link={entry} />
              ))}
            </div>
          </div>
          <div>
            <SidebarLink link={LOGOUT_ENTRY} iconClassName="text-accent-red" />
          </div>
        </SidebarBody>
      </SidebarProvider>
      <main ref={main} className="flex min-w-0 flex-1">
        <div className="min-h-screen w-full flex-1 rounded-tl-2xl border-t border-l border-border bg-bg-primary p-4 md:p-8">
          <Outlet />
        </div>
      </main>
    </div>
  );
}
