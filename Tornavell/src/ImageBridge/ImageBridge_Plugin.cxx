/*
 * Offers the picture exporter to the host through a C entry point, with one table row that ties
 * its id to its factory function.
 */
#include <ImageBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <ImageBridge_Exporter.hxx>

namespace velto {

namespace {

const QUuid THE_ImageBridge_PluginId ("748be46a-eeeb-418f-9b84-abb35cf47ce1");
const QUuid THE_ImageBridge_ExporterId ("7299022c-2011-4b30-962c-caaa39cbcb05");

} // namespace

// The row carries the exporter's own type id, not that of TornavellLib_Exporter as in the other
// format plug-ins, so a lookup by the common exporter type does not match it.
ImageBridge_Plugin::ImageBridge_Plugin()
    : BridgeFrame_Plugin (THE_ImageBridge_PluginId,
                          {{THE_ImageBridge_ExporterId, ImageBridge_Exporter::GetTypeId(), QString::fromUtf8 ("Image exporter"),
                            &Make<ImageBridge_Exporter>}})
{
}

const QUuid& ImageBridge_Plugin::PluginId()
{
    return THE_ImageBridge_PluginId;
}

const QUuid& ImageBridge_Plugin::ExporterId()
{
    return THE_ImageBridge_ExporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::ImageBridge_Plugin();
}
