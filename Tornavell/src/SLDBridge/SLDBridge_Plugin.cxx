/*
 * Publishes a single SolidWorks importer as a plug-in. The exported C function creates the object,
 * and the constructor gives the base class a table of one row.
 */
#include <SLDBridge_Plugin.hxx>

#include <Base_Macro.hxx>
#include <SLDBridge_Importer.hxx>

namespace velto {

namespace {

const QUuid THE_SLDBridge_PluginId ("103d5ae4-6c6d-4081-87c0-b8a092a92ac6");
const QUuid THE_SLDBridge_ImporterId ("4b137fef-7e2e-4d26-90c3-3c0736983498");

} // namespace

// The inner braces make one row, the outer ones the table; another converter would be a further
// row with its own id.
SLDBridge_Plugin::SLDBridge_Plugin()
    : BridgeFrame_Plugin (THE_SLDBridge_PluginId,
                          { { THE_SLDBridge_ImporterId, TornavellLib_Importer::GetTypeId(), QString::fromUtf8 ("SolidWorks importer"),
                              &Make<SLDBridge_Importer> } })
{}

const QUuid& SLDBridge_Plugin::PluginId()
{
    return THE_SLDBridge_PluginId;
}

const QUuid& SLDBridge_Plugin::ImporterId()
{
    return THE_SLDBridge_ImporterId;
}

} // namespace velto

extern "C" VELTO_EXPORT velto::UZBase_Plugin* uzlib_createplugin()
{
    return new velto::SLDBridge_Plugin();
}
