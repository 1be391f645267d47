/*
 * Supplies the type id and the one shared instance of the list end marker, both built on first use
 * and kept until the program ends.
 */
#include <JTE_EndOfElements.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_EndOfElements, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_EndOfElements::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ffffffff-ffff-ffff-ffff-ffffffffffff");
    return THE_ID;
}

const opencascade::handle<JTE_EndOfElements>& JTE_EndOfElements::GlobalInstance()
{
    static const opencascade::handle<JTE_EndOfElements> THE_INSTANCE = new JTE_EndOfElements();
    return THE_INSTANCE;
}

} // namespace internal
} // namespace velto
