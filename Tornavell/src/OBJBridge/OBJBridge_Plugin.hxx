#ifndef _OBJBridge_Plugin_HeaderFile
#define _OBJBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of Wavefront OBJ files (with MTL libraries): an importer and
//! an exporter.
class OBJBridge_Plugin : public BridgeFrame_Plugin
{
public:
    OBJBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
