#ifndef _STEPModelG_ProductShapeRepresentation_HeaderFile
#define _STEPModelG_ProductShapeRepresentation_HeaderFile

#include <STEPSchema_ShapeRepresentation.hxx>

#include <vector>

namespace velto {
namespace internal {

//! One shape of a product: the shape representation a shape definition
//! representation names, then those related to it.
class STEPModelG_ProductShapeRepresentation
{
public:
    std::vector<boost::intrusive_ptr<STEPSchema_ShapeRepresentation>> myRepresentations;
};

} // namespace internal
} // namespace velto

#endif
