#ifndef _X3DRendering_PointSetBuilder_HeaderFile
#define _X3DRendering_PointSetBuilder_HeaderFile

#include <X3DRendering_PointSet.hxx>

namespace velto {
namespace internal {

//! Builds a point set from runs of points.
class VELTO_EXPORT X3DRendering_PointSetBuilder
{
public:
    explicit X3DRendering_PointSetBuilder (size_t thePointCount);

    void Add (const ModelData_Point* thePoints, size_t theCount);

    const opencascade::handle<X3DRendering_PointSet>& Result() const { return myPointSet; }

private:
    opencascade::handle<X3DRendering_PointSet> myPointSet;
};

} // namespace internal
} // namespace velto

#endif
