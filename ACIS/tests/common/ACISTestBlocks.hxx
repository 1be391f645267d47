/*
 * Turns the B-spline, array and section members of a model object into one-line text, so that two
 * dumps can be compared as strings. The BlockText overloads share one parameter list, so the
 * handle type of the member alone picks the overload, and each takes what it needs from three
 * callbacks: theReal spells a real, theLink names an entity and theNested expands an object in
 * place. RealsText, IntegersText and CurveText do the common parts. Nothing is cached or changed,
 * so calls may come in any order. A null handle gets a word of its own or goes to a callback,
 * which keeps an absent member apart from an empty one.
 */
#ifndef _ACISTestBlocks_HeaderFile
#define _ACISTestBlocks_HeaderFile

// Text of the members that are not ACIS objects (B-spline blocks, arrays,
// sections), for the field-by-field dumps of the generated test header.

#include <ACISBase_Entity.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_Bs3SurfaceDef.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_DiscontinuityInfo.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_SkinSplSur_Curve.hxx>
#include <ACISGeom_SummaryBs3CurveDef.hxx>
#include <ACISGeom_SummaryBs3SurfaceDef.hxx>
#include <ACISGeom_SurfaceDef.hxx>

#include <TColStd_HArray1OfTransient.hxx>

#include <string>

namespace velto {
namespace internal {
class ACISGeom_PCurveDef;
class ACISLaw_Law;
} // namespace internal
} // namespace velto

namespace ACISTest {

template <typename RealFn>
std::string RealsText (const opencascade::handle<TColStd_HArray1OfReal>& theValues, const RealFn& theReal)
{
    if (theValues.IsNull()) {
        return "null";
    }
    std::string aText = "[";
    // The array's own bounds are used, so arrays based at 0 or at 1 both work, and the base does
    // not show in the text.
    for (int i = theValues->Lower(); i <= theValues->Upper(); ++i) {
        aText += " " + theReal (theValues->Value (i));
    }
    return aText + " ]";
}

// Same layout as RealsText, but integers need no callback because their decimal text is already
// exact.
inline std::string IntegersText (const opencascade::handle<TColStd_HArray1OfInteger>& theValues)
{
    if (theValues.IsNull()) {
        return "null";
    }
    std::string aText = "[";
    for (int i = theValues->Lower(); i <= theValues->Upper(); ++i) {
        aText += " " + std::to_string (theValues->Value (i));
    }
    return aText + " ]";
}

// Adapts RealsText to the shared parameter list; the unnamed callbacks are there only to match the
// other overloads.
template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<TColStd_HArray1OfReal>& theValues, const RealFn& theReal,
                       const LinkFn&, const ObjectFn&)
{
    return RealsText (theValues, theReal);
}

template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<TColStd_HArray2OfReal>& theValues, const RealFn& theReal,
                       const LinkFn&, const ObjectFn&)
{
    if (theValues.IsNull()) {
        return "null";
    }
    std::string aText = "[";
    for (int i = theValues->LowerRow(); i <= theValues->UpperRow(); ++i) {
        for (int j = theValues->LowerCol(); j <= theValues->UpperCol(); ++j) {
            aText += " " + theReal (theValues->Value (i, j));
        }
        // The mark closes each row, so the shape shows: values 1 to 4 in two rows of two give "[ 1
        // 2 ; 3 4 ; ]", while one row of four gives "[ 1 2 3 4 ; ]".
        aText += " ;";
    }
    return aText + " ]";
}

