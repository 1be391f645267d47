/*
 * Registers one object, the Mefisto mesher, with the plug-in base class and exports the C function
 * that creates the plug-in.
 */
#include <MefistoBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <MefistoBridge_Mesher.hxx>

namespace velto {

namespace {

const QUuid THE_MefistoBridge_PluginId ("f3142b08-224d-46a5-8bc9-20f0c0c8a384");
const QUuid THE_MefistoBridge_MesherId ("f6bb2428-ee01-48a0-aeed-4543a6427445");

} // namespace

MefistoBridge_Plugin::MefistoBridge_Plugin()
    : BridgeFrame_Plugin (THE_MefistoBridge_PluginId,
                          { { THE_MefistoBridge_MesherId, TornavellLib_PluginMesher::GetTypeId(), QString::fromUtf8 ("Mefisto mesher"),
                              &Make<MefistoBridge_Mesher> } })
{}

const QUuid& MefistoBridge_Plugin::PluginId()
{
    return THE_MefistoBridge_PluginId;
}

// The same id the constructor registers for the mesher, returned by reference to the constant.
const QUuid& MefistoBridge_Plugin::MesherId()
{
    return THE_MefistoBridge_MesherId;
}

} // namespace velto

// The name must stay unmangled to be found by name; the caller receives a newly allocated plug-in.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::MefistoBridge_Plugin();
}
