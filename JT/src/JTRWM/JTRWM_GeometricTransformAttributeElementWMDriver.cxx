#include <JTRWM_GeometricTransformAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTRWM_Cast.hxx>
#include <cmath>

namespace velto {
namespace internal {

void JTRWM_GeometricTransformAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_GeometricTransformAttributeElement& anElement = JTRWM_WriteCast<JTE_GeometricTransformAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // 1e-7 / 100 in double arithmetic
    const double   aTolerance = 1e-7 / 100.0;
    unsigned short aMask      = 0;
    for (int i = 0; i < 16; ++i) {
        const double anIdentity = (i % 5 == 0) ? 1.0 : 0.0;
        if (std::fabs (anElement.Matrix[i] - anIdentity) > aTolerance) {
            aMask = static_cast<unsigned short> (aMask | (1u << i));
        }
    }
    aFormatter.Format (aMask, theStream);
    for (int i = 15; i >= 0; --i) {
        if ((aMask & (1u << i)) == 0) {
            continue;
        }
        if (aVersion < 900) {
            aFormatter.Format (static_cast<float> (anElement.Matrix[i]), theStream);
        } else {
            aFormatter.Format (anElement.Matrix[i], theStream);
        }
    }
}

} // namespace internal
} // namespace velto
