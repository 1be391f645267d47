/*
 * Reads and writes three lists of parameters, in the order first, second, third, each as a count
 * followed by that many reals. Both directions do nothing below version 300, so the two sides
 * agree on when the block is present.
 */
#include <ACISGeom_DiscontinuityInfo.hxx>

#include <ACISBase_DataFormatter.hxx>
#include <ACISBase_DataParser.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_BSplineTools.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_DiscontinuityInfo, Standard_Transient)

ACISGeom_DiscontinuityInfo::ACISGeom_DiscontinuityInfo() {}

ACISGeom_DiscontinuityInfo::~ACISGeom_DiscontinuityInfo() {}

void ACISGeom_DiscontinuityInfo::Read (std::istream& theStream, ACISBase_Parser* theParser)
{
    if (!theParser || !theParser->DataParser() || theParser->FileVersion() < 300) {
        return;
    }
    opencascade::handle<TColStd_HArray1OfReal>* aLists[3] = { &firstList, &secondList, &thirdList };
    for (opencascade::handle<TColStd_HArray1OfReal>* aList : aLists) {
        int aCount = 0;
        // A count of 0 has no reals after it, so the list is left as it was, null in a new object,
        // and the next count is read.
        if (!theParser->DataParser()->ParseLong (theStream, aCount) || aCount < 1) {
            continue;
        }
        // After a refused count the start of the next list is unknown, so the remaining lists are
        // not tried.
        if (!theParser->AcceptCount (aCount, 1, theStream, "discontinuities")) {
            return;
        }
        *aList = ACISGeom_BSplineTools::ReadReals (theStream, *theParser, aCount, "discontinuities");
    }
}

void ACISGeom_DiscontinuityInfo::Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const
{
    if (!theFormatter || !theFormatter->DataFormatter() || theFormatter->TargetVersion() < 300) {
        return;
    }
    ACISBase_DataFormatter&                          aWriter   = *theFormatter->DataFormatter();
    const opencascade::handle<TColStd_HArray1OfReal>* aLists[3] = { &firstList, &secondList, &thirdList };
    for (const opencascade::handle<TColStd_HArray1OfReal>* aList : aLists) {
        // A null list still needs its 0, because Read expects three counts whatever the lists
        // hold.
        if (aList->IsNull()) {
            aWriter.FormatLong (theStream, 0);
        } else {
            aWriter.FormatLong (theStream, (*aList)->Length());
            for (int i = (*aList)->Lower(); i <= (*aList)->Upper(); ++i) {
                aWriter.FormatReal (theStream, (*aList)->Value (i));
            }
        }
        aWriter.WriteEOL (theStream, 8);
    }
}

} // namespace internal
} // namespace velto
