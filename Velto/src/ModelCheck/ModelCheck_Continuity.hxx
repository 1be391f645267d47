#ifndef _ModelCheck_Continuity_HeaderFile
#define _ModelCheck_Continuity_HeaderFile

namespace velto {

//! Continuity orders as ordered levels, numbered like the kernel's
//! GeomAbs_Shape: a value below the one required is a continuity problem.
enum class ModelCheck_Continuity : int
{
    C0 = 0,
    G1 = 1,
    C1 = 2,
    G2 = 3,
    C2 = 4,
    C3 = 5,
    CN = 6
};

} // namespace velto

#endif