// Serves both the 2D and the 3D curve block, so it may touch only members that the two have in
// common. A point is therefore written by X and Y alone, and the 3D overload of BlockText adds Z
// afterwards.
template <typename CurveT, typename RealFn>
std::string CurveText (const opencascade::handle<CurveT>& theCurve, const RealFn& theReal)
{
    if (theCurve.IsNull()) {
        return "null";
    }
    std::string aText = "kind " + std::to_string (theCurve->kind) + " degree " + std::to_string (theCurve->degree)
                      + " closure " + std::to_string (theCurve->closure) + " knots " + RealsText (theCurve->knots, theReal)
                      + " mults " + IntegersText (theCurve->multiplicities) + " points [";
    if (!theCurve->controlPoints.IsNull()) {
        for (int i = theCurve->controlPoints->Lower(); i <= theCurve->controlPoints->Upper(); ++i) {
            // Deduced because the point type depends on CurveT.
            const auto& aPoint = theCurve->controlPoints->Value (i);
            aText += " (" + theReal (aPoint.X()) + " " + theReal (aPoint.Y()) + ")";
        }
    } else {
        // Missing points read "points [ null ]", an empty array "points [ ]".
        aText += " null";
    }
    return aText + " ] weights " + RealsText (theCurve->weights, theReal);
}

template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_Bs2CurveDef>& theCurve,
                       const RealFn& theReal, const LinkFn&, const ObjectFn&)
{
    return CurveText (theCurve, theReal);
}

// Writes the shared part through CurveText, then the Z values as a separate list in the same point
// order. With plain decimals, points (1, 2, 3) and (4, 5, 6) give "points [ (1 2) (4 5) ]" and
// later "z [ 3 6 ]".
template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_Bs3CurveDef>& theCurve,
                       const RealFn& theReal, const LinkFn&, const ObjectFn&)
{
    // CurveText tests for null too, but the Z loop below reads through the handle itself, so the
    // test has to be made here as well.
    if (theCurve.IsNull()) {
        return "null";
    }
    std::string aText = CurveText (theCurve, theReal) + " z [";
    if (!theCurve->controlPoints.IsNull()) {
        for (int i = theCurve->controlPoints->Lower(); i <= theCurve->controlPoints->Upper(); ++i) {
            aText += " " + theReal (theCurve->controlPoints->Value (i).Z());
        }
    }
    return aText + " ]";
}

// Knots and multiplicities come in pairs for u, then for v, for example "u [ 0 1 ] [ 4 4 ] v [ 0 1
// ] [ 2 2 ]".
template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_Bs3SurfaceDef>& theSurface,
                       const RealFn& theReal, const LinkFn&, const ObjectFn&)
{
    if (theSurface.IsNull()) {
        return "null";
    }
    const velto::internal::ACISGeom_Bs3SurfaceDef& aSurface = *theSurface;
    std::string aText = "kind " + std::to_string (aSurface.kind) + " degrees " + std::to_string (aSurface.uDegree) + " "
                      + std::to_string (aSurface.vDegree) + " rational " + std::to_string (aSurface.rationalType)
                      + " closures " + std::to_string (aSurface.uClosure) + " " + std::to_string (aSurface.vClosure)
                      + " singularities " + std::to_string (aSurface.uSingularity) + " "
                      + std::to_string (aSurface.vSingularity) + " u " + RealsText (aSurface.uKnots, theReal) + " "
                      + IntegersText (aSurface.uMultiplicities) + " v " + RealsText (aSurface.vKnots, theReal) + " "
                      + IntegersText (aSurface.vMultiplicities) + " points [";
    if (!aSurface.controlPoints.IsNull()) {
        // The column index runs fastest: a grid of two by two is written as (1,1), (1,2), (2,1),
        // (2,2). The weights below follow the same order, so the n-th weight belongs to the n-th
        // point when both grids have the same size.
        for (int i = aSurface.controlPoints->LowerRow(); i <= aSurface.controlPoints->UpperRow(); ++i) {
            for (int j = aSurface.controlPoints->LowerCol(); j <= aSurface.controlPoints->UpperCol(); ++j) {
                const gp_Pnt& aPoint = aSurface.controlPoints->Value (i, j);
                aText += " (" + theReal (aPoint.X()) + " " + theReal (aPoint.Y()) + " " + theReal (aPoint.Z()) + ")";
            }
        }
    } else {
        aText += " null";
    }
    aText += " ] weights ";
    // The label is already in the text, so a surface without weights ends in "weights null".
    if (aSurface.weights.IsNull()) {
        return aText + "null";
    }
    aText += "[";
    for (int i = aSurface.weights->LowerRow(); i <= aSurface.weights->UpperRow(); ++i) {
        for (int j = aSurface.weights->LowerCol(); j <= aSurface.weights->UpperCol(); ++j) {
            aText += " " + theReal (aSurface.weights->Value (i, j));
        }
    }
    return aText + " ]";
}

