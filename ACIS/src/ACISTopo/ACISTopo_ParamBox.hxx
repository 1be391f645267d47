#ifndef _ACISTopo_ParamBox_HeaderFile
#define _ACISTopo_ParamBox_HeaderFile

#include <cfloat>

namespace velto {
namespace internal {

//! The parameter box of a face: low corner (first, second parameter), then
//! high corner. A box made for reading starts at the widest finite range.
struct ACISTopo_ParamBox
{
    double Low[2]  = { -DBL_MAX, -DBL_MAX };
    double High[2] = { DBL_MAX, DBL_MAX };
};

} // namespace internal
} // namespace velto

#endif
