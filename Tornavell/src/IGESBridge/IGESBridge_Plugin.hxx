#ifndef _IGESBridge_Plugin_HeaderFile
#define _IGESBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of IGES files: an importer and an exporter.
class IGESBridge_Plugin : public BridgeFrame_Plugin
{
public:
    IGESBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
