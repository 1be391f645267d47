/*
 * Registers the Netgen mesher as the plug-in's single object and exports the C function that
 * creates the plug-in.
 */
#include <NetgenBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <NetgenBridge_Mesher.hxx>

namespace velto {

namespace {

const QUuid THE_NetgenBridge_PluginId ("48510355-1e40-4113-8c6a-3f7ba688b57f");
const QUuid THE_NetgenBridge_MesherId ("7fe539dc-b5ba-4d05-b0a9-33ffcd2f5fc1");

} // namespace

// The entry pairs the mesher's id with its interface type, and Make supplies the function that
// creates it.
NetgenBridge_Plugin::NetgenBridge_Plugin()
    : BridgeFrame_Plugin (THE_NetgenBridge_PluginId,
                          { { THE_NetgenBridge_MesherId, TornavellLib_PluginMesher::GetTypeId(), QString::fromUtf8 ("Netgen mesher"),
                              &Make<NetgenBridge_Mesher> } })
{}

const QUuid& NetgenBridge_Plugin::PluginId()
{
    return THE_NetgenBridge_PluginId;
}

const QUuid& NetgenBridge_Plugin::MesherId()
{
    return THE_NetgenBridge_MesherId;
}

} // namespace velto

// Each call allocates another plug-in and keeps no pointer to it, so the caller owns the result.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::NetgenBridge_Plugin();
}
