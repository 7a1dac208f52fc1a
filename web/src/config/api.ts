declare const __SORTIVO_API_ORIGIN__: string;

/** The default warehouse-management API endpoint (an https origin). */
export const API_ORIGIN: string = __SORTIVO_API_ORIGIN__;
