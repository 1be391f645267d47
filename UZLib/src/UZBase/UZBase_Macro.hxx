#ifndef _UZBase_Macro_HeaderFile
#define _UZBase_Macro_HeaderFile

// The Qt helper library is built with hidden visibility like the kit; what it
// offers to the applications and plug-ins is marked here.
#define UZBASE_EXPORT __attribute__((visibility("default")))

#endif
