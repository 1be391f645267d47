/*
 * Supplies the type identifier of the vertex shape node and the stream form of its JT 8 binding
 * record. Parse and Format of that record must stay mirror images, since the values carry no tags.
 */
#include <JTE_VertexShapeNodeElement.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_VertexShapeNodeElement, velto::internal::JTE_BaseShapeNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_VertexShapeNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd107f-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

void JTE_VertexShapeNodeElement::Binding81_type::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    // The order is fixed as normal, texture, colour: swapping two lines here would silently
    // exchange bindings.
    theParser.Parse (theBuffer, NormalBinding);
    theParser.Parse (theBuffer, TextureBinding);
    theParser.Parse (theBuffer, ColorBinding);
}

void JTE_VertexShapeNodeElement::Binding81_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    theFormatter.DataFormatter().Format (NormalBinding, theStream);
    theFormatter.DataFormatter().Format (TextureBinding, theStream);
    theFormatter.DataFormatter().Format (ColorBinding, theStream);
}

} // namespace internal
} // namespace velto
