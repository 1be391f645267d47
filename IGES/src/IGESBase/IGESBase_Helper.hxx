#ifndef _IGESBase_Helper_HeaderFile
#define _IGESBase_Helper_HeaderFile

#include <Base_Macro.hxx>

class gp_GTrsf;
class gp_Trsf;

namespace velto {
namespace internal {

//! Process-wide preparation of the IGES library.
class VELTO_EXPORT IGESBase_Helper
{
public:
    //! Builds, once per process and under one lock, the tables that parsers
    //! and formatters then read without locking: the core's statics, the
    //! entity reader table and the entity writer table. Concurrent callers
    //! wait until it is done; when a step throws, the next call tries again.
    static void InitStatic();

    //! The matrix as a rigid motion times a uniform scale, its translation
    //! multiplied by the length factor; false (theResult the identity) when
    //! its rows are not of one length and orthogonal within the tolerance, or
    //! hold values that are not finite.
    static bool ConvertLocation (double theTolerance, const gp_GTrsf& theMatrix, gp_Trsf& theResult, double theLengthFactor);
};

} // namespace internal
} // namespace velto

#endif
