/*
 * Copies the two counts of a line at construction, so later changes to it do not show.
 */
#include <FBXUtility_LineAnalyzer.hxx>

#include <FBXBase_Line.hxx>

namespace velto {
namespace internal {

FBXUtility_LineAnalyzer::FBXUtility_LineAnalyzer (const FBXBase_Line& theLine)
: myEndPoints (theLine.GetEndPointCount()), myControlPoints (theLine.GetControlPointsCount())
{}

} // namespace internal
} // namespace velto
