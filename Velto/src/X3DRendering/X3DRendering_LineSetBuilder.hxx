#ifndef _X3DRendering_LineSetBuilder_HeaderFile
#define _X3DRendering_LineSetBuilder_HeaderFile

#include <X3DRendering_LineSet.hxx>

namespace velto {
namespace internal {

//! Builds a line set polyline by polyline from runs of points; a polyline
//! without points is never recorded.
class VELTO_EXPORT X3DRendering_LineSetBuilder
{
public:
    X3DRendering_LineSetBuilder (size_t thePointCount, size_t thePolylineCount);
    ~X3DRendering_LineSetBuilder();

    X3DRendering_LineSetBuilder (const X3DRendering_LineSetBuilder&) = delete;
    X3DRendering_LineSetBuilder& operator= (const X3DRendering_LineSetBuilder&) = delete;

    //! Appends points to the open polyline.
    void Add (const ModelData_Point* thePoints, size_t theCount);

    //! Closes the open polyline when it has points.
    void EndPolyline();

    //! Closes the open polyline and returns the line set.
    const opencascade::handle<X3DRendering_LineSet>& Result();

private:
    opencascade::handle<X3DRendering_LineSet> myLineSet;
    size_t                                    myOpenCount;
};

} // namespace internal
} // namespace velto

#endif
