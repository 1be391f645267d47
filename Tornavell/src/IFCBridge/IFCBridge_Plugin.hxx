#ifndef _IFCBridge_Plugin_HeaderFile
#define _IFCBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of IFC building models: an importer.
class IFCBridge_Plugin : public BridgeFrame_Plugin
{
public:
    IFCBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
};

} // namespace velto

#endif
