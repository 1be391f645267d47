#ifndef _ModelData_BRepFromPolyProvider_HeaderFile
#define _ModelData_BRepFromPolyProvider_HeaderFile

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_PolyRepresentation.hxx>

namespace velto {

class ModelData_PolyVertexSet;
class ModelData_Shape;

namespace internal {

//! Fills a B-rep representation from a polygonal one of the same part when
//! the B-rep is first read: triangle sets become faceted shells (solids when
//! closed), polyline sets wires, point sets vertices.
class VELTO_EXPORT ModelData_BRepFromPolyProvider : public ModelData_BRepRepresentation::Provider
{
public:
    explicit ModelData_BRepFromPolyProvider (const ModelData_PolyRepresentation& theSource) : mySource (theSource) {}

    void Feed (ModelData_BRepRepresentation& theRep) const override;

    //! The shape made from one polygonal set; null when nothing can be made.
    static ModelData_Shape Convert (const ModelData_PolyVertexSet& theSet);

private:
    ModelData_PolyRepresentation mySource;
};

} // namespace internal
} // namespace velto

#endif
