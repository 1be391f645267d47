#include <JTRWM_BaseShapeNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BaseShapeNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseShapeNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_BaseShapeNodeElement& anElement = JTRWM_WriteCast<JTE_BaseShapeNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    if (aVersion < 1000) {
        aFormatter.Format (anElement.TransformedBox, theStream);
    }
    aFormatter.Format (anElement.UntransformedBox, theStream);
    aFormatter.Format (anElement.Area, theStream);
    for (const int* aRange : {anElement.VertexCountRange, anElement.NodeCountRange, anElement.PolygonCountRange}) {
        aFormatter.Format (aRange[0], theStream);
        aFormatter.Format (aRange[1], theStream);
    }
    aFormatter.Format (anElement.Size, theStream);
    aFormatter.Format (anElement.CompressionLevel, theStream);
}

} // namespace internal
} // namespace velto
