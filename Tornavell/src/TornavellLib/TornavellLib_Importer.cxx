/*
 * Gives importers the type id by which the plug-in cache sorts them, and a default mask that
 * subclasses may override.
 */
#include <TornavellLib_Importer.hxx>

namespace velto {

TornavellLib_Importer::TornavellLib_Importer() = default;

TornavellLib_Importer::~TornavellLib_Importer() = default;

int TornavellLib_Importer::GetTypeId()
{
    return 777777;
}

int TornavellLib_Importer::TypeId() const
{
    return GetTypeId();
}

int TornavellLib_Importer::PreferableRepresentationMask()
{
    return 112;
}

} // namespace velto
