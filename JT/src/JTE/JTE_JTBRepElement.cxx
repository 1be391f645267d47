#include <JTE_JTBRepElement.hxx>

#include <JTBRep_Model.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_JTBRepElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

JTE_JTBRepElement::~JTE_JTBRepElement() = default;

const JTBase_GUID& JTE_JTBRepElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("873a70c0-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
