#ifndef _ModelData_PolyLine2dSetImpl_HeaderFile
#define _ModelData_PolyLine2dSetImpl_HeaderFile

#include <ModelData_PolyVertex2dSetImpl.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Planar polylines: the points of polyline i follow those of polylines 0
//! to i-1; one vertex count per polyline.
class VELTO_EXPORT ModelData_PolyLine2dSetImpl : public ModelData_PolyVertex2dSetImpl
{
public:
    typedef std::vector<int32_t, Base_Allocator<int32_t>> CountVector;

    static int GetTypeId();
    int TypeId() const override;
    ModelData_BaseObject Construct() override;

    const CountVector& VertexCounts() const { return myCounts; }

    void AddPolyLine (const ModelData_Point2d* thePoints, size_t theCount)
    {
        AddCoordinates (thePoints, theCount);
        myCounts.push_back (static_cast<int32_t> (theCount));
    }

private:
    CountVector myCounts;
};

} // namespace internal
} // namespace velto

#endif
