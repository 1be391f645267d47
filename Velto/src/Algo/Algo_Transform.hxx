#ifndef _Algo_Transform_HeaderFile
#define _Algo_Transform_HeaderFile

#include <Base_Macro.hxx>

class gp_Trsf;
class gp_Trsf2d;

namespace velto {
namespace internal {

//! Questions every reader and writer asks of a kernel transformation.
class VELTO_EXPORT Algo_Transform
{
public:
    //! Identity within 1e-9 (the kernel confusion / 100): files store
    //! near-identity placements, and an instance needs no location for them.
    static bool IsIdentity (const gp_Trsf& theTrsf);

    //! In 2D only the identity form counts.
    static bool IsIdentity (const gp_Trsf2d& theTrsf);
};

} // namespace internal
} // namespace velto

#endif
