#include <ModelData_AppearanceRepository.hxx>

#include <ModelData_Color.hxx>
#include <ModelData_Material.hxx>

namespace velto {
namespace internal {

const ModelData_Appearance& ModelData_AppearanceRepository::Insert (const ModelData_Appearance& theAppearance)
{
    return *mySet.insert (theAppearance).first;
}

const ModelData_Appearance& ModelData_AppearanceRepository::Insert (const ModelData_Color& theColor)
{
    return Insert (ModelData_Appearance (theColor));
}

const ModelData_Appearance& ModelData_AppearanceRepository::Insert (const ModelData_Material& theMaterial)
{
    return Insert (ModelData_Appearance (theMaterial));
}

} // namespace internal
} // namespace velto
