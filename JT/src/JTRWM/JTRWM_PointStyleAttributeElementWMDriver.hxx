/*
 * Declares the point style writer, derived from the base attribute writer.
 */
#ifndef _JTRWM_PointStyleAttributeElementWMDriver_HeaderFile
#define _JTRWM_PointStyleAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a pointstyle.
class VELTO_EXPORT JTRWM_PointStyleAttributeElementWMDriver : public JTRWM_BaseAttributeDataWMDriver
{
public:
    // The base attribute data must be written first, because the reader parses it before the point
    // style fields.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