template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_SummaryBs3CurveDef>& theSummary,
                       const RealFn& theReal, const LinkFn&, const ObjectFn&)
{
    if (theSummary.IsNull()) {
        return "null";
    }
    return "integer " + std::to_string (theSummary->integer1600) + " knots " + RealsText (theSummary->knots, theReal);
}

template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_SummaryBs3SurfaceDef>& theSummary,
                       const RealFn& theReal, const LinkFn&, const ObjectFn&)
{
    if (theSummary.IsNull()) {
        return "null";
    }
    return "u " + RealsText (theSummary->uKnots, theReal) + " v " + RealsText (theSummary->vKnots, theReal);
}

// The three lists keep fixed places and a missing one still writes "null", so "null [ 0.5 ] null"
// can only mean a value in the second list.
template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_DiscontinuityInfo>& theInfo,
                       const RealFn& theReal, const LinkFn&, const ObjectFn&)
{
    if (theInfo.IsNull()) {
        return "null";
    }
    return RealsText (theInfo->firstList, theReal) + " " + RealsText (theInfo->secondList, theReal) + " "
         + RealsText (theInfo->thirdList, theReal);
}

// Writes the curve as a link, not by its contents. There is no null test here: a null curve
// becomes a null entity handle, and theLink decides its text.
template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<velto::internal::ACISGeom_IntCurve>& theCurve, const RealFn&,
                       const LinkFn& theLink, const ObjectFn&)
{
    // Building a second handle from the raw pointer is sound because the reference count lives in
    // the object itself.
    return theLink (opencascade::handle<velto::internal::ACISBase_Entity> (theCurve.get()));
}

// The array may mix types, so each item is sorted by its runtime type. ACIS objects are expanded
// through theNested, sections are written field by field, and other items give only their class
// name.
template <typename RealFn, typename LinkFn, typename ObjectFn>
std::string BlockText (const opencascade::handle<TColStd_HArray1OfTransient>& theItems, const RealFn& theReal,
                       const LinkFn&, const ObjectFn& theNested)
{
    if (theItems.IsNull()) {
        return "null";
    }
    std::string aText = "[";
    for (int i = theItems->Lower(); i <= theItems->Upper(); ++i) {
        const opencascade::handle<Standard_Transient>& anItem = theItems->Value (i);
        // This test must come first: both casts yield null for a null item, and the last branch
        // would then call DynamicType through it.
        if (anItem.IsNull()) {
            aText += " none";
        } else if (const auto* anObject = dynamic_cast<velto::internal::ACISBase_ACISObject*> (anItem.get())) {
            // The const_cast removes only the const that "const auto*" added above, since a handle
            // is built from a non-const pointer.
            aText += " " + theNested (opencascade::handle<velto::internal::ACISBase_ACISObject> (
                               const_cast<velto::internal::ACISBase_ACISObject*> (anObject)));
        } else if (const auto* aSection = dynamic_cast<velto::internal::ACISGeom_SkinSplSur_Curve*> (anItem.get())) {
            // Curve and surface are expanded in full through theNested, whereas the law and the
            // pcurve are recorded only as present or absent.
            aText += " section { " + theReal (aSection->real1) + " " + theReal (aSection->real2) + " "
                   + theReal (aSection->real3) + " " + theReal (aSection->real4) + " " + theReal (aSection->real5) + " "
                   + theNested (aSection->curve) + " " + theReal (aSection->vector.Z()) + " "
                   + theNested (aSection->surface) + " " + theReal (aSection->real6) + " "
                   + (aSection->law.IsNull() ? "nolaw" : "law") + " " + (aSection->pcurve.IsNull() ? "nopcurve" : "pcurve")
                   + " }";
        } else {
            // The std::string is needed because a literal and the class name are both char
            // pointers, which cannot be added.
            aText += std::string (" ") + anItem->DynamicType()->Name();
        }
    }
    return aText + " ]";
}

} // namespace ACISTest

#endif
