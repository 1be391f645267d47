#ifndef _ModelData_RepresentationTouchVisitor_HeaderFile
#define _ModelData_RepresentationTouchVisitor_HeaderFile

#include <ModelData_Part.hxx>

namespace velto {
namespace internal {

//! Loads what it visits: Get() runs a representation's pending providers.
class VELTO_EXPORT ModelData_RepresentationTouchVisitor : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation& theRep) override;
    void operator() (const ModelData_PolyRepresentation& theRep) override;
};

} // namespace internal
} // namespace velto

#endif
