#ifndef _Base_Macro_HeaderFile
#define _Base_Macro_HeaderFile

// Every library of the kit is built with hidden visibility; what a library
// offers to others is marked with VELTO_EXPORT, so its public surface is a
// deliberate list rather than everything it happens to define.
#define VELTO_EXPORT __attribute__((visibility("default")))
#define VELTO_HIDDEN __attribute__((visibility("hidden")))

#endif
