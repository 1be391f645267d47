#ifndef _VRMLBridge_Plugin_HeaderFile
#define _VRMLBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of VRML files: an importer and an exporter.
class VRMLBridge_Plugin : public BridgeFrame_Plugin
{
public:
    VRMLBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
