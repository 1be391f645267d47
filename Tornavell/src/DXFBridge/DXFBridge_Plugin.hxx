#ifndef _DXFBridge_Plugin_HeaderFile
#define _DXFBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of DXF files: an exporter only.
class DXFBridge_Plugin : public BridgeFrame_Plugin
{
public:
    DXFBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
