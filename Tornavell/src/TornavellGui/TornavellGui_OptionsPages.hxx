#ifndef _TornavellGui_OptionsPages_HeaderFile
#define _TornavellGui_OptionsPages_HeaderFile

#include <Base_Macro.hxx>

class QQmlComponent;
class QQmlEngine;
class QUrl;

namespace velto {

//! The maker of the plug-ins' options pages. It is set as
//! TornavellLib_PluginObject::OptionsPageMaker when the library holding it
//! is loaded (the desktop's, or a test program that builds pages), before
//! any page is asked for.
class VELTO_EXPORT TornavellGui_OptionsPages
{
public:
    //! A new component of the page at theUrl, owned by the caller.
    static QQmlComponent* Make (QQmlEngine* theEngine, const QUrl& theUrl);
};

} // namespace velto

#endif
