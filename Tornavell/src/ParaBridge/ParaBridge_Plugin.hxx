#ifndef _ParaBridge_Plugin_HeaderFile
#define _ParaBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of Parasolid XT transmit files, text and neutral binary.
class ParaBridge_Plugin : public BridgeFrame_Plugin
{
public:
    ParaBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
