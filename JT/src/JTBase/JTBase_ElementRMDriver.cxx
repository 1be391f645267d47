/*
 * Reads the fields that elements share, the object id and the version number, in the layout of the
 * file's version. The limits 899 and 999 divide 8.x, 9.x and 10.0 onwards.
 */
#include <JTBase_ElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>

namespace velto {
namespace internal {

void JTBase_ElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                    const JTBase_EntityParser&                 theParser,
                                    const opencascade::handle<JTBase_Element>& theElement) const
{
    DoPaste (theBuffer, theParser, theElement);
}

void JTBase_ElementRMDriver::DoPaste (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTBase_Element& theElement)
{
    // A version 810 file has no id here, so no byte is consumed and the element keeps the id it
    // had.
    if (theParser.Version() > 899) {
        int anId = -1;
        theParser.DataParser().Parse (theBuffer, anId);
        theElement.SetObjectId (anId);
    }
}

unsigned char JTBase_ElementRMDriver::ParseVersionNumber (binary_memory_ibuffer&     theBuffer,
                                                          const JTBase_EntityParser& theParser,
                                                          bool                       theForce)
{
    if (theParser.Version() > 999) {
        unsigned char aVersion = 0;
        theParser.DataParser().Parse (theBuffer, aVersion);
        return aVersion;
    }
    if (theParser.Version() > 899 || theForce) {
        short aVersion = 0;
        theParser.DataParser().Parse (theBuffer, aVersion);
        // For example, a stored 0x0102 gives 2. The short is consumed whole, so the next field is
        // read from its proper place.
        return static_cast<unsigned char> (aVersion & 0xff);
    }
    return 0;
}

} // namespace internal
} // namespace velto
