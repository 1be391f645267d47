#ifndef _STLBridge_Plugin_HeaderFile
#define _STLBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of stereolithography (STL) files: an importer and
//! an exporter.
class STLBridge_Plugin : public BridgeFrame_Plugin
{
public:
    STLBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
