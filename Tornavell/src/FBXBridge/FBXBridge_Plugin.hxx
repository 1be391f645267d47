#ifndef _FBXBridge_Plugin_HeaderFile
#define _FBXBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of FBX files: an importer and an exporter.
class FBXBridge_Plugin : public BridgeFrame_Plugin
{
public:
    FBXBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
