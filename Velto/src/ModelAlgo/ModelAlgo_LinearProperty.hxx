#ifndef _ModelAlgo_LinearProperty_HeaderFile
#define _ModelAlgo_LinearProperty_HeaderFile

#include <Base_Macro.hxx>

class TopoDS_Shape;

namespace velto {
namespace internal {

//! Lengths of kernel shapes through the kernel's global properties.
class VELTO_EXPORT ModelAlgo_LinearProperty
{
public:
    //! -1 for a shape without edges, else the length of every edge occurrence.
    static double ComputeCurvesLength (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif
