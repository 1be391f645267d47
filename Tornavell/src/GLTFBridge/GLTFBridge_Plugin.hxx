#ifndef _GLTFBridge_Plugin_HeaderFile
#define _GLTFBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of glTF 2.0 files: an exporter.
class GLTFBridge_Plugin : public BridgeFrame_Plugin
{
public:
    GLTFBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
