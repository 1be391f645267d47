/*
 * Registers a single X3D exporter with the plug-in base class, under the id that ExporterId also
 * returns, and exports the C function that creates the plug-in.
 */
#include <X3DBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <X3DBridge_Exporter.hxx>

namespace velto {

namespace {

const QUuid THE_X3DBridge_PluginId ("e9d50b8f-04f4-47e4-a0f5-14fc5d7a741f");
const QUuid THE_X3DBridge_ExporterId ("b2bbfe9f-5537-4d30-ac54-a85ed7a7290a");

} // namespace

X3DBridge_Plugin::X3DBridge_Plugin()
    : BridgeFrame_Plugin (THE_X3DBridge_PluginId,
                          { { THE_X3DBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("X3D exporter"),
                              &Make<X3DBridge_Exporter> } })
{}

const QUuid& X3DBridge_Plugin::PluginId()
{
    return THE_X3DBridge_PluginId;
}

const QUuid& X3DBridge_Plugin::ExporterId()
{
    return THE_X3DBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the name unmangled for lookup; nothing here keeps the new object.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::X3DBridge_Plugin();
}
