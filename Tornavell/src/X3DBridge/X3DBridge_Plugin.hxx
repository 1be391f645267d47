#ifndef _X3DBridge_Plugin_HeaderFile
#define _X3DBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of X3D files: an exporter.
class X3DBridge_Plugin : public BridgeFrame_Plugin
{
public:
    X3DBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& ExporterId();
};

} // namespace velto

#endif
