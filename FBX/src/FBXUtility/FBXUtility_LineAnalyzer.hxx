#ifndef _FBXUtility_LineAnalyzer_HeaderFile
#define _FBXUtility_LineAnalyzer_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class FBXBase_Line;

//! Counters of a line.
class VELTO_EXPORT FBXUtility_LineAnalyzer
{
public:
    explicit FBXUtility_LineAnalyzer (const FBXBase_Line& theLine);

    //! Point indices marked as segment ends.
    int NumberOfEndPoints() const { return myEndPoints; }
    int NumberOfControlPoints() const { return myControlPoints; }

private:
    int myEndPoints;
    int myControlPoints;
};

} // namespace internal
} // namespace velto

#endif
