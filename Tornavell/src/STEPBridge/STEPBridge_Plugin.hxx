#ifndef _STEPBridge_Plugin_HeaderFile
#define _STEPBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of STEP (ISO 10303-21) files: an importer and an exporter
//! over the kit's STEP reader and writer.
class STEPBridge_Plugin : public BridgeFrame_Plugin
{
public:
    STEPBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
