/*
 * Gives the wireframe element its type identifier, RTTI and destructor, the last defined where
 * JTBRep_Model is a complete type.
 */
#include <JTE_WireframeRepElement.hxx>

#include <JTBRep_Model.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_WireframeRepElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

JTE_WireframeRepElement::~JTE_WireframeRepElement() = default;

const JTBase_GUID& JTE_WireframeRepElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("873a70d0-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
