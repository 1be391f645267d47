#ifndef _ACISBridge_Plugin_HeaderFile
#define _ACISBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of ACIS files: an importer of SAT and SAB, an exporter of
//! SAT.
class ACISBridge_Plugin : public BridgeFrame_Plugin
{
public:
    ACISBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
