/*
 * A decorator that puts a predicate in front of another representation visitor. As it is a visitor
 * itself, several can be chained, and a representation then has to pass all their filters.
 */
#ifndef _ModelData_RepresentationFilterVisitor_HeaderFile
#define _ModelData_RepresentationFilterVisitor_HeaderFile

#include <ModelData_RepresentationFilter.hxx>
#include <ModelData_RepresentationVisitorDecorator.hxx>

namespace velto {
namespace internal {

//! Passes on only the representations the filter accepts.
class VELTO_EXPORT ModelData_RepresentationFilterVisitor : public ModelData_RepresentationVisitorDecorator
{
public:
    ModelData_RepresentationFilterVisitor (ModelData_Part::RepresentationVisitor& theVisitor,
                                           const ModelData_RepresentationFilter& theFilter)
        : ModelData_RepresentationVisitorDecorator (theVisitor), myFilter (theFilter) {}

    void operator() (const ModelData_BRepRepresentation& theRep) override;
    void operator() (const ModelData_PolyRepresentation& theRep) override;

private:
    // Not owned: the filter has to live as long as this visitor does.
    const ModelData_RepresentationFilter& myFilter;
};

} // namespace internal
} // namespace velto

#endif
