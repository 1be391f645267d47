#ifndef _JTBridge_Plugin_HeaderFile
#define _JTBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of JT files: an importer and an exporter.
class JTBridge_Plugin : public BridgeFrame_Plugin
{
public:
    JTBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
