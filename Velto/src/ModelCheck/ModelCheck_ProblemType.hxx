#ifndef _ModelCheck_ProblemType_HeaderFile
#define _ModelCheck_ProblemType_HeaderFile

namespace velto {

//! Kind of a check problem. Both tolerance problems report Tolerance and
//! tell themselves apart by their sub-type (EdgeTolerance, VertexTolerance).
enum class ModelCheck_ProblemType : int
{
    NoProblem       = 0,
    Composite       = 1,
    Continuity      = 2,
    EdgeTolerance   = 3,
    Intersection    = 4,
    Overlap         = 5,
    Size            = 6,
    Tolerance       = 7,
    Topology        = 8,
    VertexTolerance = 9
};

} // namespace velto

#endif
