#ifndef _ColladaBridge_Plugin_HeaderFile
#define _ColladaBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of Collada files: an importer and an exporter.
class ColladaBridge_Plugin : public BridgeFrame_Plugin
{
public:
    ColladaBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
