/*
 * Publishes the STEP importer and exporter as one plug-in. The exported C function returns a new
 * plug-in object, and its constructor registers both converters with the base class by id,
 * interface type, name and factory.
 */
#include <STEPBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <STEPBridge_Exporter.hxx>
#include <STEPBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_STEPBridge_PluginId ("3a2d4e1b-40d1-4cf0-bbad-8aae1cd6ebb0");
const QUuid THE_STEPBridge_ImporterId ("ac61d53b-18dc-467b-b3d0-1f91f0d955ff");
const QUuid THE_STEPBridge_ExporterId ("f22f6a46-2e3b-4493-b85c-adb76ac6b6c9");

} // namespace

// The factories are passed as function pointers, so building the plug-in creates no importer or
// exporter. Each row must pair an interface type with a class derived from it.
STEPBridge_Plugin::STEPBridge_Plugin()
    : BridgeFrame_Plugin (THE_STEPBridge_PluginId,
                          { { THE_STEPBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("STEP importer"),
                              &Make<STEPBridge_Importer> },
                            { THE_STEPBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("STEP exporter"),
                              &Make<STEPBridge_Exporter> } })
{}

const QUuid& STEPBridge_Plugin::PluginId()
{
    return THE_STEPBridge_PluginId;
}

const QUuid& STEPBridge_Plugin::ImporterId()
{
    return THE_STEPBridge_ImporterId;
}

const QUuid& STEPBridge_Plugin::ExporterId()
{
    return THE_STEPBridge_ExporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::STEPBridge_Plugin();
}
