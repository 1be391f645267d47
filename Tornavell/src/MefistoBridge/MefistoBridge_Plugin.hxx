#ifndef _MefistoBridge_Plugin_HeaderFile
#define _MefistoBridge_Plugin_HeaderFile

#include <BridgeFrame_Plugin.hxx>

namespace velto {

//! The plug-in of the Mefisto surface mesher: one mesher object.
class MefistoBridge_Plugin : public BridgeFrame_Plugin
{
public:
    MefistoBridge_Plugin();

    static const QUuid& PluginId();
    static const QUuid& MesherId();
};

} // namespace velto

#endif
