#include <ModelData_Appearance.hxx>

#include <ModelData_TypeIds.hxx>

namespace velto {

int ModelData_Appearance::GetTypeId()
{
    return internal::ModelData_TypeIds::Appearance;
}

} // namespace velto
