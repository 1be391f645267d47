/*
 * Reads and writes a knot summary as an optional integer, a count and the knot values. Both
 * directions must keep this order and the same version limit of 1600, or a written summary could
 * not be read back.
 */
#include <ACISGeom_SummaryBs3CurveDef.hxx>

#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_BSplineTools.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_SummaryBs3CurveDef, Standard_Transient)

ACISGeom_SummaryBs3CurveDef::ACISGeom_SummaryBs3CurveDef() : integer1600 (-1) {}

ACISGeom_SummaryBs3CurveDef::~ACISGeom_SummaryBs3CurveDef() {}

void ACISGeom_SummaryBs3CurveDef::Read (std::istream& theStream, ACISBase_Parser* theParser)
{
    if (!theParser) {
        return;
    }
    if (theParser->FileVersion() >= 1600) {
        // Older files leave integer1600 at -1, and that is what a later write to version 1600 puts
        // out.
        theParser->ParseLong (theStream, integer1600);
    }
    int aCount = 0;
    theParser->ParseLong (theStream, aCount);
    knots = ACISGeom_BSplineTools::ReadReals (theStream, *theParser, aCount, "summary knots");
}

void ACISGeom_SummaryBs3CurveDef::Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const
{
    if (!theFormatter) {
        return;
    }
    if (theFormatter->TargetVersion() >= 1600) {
        theFormatter->FormatInteger (theStream, integer1600);
    }
    // A null array is written as count 0 with no values.
    theFormatter->FormatInteger (theStream, knots.IsNull() ? 0 : knots->Length());
    if (!knots.IsNull()) {
        for (int i = knots->Lower(); i <= knots->Upper(); ++i) {
            theFormatter->FormatReal (theStream, knots->Value (i));
        }
    }
}

} // namespace internal
} // namespace velto
