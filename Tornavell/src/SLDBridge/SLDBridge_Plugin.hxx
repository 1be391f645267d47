#ifndef _SLDBridge_Plugin_HeaderFile
#define _SLDBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of SolidWorks files: an importer of parts and assemblies.
class SLDBridge_Plugin : public BridgeFrame_Plugin
{
public:
    SLDBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
};

} // namespace velto

#endif
