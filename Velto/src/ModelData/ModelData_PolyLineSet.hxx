#ifndef _ModelData_PolyLineSet_HeaderFile
#define _ModelData_PolyLineSet_HeaderFile

#include <ModelData_PolyVertexSet.hxx>

namespace velto {

namespace internal {
class ModelData_PolyLineSetImpl;
class X3DRendering_LineSet;
}

//! 3D polylines kept in an X3D line set: coordinates plus one vertex count
//! per polyline.
class VELTO_EXPORT ModelData_PolyLineSet : public ModelData_PolyVertexSet
{
public:
    ModelData_PolyLineSet() {}
    explicit ModelData_PolyLineSet (ModelData_BaseObject::initialized);
    //! Over the node, shared, not copied.
    explicit ModelData_PolyLineSet (const internal::X3DRendering_LineSet& theNode);
    explicit ModelData_PolyLineSet (internal::ModelData_PolyLineSetImpl* theImpl);

    static int GetTypeId();

    //! 0 for a null set.
    int NumberOfPolyLines() const;
    using ModelData_PolyVertexSet::NumberOfVertices;
    int NumberOfVertices (int thePolyLine) const;

    using ModelData_PolyVertexSet::Coordinate;
    //! Point j of polyline i.
    const ModelData_Point& Coordinate (int thePolyLine, int theVertex) const;

    //! Appends one polyline (a null set is created first).
    void AddPolyLine (const ModelData_Point* thePoints, size_t theCount);

    //! Appends every polyline of the other set, in order; nothing for a null one.
    void AddPolyLines (const ModelData_PolyLineSet& theOther);
};

} // namespace velto

#endif
