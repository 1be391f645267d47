/*
 * Declares the step that adds vertex bindings and, in some layouts, quantization parameters to the
 * base shape node output, with the formatter's version deciding the layout.
 */
#ifndef _JTRWM_VertexShapeNodeElementWMDriver_HeaderFile
#define _JTRWM_VertexShapeNodeElementWMDriver_HeaderFile

#include <JTRWM_BaseShapeNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes the vertex shape node data.
class VELTO_EXPORT JTRWM_VertexShapeNodeElementWMDriver : public JTRWM_BaseShapeNodeElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
