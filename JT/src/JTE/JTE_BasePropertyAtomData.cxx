/*
 * Reads and writes the leading fields of a property atom. Parse and Format have to keep the same
 * order and the same version test, because nothing in the stream marks a field: an id handled on
 * one side only would shift StateFlags.
 */
#include <JTE_BasePropertyAtomData.hxx>

#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BasePropertyAtomData, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

void JTE_BasePropertyAtomData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    // From version 900 on no id is read here, and the object keeps the one it has.
    if (theParser.Version() < 900) {
        int anId = -1;
        theParser.Parse (theBuffer, anId);
        SetObjectId (anId);
    }
    theParser.Parse (theBuffer, StateFlags);
}

void JTE_BasePropertyAtomData::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    JTBase_ElementWMDriver::FormatVersionNumber2 (theFormatter, theStream);
    if (theFormatter.Version() < 900) {
        theFormatter.DataFormatter().Format (ObjectId(), theStream);
    }
    theFormatter.DataFormatter().Format (StateFlags, theStream);
}

} // namespace internal
} // namespace velto
