#ifndef _RhinoBridge_Plugin_HeaderFile
#define _RhinoBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of Rhino 3dm files: an importer and an exporter.
class RhinoBridge_Plugin : public BridgeFrame_Plugin
{
public:
    RhinoBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
