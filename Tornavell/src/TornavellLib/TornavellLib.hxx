#ifndef _TornavellLib_HeaderFile
#define _TornavellLib_HeaderFile

#include <Base_Macro.hxx>

class QString;

namespace velto {
namespace TornavellLib {

//! Prepares the kernel's process environment before the application object
//! is first asked for: signal handling (fatal signals become kernel
//! exceptions, floating-point traps stay off), "CSF_EXCEPTION_PROMPT" = "0",
//! "CSF_LANGUAGE" = "us", and "CASROOT": theRoot (UTF-8) when given, else the
//! folder above the application folder when the application is installed
//! (it has a plugins folder). Without a root the Qt core application must
//! exist.
VELTO_EXPORT void InitEnvironment (const char* theRoot);

//! The installation root InitEnvironment takes for an application folder:
//! the folder above it when it or its parent holds "plugins"; empty otherwise.
VELTO_EXPORT QString InstallationRoot (const QString& theApplicationFolder);

//! The plug-in folder of an application folder: its "plugins" sub-folder,
//! else the "plugins" folder beside it (the kit's bin/, lib/, plugins/
//! layout). With neither, a development tree's plug-ins are looked for by
//! rewriting the path when theDevelopmentTree is set; an installed program
//! looks only in its own plugins folder.
VELTO_EXPORT QString PluginsDirPath (const QString& theApplicationFolder, bool theDevelopmentTree);

} // namespace TornavellLib
} // namespace velto

#endif
