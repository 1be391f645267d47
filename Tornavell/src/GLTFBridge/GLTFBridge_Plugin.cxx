/*
 * Offers a glTF exporter to the host through a C entry point, with one table row that ties its id
 * to its factory function.
 */
#include <GLTFBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <GLTFBridge_Exporter.hxx>

namespace velto {

namespace {

const QUuid THE_GLTFBridge_PluginId ("F3FAF44A-A8FA-48CF-B3A7-DBD48B6622E0");
const QUuid THE_GLTFBridge_ExporterId ("932DC05D-683B-46D2-8B71-EEBBE8B8BFCF");

} // namespace

GLTFBridge_Plugin::GLTFBridge_Plugin()
    : BridgeFrame_Plugin (THE_GLTFBridge_PluginId,
                          { { THE_GLTFBridge_ExporterId, TornavellLib_Exporter::GetTypeId(), QString::fromUtf8 ("glTF exporter"),
                              &Make<GLTFBridge_Exporter> } })
{}

const QUuid& GLTFBridge_Plugin::PluginId()
{
    return THE_GLTFBridge_PluginId;
}

const QUuid& GLTFBridge_Plugin::ExporterId()
{
    return THE_GLTFBridge_ExporterId;
}

} // namespace velto

// Each call makes a new plug-in and keeps no pointer to it here, so its lifetime is the caller's
// concern.
extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::GLTFBridge_Plugin();
}
