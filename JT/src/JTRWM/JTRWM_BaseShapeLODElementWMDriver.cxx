/*
 * Writes a shape LOD element in one of two ways after the common data. A body that came from a
 * file goes out through its own Format, which is also given the element's type id; otherwise a
 * version number alone is written.
 */
#include <JTRWM_BaseShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BaseShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseShapeLODElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                                               const JTBase_Formatter&                    theFormatter,
                                               std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_BaseShapeLODElement& anElement = JTRWM_WriteCast<JTE_BaseShapeLODElement> (theElement);
    // A negative SourceByteOrder marks a body that was not read from a file.
    if (anElement.Body.SourceByteOrder >= 0) {
        // raises when the body was read in another major version or byte order
        anElement.Body.Format (theFormatter, theStream, anElement.TypeId());
    } else {
        FormatVersionNumber (theFormatter, theStream, true);
    }
}

} // namespace internal
} // namespace velto
