#ifndef _BRepBridge_Plugin_HeaderFile
#define _BRepBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of the modelling kernel's own B-rep text files: an importer
//! and an exporter.
class BRepBridge_Plugin : public BridgeFrame_Plugin
{
public:
    BRepBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
