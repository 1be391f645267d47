/*
 * An adapter that takes the place of a representation visitor and forwards each visit to an
 * accessor, which gets the wrapped visitor as an argument.
 */
#ifndef _ModelData_RepresentationAccessorVisitor_HeaderFile
#define _ModelData_RepresentationAccessorVisitor_HeaderFile

#include <ModelData_RepresentationVisitorDecorator.hxx>

namespace velto {
namespace internal {

class ModelData_RepresentationAccessor;

//! Visits through a representation accessor (the foreground side).
class VELTO_EXPORT ModelData_RepresentationAccessorVisitor : public ModelData_RepresentationVisitorDecorator
{
public:
    ModelData_RepresentationAccessorVisitor (ModelData_Part::RepresentationVisitor& theVisitor,
                                             ModelData_RepresentationAccessor& theAccessor)
        : ModelData_RepresentationVisitorDecorator (theVisitor), myAccessor (theAccessor) {}

    void operator() (const ModelData_BRepRepresentation& theRep) override;
    void operator() (const ModelData_PolyRepresentation& theRep) override;

private:
    // Held by reference, like the wrapped visitor in the base class, so both must outlive this
    // object.
    ModelData_RepresentationAccessor& myAccessor;
};

} // namespace internal
} // namespace velto

#endif
