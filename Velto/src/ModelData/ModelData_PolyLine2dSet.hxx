#ifndef _ModelData_PolyLine2dSet_HeaderFile
#define _ModelData_PolyLine2dSet_HeaderFile

#include <ModelData_PolyVertex2dSet.hxx>

namespace velto {

namespace internal {
class ModelData_PolyLine2dSetImpl;
}

//! Planar polylines, as planar PMI outlines carry them.
class VELTO_EXPORT ModelData_PolyLine2dSet : public ModelData_PolyVertex2dSet
{
public:
    ModelData_PolyLine2dSet() {}
    explicit ModelData_PolyLine2dSet (ModelData_BaseObject::initialized);
    explicit ModelData_PolyLine2dSet (internal::ModelData_PolyLine2dSetImpl* theImpl);

    static int GetTypeId();

    //! 0 for a null set.
    int NumberOfPolyLines() const;

    using ModelData_PolyVertex2dSet::NumberOfVertices;
    //! 0 for a null set or a polyline beyond the last.
    int NumberOfVertices (int thePolyLine) const;

    using ModelData_PolyVertex2dSet::Coordinate;
    //! Point j of polyline i (the counts before i are summed on each call).
    const ModelData_Point2d& Coordinate (int thePolyLine, int theVertex) const;

    //! Appends one polyline (a null set is created first; 0 points add a
    //! count of 0).
    void AddPolyLine (const ModelData_Point2d* thePoints, size_t theCount);

    //! Appends every polyline of the other set; nothing for a null one.
    void AddPolyLines (const ModelData_PolyLine2dSet& theOther);
};

} // namespace velto

#endif
