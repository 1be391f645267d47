/*
 * Writes the fields that JTBase_ElementRMDriver reads, split at the same version limits of 899 and
 * 999. A change of layout has to be made on both sides, or elements read back shifted.
 */
#include <JTBase_ElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>

namespace velto {
namespace internal {

void JTBase_ElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                                    const JTBase_Formatter&                    theFormatter,
                                    std::ostream&                              theStream) const
{
    DoPaste (theElement, theFormatter, theStream);
}

void JTBase_ElementWMDriver::DoPaste (const JTBase_Element& theElement, const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    if (theFormatter.Version() > 899) {
        theFormatter.DataFormatter().Format (theElement.ObjectId(), theStream);
    }
}

void JTBase_ElementWMDriver::FormatVersionNumber (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theForce)
{
    if (theFormatter.Version() > 999) {
        // The cast picks the one-byte overload; a plain 1 is an int and would be written as one,
        // displacing what follows.
        theFormatter.DataFormatter().Format (static_cast<unsigned char> (1), theStream);
    } else if (theFormatter.Version() > 899 || theForce) {
        theFormatter.DataFormatter().Format (static_cast<short> (1), theStream);
    }
}

void JTBase_ElementWMDriver::FormatVersionNumber2 (const JTBase_Formatter& theFormatter, std::ostream& theStream, bool theForce)
{
    if (theFormatter.Version() > 999) {
        theFormatter.DataFormatter().Format (static_cast<unsigned char> (2), theStream);
    } else if (theFormatter.Version() > 899 || theForce) {
        // The 2 exists only in the one-byte form: version 1000 gets a U8 of 2, version 950 an I16
        // of 1.
        theFormatter.DataFormatter().Format (static_cast<short> (1), theStream);
    }
}

} // namespace internal
} // namespace velto
