#ifndef _NetgenBridge_Plugin_HeaderFile
#define _NetgenBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of the Netgen mesher: one mesher object.
class NetgenBridge_Plugin : public BridgeFrame_Plugin
{
public:
    NetgenBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& MesherId();
};

} // namespace velto

#endif
