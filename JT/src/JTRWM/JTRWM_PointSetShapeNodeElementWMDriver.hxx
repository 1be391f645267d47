/*
 * Declares the point set shape node writer, which is also the base of the polyline set node
 * writer.
 */
#ifndef _JTRWM_PointSetShapeNodeElementWMDriver_HeaderFile
#define _JTRWM_PointSetShapeNodeElementWMDriver_HeaderFile

#include <JTRWM_VertexShapeNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the point set shape node data.
class VELTO_EXPORT JTRWM_PointSetShapeNodeElementWMDriver : public JTRWM_VertexShapeNodeElementWMDriver
{
public:
    // Appends its fields after the vertex shape node data written by the base.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
