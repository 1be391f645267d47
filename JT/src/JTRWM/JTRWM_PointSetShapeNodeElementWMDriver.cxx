/*
 * Writes a point set shape node: vertex shape node data, version number, area factor. The polyline
 * set node writer inherits this Paste, so a layout change affects both node kinds.
 */
#include <JTRWM_PointSetShapeNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PointSetShapeNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_VertexShapeNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_PointSetShapeNodeElement& anElement = JTRWM_WriteCast<JTE_PointSetShapeNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    // The number precedes AreaFactor because the reader parses it first and uses it to decide
    // whether more data follows.
    FormatVersionNumber (theFormatter, theStream);
    aFormatter.Format (anElement.AreaFactor, theStream);
}

} // namespace internal
} // namespace velto
