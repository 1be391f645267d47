/*
 * Reads two counted knot lists, u before v, into separate arrays; a null parser leaves both as
 * they were.
 */
#include <ACISGeom_SummaryBs3SurfaceDef.hxx>

#include <ACISBase_Parser.hxx>
#include <ACISGeom_BSplineTools.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_SummaryBs3SurfaceDef, Standard_Transient)

ACISGeom_SummaryBs3SurfaceDef::ACISGeom_SummaryBs3SurfaceDef() {}

ACISGeom_SummaryBs3SurfaceDef::~ACISGeom_SummaryBs3SurfaceDef() {}

void ACISGeom_SummaryBs3SurfaceDef::Read (std::istream& theStream, ACISBase_Parser* theParser)
{
    if (!theParser) {
        return;
    }
    int aCount = 0;
    theParser->ParseLong (theStream, aCount);
    uKnots = ACISGeom_BSplineTools::ReadReals (theStream, *theParser, aCount, "summary u knots");
    // Reset so that the u count cannot carry over if the v count is left unset by the parse.
    aCount = 0;
    theParser->ParseLong (theStream, aCount);
    vKnots = ACISGeom_BSplineTools::ReadReals (theStream, *theParser, aCount, "summary v knots");
}

} // namespace internal
} // namespace velto
