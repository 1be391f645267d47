/*
 * Gives every mesher one category name and a default type id; the virtual TypeId returns the
 * static GetTypeId, so both agree unless overridden.
 */
#include <TornavellLib_PluginMesher.hxx>

namespace velto {

TornavellLib_PluginMesher::TornavellLib_PluginMesher() = default;

TornavellLib_PluginMesher::~TornavellLib_PluginMesher() = default;

int TornavellLib_PluginMesher::GetTypeId()
{
    return 777779;
}

int TornavellLib_PluginMesher::TypeId() const
{
    return GetTypeId();
}

QStringList TornavellLib_PluginMesher::CategoryNames() const
{
    return QStringList (QStringLiteral ("BndlMesh"));
}

} // namespace velto
