#ifndef _UZQuickOcc_Macro_HeaderFile
#define _UZQuickOcc_Macro_HeaderFile

// The Qt Quick library is built with hidden visibility like the kit; what it
// offers to the desktop program and its tests is marked here.
#define UZQUICK_EXPORT __attribute__((visibility("default")))

#endif
