#ifndef _VeltoBridge_Plugin_HeaderFile
#define _VeltoBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The native format's plug-in: an importer of native XML and binary files
//! and an exporter to every native form.
class VeltoBridge_Plugin : public BridgeFrame_Plugin
{
public:
    VeltoBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ImporterId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
