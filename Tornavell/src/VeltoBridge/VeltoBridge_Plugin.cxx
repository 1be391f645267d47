/*
 * Registers one importer and one exporter with the plug-in base class, each entry joining an id, a
 * type id, a description and a factory function. The static getters return the same constants that
 * the constructor passes on, and the exported C function creates the plug-in.
 */
#include <VeltoBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <VeltoBridge_Exporter.hxx>
#include <VeltoBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_VeltoBridge_PluginId ("8edf0daf-4916-4e78-a3bd-312fd759c418");
const QUuid THE_VeltoBridge_ImporterId ("5b81aab1-f523-4328-acb7-4cad0999fd31");
const QUuid THE_VeltoBridge_ExporterId ("8c4d235e-957b-428a-be5f-f3d3fa4cf9ec");

} // namespace

VeltoBridge_Plugin::VeltoBridge_Plugin()
    : BridgeFrame_Plugin (THE_VeltoBridge_PluginId,
                          { { THE_VeltoBridge_ImporterId, TornavellLib_Importer::GetTypeId(),
                              QStringLiteral ("CAD Tornavell native importer"), &Make<VeltoBridge_Importer> },
                            { THE_VeltoBridge_ExporterId, TornavellLib_Exporter::GetTypeId(),
                              QStringLiteral ("CAD Tornavell native exporter"), &Make<VeltoBridge_Exporter> } })
{}

const QUuid& VeltoBridge_Plugin::PluginId()
{
    return THE_VeltoBridge_PluginId;
}

const QUuid& VeltoBridge_Plugin::ImporterId()
{
    return THE_VeltoBridge_ImporterId;
}

const QUuid& VeltoBridge_Plugin::ExporterId()
{
    return THE_VeltoBridge_ExporterId;
}

} // namespace velto

// C linkage keeps the symbol's name unmangled, so that it can be looked up in the loaded library.
// Nothing here keeps the new object.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::VeltoBridge_Plugin();
}
