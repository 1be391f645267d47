/*
 * Declares the point set reader, which differs from its base only in the element type it creates.
 */
#ifndef _JTRWM_PointSetShapeLODElementRMDriver_HeaderFile
#define _JTRWM_PointSetShapeLODElementRMDriver_HeaderFile

#include <JTRWM_PointAndPolylineSetShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a PointSetShapeLOD element.
class VELTO_EXPORT JTRWM_PointSetShapeLODElementRMDriver : public JTRWM_PointAndPolylineSetShapeLODElementRMDriver
{
public:
    // The result has to suit the cast in the inherited Paste.
    opencascade::handle<JTBase_Element> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
