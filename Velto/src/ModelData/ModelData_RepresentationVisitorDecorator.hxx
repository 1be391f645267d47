/*
 * The common base of the visitor wrappers: it stores the wrapped visitor and leaves the visiting
 * operations to the derived classes.
 */
#ifndef _ModelData_RepresentationVisitorDecorator_HeaderFile
#define _ModelData_RepresentationVisitorDecorator_HeaderFile

#include <Base_NoAssignment.hxx>
#include <ModelData_Part.hxx>

namespace velto {
namespace internal {

//! Wraps another representation visitor (not owned).
class VELTO_EXPORT ModelData_RepresentationVisitorDecorator : public ModelData_Part::RepresentationVisitor,
                                                              public Base_NoAssignment
{
public:
    explicit ModelData_RepresentationVisitorDecorator (ModelData_Part::RepresentationVisitor& theVisitor)
        : myVisitor (theVisitor) {}

    ModelData_Part::RepresentationVisitor& Visitor() const { return myVisitor; }

protected:
    // Set once at construction and not reseatable; the wrapped visitor must outlive the decorator.
    // Derived classes call it directly.
    ModelData_Part::RepresentationVisitor& myVisitor;
};

} // namespace internal
} // namespace velto

#endif
