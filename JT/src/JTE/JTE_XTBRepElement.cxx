/*
 * Registers the XT B-rep element with RTTI and holds the type identifier that its TypeId override
 * returns.
 */
#include <JTE_XTBRepElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_XTBRepElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_XTBRepElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("873a70e0-2ac9-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
