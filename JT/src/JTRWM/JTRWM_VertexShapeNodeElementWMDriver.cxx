/*
 * Writes the vertex shape part of a node after the base shape node part. The branches follow the
 * layouts that JTRWM_VertexShapeNodeElementRMDriver reads, and for files below 900 the record test
 * is borrowed from that class, so a change to one side must be made in the other.
 */
#include <JTRWM_VertexShapeNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_VertexShapeNodeElement.hxx>
#include <JTRWM_Cast.hxx>
#include <JTRWM_VertexShapeNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

void JTRWM_VertexShapeNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseShapeNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_VertexShapeNodeElement& anElement = JTRWM_WriteCast<JTE_VertexShapeNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    if (aVersion > 999) {
        FormatVersionNumber (theFormatter, theStream);
        anElement.VertexBindings.Format (theFormatter, theStream);
    } else if (aVersion > 899) {
        // Taken from the target version, not from the file the node came from: 904 gives 1 and 905
        // gives 2.
        const short aShapeVersion = aVersion > 904 ? 2 : 1;
        aFormatter.Format (aShapeVersion, theStream);
        anElement.VertexBindings.Format (theFormatter, theStream);
        anElement.QuantizationParameters.Format (theFormatter, theStream);
        // The reader uses this same limit on the number just written to decide whether to expect
        // the second copy.
        if (aShapeVersion >= 2) {
            anElement.VertexBindings.Format (theFormatter, theStream);
        }
    } else if (anElement.HasBinding81 || JTRWM_VertexShapeNodeElementRMDriver::HasBinding81 (anElement, aVersion)) {
        // whatever a reader of this version reads, and whatever was read
        anElement.Binding81.Format (theFormatter, theStream);
        anElement.QuantizationParameters.Format (theFormatter, theStream);
    }
}

} // namespace internal
} // namespace velto
