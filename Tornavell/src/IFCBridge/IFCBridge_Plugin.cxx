/*
 * Offers an IFC importer to the host through a C entry point, with one table row that ties its id
 * to its factory function.
 */
#include <IFCBridge_Plugin.hxx>

#include <IFCBridge_Importer.hxx>
#include <Base_Macro.hxx>

namespace velto {

namespace {

const QUuid THE_IFCBridge_PluginId ("C6055663-7681-449F-A8F6-9922644D5BF8");
const QUuid THE_IFCBridge_ImporterId ("3ECCAEA4-417A-417D-AD53-B8A7EFD4FAF8");

} // namespace

// The id in the row is the constant ImporterId() returns, so the table and the getter cannot
// disagree.
IFCBridge_Plugin::IFCBridge_Plugin()
    : BridgeFrame_Plugin (THE_IFCBridge_PluginId,
                          { { THE_IFCBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("IFC importer"),
                              &Make<IFCBridge_Importer> } })
{}

const QUuid& IFCBridge_Plugin::PluginId()
{
    return THE_IFCBridge_PluginId;
}

const QUuid& IFCBridge_Plugin::ImporterId()
{
    return THE_IFCBridge_ImporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::IFCBridge_Plugin();
}
